// The five setting commands of the settings tab: one whole frame per click,
// byte for byte, whatever the boxes hold; the key rules of the boxes.
#include "tq53_window_fixture.h"
#include "harness/case_names.h"

namespace {

// One row of the frame table: name becomes the test name, fill sets the boxes, button is the
// Command1 index clicked, and frame is the expected single write as upper-case hex.
struct FrameCase {
    const char* name;
    std::function<void(tq53::Tq53TestWindow&)> fill;
    int button;
    const char* frame;
};
// Google Test prints a parameter through this, so each instance is named by its row.
void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.name; }

using W = tq53::Tq53TestWindow;

// Fills the four octet boxes, Text3[0] to Text3[3], in the order given.
void ip(W& f, const QString& a, const QString& b, const QString& c, const QString& d)
{
    const QString octets[] = {a, b, c, d};
    for (int i = 0; i < 4; ++i)
        f.Text3[size_t(i)]->setText(octets[i]);
}

// Worked rows. The password takes two characters per pair, a non-digit counting 0, so "中1:23:"
// gives 01 23 00 00. The port writes five bytes, right-aligned and padded with 30: "7" gives 30 30
// 30 30 37, while an empty box gives five 00 bytes. Each IP octet becomes four decimal digits, so
// "10","0","","255" gives 0010 0000 0000 0255 and 300 stays 0300.
const FrameCase frame_cases[] = {
    {"PasswordMask", [](W&) {}, W::password_button, "D7F10100000000"},
    {"PasswordPairs", [](W& f) { f.Text1->setText(QStringLiteral("12:AB:0F:90:")); }, W::password_button,
     "D7F10112AB0F90"},
    // Missing positions count as 0; so does a character that is no digit.
    {"PasswordShort", [](W& f) { f.Text1->setText(QStringLiteral("12:3")); }, W::password_button, "D7F10112300000"},
    {"PasswordEmpty", [](W& f) { f.Text1->clear(); }, W::password_button, "D7F10100000000"},
    {"PasswordDoubleByte", [](W& f) { f.Text1->setText(QStringLiteral("中1:23:")); }, W::password_button,
     "D7F10101230000"},
    {"Baud57600", [](W& f) { f.Combo1->setCurrentText(QStringLiteral("57600bps")); }, W::baud_button, "D7F20A"},
    {"Baud1200", [](W& f) { f.Combo1->setCurrentText(QStringLiteral("1200bps")); }, W::baud_button, "D7F203"},
    {"Baud9600Preset", [](W&) {}, W::baud_button, "D7F206"},
    {"ProtocolTcpPreset", [](W&) {}, W::protocol_button, "D7F4018000"},
    {"ProtocolUdp", [](W& f) { f.Combo2->setCurrentIndex(1); }, W::protocol_button, "D7F4010000"},
    {"PortPreset", [](W&) {}, W::port_button, "D7F3013032303230"},
    {"PortOneDigit", [](W& f) { f.Text2->setText(QStringLiteral("7")); }, W::port_button, "D7F3013030303037"},
    {"PortEmpty", [](W& f) { f.Text2->clear(); }, W::port_button, "D7F3010000000000"},
    {"PortAboveRange", [](W& f) { f.Text2->setText(QStringLiteral("99999")); }, W::port_button, "D7F3013939393939"},
    // A double-byte character gives one byte, its first, and no more.
    {"PortDoubleByte", [](W& f) { f.Text2->setText(QStringLiteral("中12")); }, W::port_button, "D7F3013030D63132"},
    {"IpWithEmptyBox", [](W& f) { ip(f, QStringLiteral("10"), QStringLiteral("0"), {}, QStringLiteral("255")); },
     W::ip_button, "D7F5010010000000000255"},
    {"IpPreset", [](W&) {}, W::ip_button, "D7F5010192016800010100"},
    {"IpAbove255",
     [](W& f) { ip(f, QStringLiteral("300"), QStringLiteral("1"), QStringLiteral("20"), QStringLiteral("9")); },
     W::ip_button, "D7F5010300000100200009"},
};

} // namespace

class SettingFrames : public Tq53WindowTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(SettingFrames, EachCommandWritesItsWholeFrameInOneWrite)
{
    const FrameCase& c = GetParam();
    open(1);
    // With no reply, any box after the click would come from the command itself; none is expected.
    module->answering = false;
    c.fill(*f);
    click(f->Command1[c.button]);
    EXPECT_EQ(written(), std::vector<QString>{QString::fromLatin1(c.frame)});
    advance(1000);
    EXPECT_TRUE(dialogs.boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(Frames, SettingFrames, ::testing::ValuesIn(frame_cases), harness::row_name);

TEST_F(Tq53WindowTest, PresetsShowOnTheSettingsTab)
{
    open(1);
    // The password preset is a mask; its stars count 0, which is why the PasswordMask row sends
    // four zero bytes.
    EXPECT_EQ(f->Text1->text(), QStringLiteral("**:**:**:**:"));
    EXPECT_EQ(f->Combo1->currentText(), QStringLiteral("9600bps"));
    EXPECT_EQ(f->Combo2->currentText(), QStringLiteral("TCP协议"));
    EXPECT_EQ(f->Text2->text(), QStringLiteral("2020"));
    EXPECT_EQ(f->Combo1->count(), 8);
}

TEST_F(Tq53WindowTest, PasswordTypingAddsAColonAfterEachPairAndKeepsTwelveCharacters)
{
    open(1);
    f->Text1->clear();
    QTest::keyClicks(f->Text1, QStringLiteral("12ab"));
    // A colon follows each completed pair, and letters are upper-cased.
    EXPECT_EQ(f->Text1->text(), QStringLiteral("12:AB:"));
    // Keys that are no hexadecimal digit add nothing.
    QTest::keyClicks(f->Text1, QStringLiteral("g-z "));
    EXPECT_EQ(f->Text1->text(), QStringLiteral("12:AB:"));
    QTest::keyClicks(f->Text1, QStringLiteral("0f90777"));
    // After twelve characters, the extra "777" is dropped.
    EXPECT_EQ(f->Text1->text(), QStringLiteral("12:AB:0F:90:"));
    click(f->Command1[0]);
    // The typed password gives the same frame as the PasswordPairs row.
    EXPECT_EQ(all_written(), QStringLiteral("D7F10112AB0F90"));

    // A key goes in at the caret, in place of the selection; the colon goes
    // to the end of the text.
    f->Text1->setText(QStringLiteral("12:3"));
    f->Text1->setCursorPosition(0);
    QTest::keyClick(f->Text1, Qt::Key_A);
    // The key goes in at the caret, and since the text then ends in a single character, a colon is
    // added at its end.
    EXPECT_EQ(f->Text1->text(), QStringLiteral("A12:3:"));
    f->Text1->setSelection(0, 3);
    QTest::keyClick(f->Text1, Qt::Key_B);
    // The selected "A12" is replaced by B, leaving "B:3:".
    EXPECT_EQ(f->Text1->text(), QStringLiteral("B:3:"));
    QTest::keyClick(f->Text1, Qt::Key_End);
    QTest::keyClick(f->Text1, Qt::Key_Backspace);
    // Backspace at the end takes only the trailing colon; none is added back.
    EXPECT_EQ(f->Text1->text(), QStringLiteral("B:3"));
}

TEST_F(Tq53WindowTest, DigitBoxesAndListsKeepTheirKeys)
{
    open(1);
    f->Text2->clear();
    QTest::keyClicks(f->Text2, QStringLiteral("1a2.3-4567"));
    // Non-digits are dropped and the port box stops at five digits, so 6 and 7 never go in.
    EXPECT_EQ(f->Text2->text(), QStringLiteral("12345"));
    f->Text3[0]->clear();
    QTest::keyClicks(f->Text3[0], QStringLiteral("2x556"));
    // An octet box keeps three digits: "2x556" gives 255.
    EXPECT_EQ(f->Text3[0]->text(), QStringLiteral("255"));
    QTest::keyClicks(f->Combo1, QStringLiteral("1"));
    QTest::keyClick(f->Combo1, Qt::Key_Down);
    // Neither typing nor the Down key changes the rate list from its preset.
    EXPECT_EQ(f->Combo1->currentText(), QStringLiteral("9600bps"));
    QTest::keyClick(f->Combo2, Qt::Key_Down);
    EXPECT_EQ(f->Combo2->currentText(), QStringLiteral("TCP协议"));
}
