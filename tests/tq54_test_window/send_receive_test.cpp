// The send framed by DTR and the receive area: each byte shown at once as
// hex text, a line break once the line has been quiet for 200 ms.
#include "tq54_window_fixture.h"
#include "harness/case_names.h"
#include <QTest>

// Clicking Command6 drops DTR and disables the button at once. 50 ms later every byte goes out as
// its own one-byte write, all at the same instant, and at 100 ms DTR rises and the button is
// enabled again.
TEST_F(Tq54WindowTest, SendWritesEachByteBetweenDtrLowAndHigh)
{
    open_form12();
    EXPECT_TRUE(line.dtr());
    const qint64 t0 = now();
    click(f12->Command6);
    EXPECT_FALSE(line.dtr());
    EXPECT_FALSE(f12->Command6->isEnabled());
    // Advancing 49 ms and then 1 ms pins the writes to exactly 50 ms after the click.
    advance(49);
    EXPECT_TRUE(writes().isEmpty());
    advance(1);
    // The example: thirty one-byte writes.
    ASSERT_EQ(writes().size(), 30);
    QByteArray sent;
    for (const harness::Frame& f : line.writes()) {
        EXPECT_EQ(f.bytes.size(), 1);
        EXPECT_EQ(f.time - t0, 50);
        sent += f.bytes;
    }
    EXPECT_EQ(sent, QByteArray::fromHex("000102030405060708090A0C0D0E0F112233445566778899AABBCCDDEEFF"));
    advance(49);
    EXPECT_FALSE(f12->Command6->isEnabled());
    advance(1);
    EXPECT_TRUE(f12->Command6->isEnabled());
    // Only the last two DTR changes are checked, because opening the port may already have
    // recorded earlier ones.
    ASSERT_GE(line.dtr_changes().size(), 2u);
    const auto& dtr = line.dtr_changes();
    EXPECT_EQ(dtr[dtr.size() - 2].time - t0, 0);
    EXPECT_EQ(dtr[dtr.size() - 2].value, 0);
    EXPECT_EQ(dtr.back().time - t0, 100);
    EXPECT_EQ(dtr.back().value, 1);
}

TEST_F(Tq54WindowTest, SendCutsATrailingPartialGroupAndReadsNonDigitsAsZero)
{
    open_form12();
    // The lone trailing digit "0" is cut from the box before sending, so only the pairs 01 and 02
    // go out.
    f12->Text2->setPlainText(QStringLiteral("01:02:0"));
    click(f12->Command6);
    EXPECT_EQ(f12->Text2->toPlainText(), QStringLiteral("01:02:"));
    advance(100);
    EXPECT_EQ(writes(), (QStringList{"01", "02"}));
    // Characters that are not hex digits count as zero: "G1" sends 01, and the double-byte
    // character before F makes 0F.
    f12->Text2->setPlainText(QStringLiteral("G1:中F:"));
    click(f12->Command6);
    advance(100);
    EXPECT_EQ(writes(), (QStringList{"01", "02", "01", "0F"}));
}

TEST_F(Tq54WindowTest, SendAreaTypingAddsAColonAfterEachPair)
{
    open_form12();
    f12->Text2->clear();
    // Typing raises the letters to upper case, drops the x, and inserts a colon after the pair A1.
    QTest::keyClicks(f12->Text2, QStringLiteral("a1xB"));
    EXPECT_EQ(f12->Text2->toPlainText(), QStringLiteral("A1:B"));
}

namespace {
struct QuietCase {
    const char* name;
    int gap_ms;
    const char* shown;
};
void PrintTo(const QuietCase& c, std::ostream* os) { *os << c.name; }
const QuietCase quiet_cases[] = {
    {"ByteAfter150MsContinuesTheLine", 150, "41:42:43:44:\n"},
    {"ByteAfter250MsStartsANewLine", 250, "41:42:43:\n44:\n"},
};
} // namespace

class ReceiveDisplay : public Tq54WindowTest, public ::testing::WithParamInterface<QuietCase> {};

TEST_P(ReceiveDisplay, BytesShowAtOnceAndALineEndsAfter200MsOfQuiet)
{
    open_form12();
    inject_hex("414243");
    EXPECT_EQ(received(), QStringLiteral("41:42:43:"));
    // A 150 ms gap is under the 200 ms quiet time, so 44 joins the line. A 250 ms gap lets the
    // line close after 43 first.
    advance(GetParam().gap_ms);
    inject_hex("44");
    // A further 200 ms of quiet closes the line that holds 44.
    advance(200);
    EXPECT_EQ(received(), QString::fromUtf8(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(Cases, ReceiveDisplay, ::testing::ValuesIn(quiet_cases), harness::row_name);

TEST_F(Tq54WindowTest, RepliesOutsideAReadBackAreDataAndADoubleClickEmptiesTheArea)
{
    open_form12();
    // These bytes are shaped like module answers but arrive while no read-back runs, so they are
    // only shown as data: no text in Label3 and no box.
    inject_hex("D7F40000D7FD01");
    EXPECT_EQ(received(), QStringLiteral("D7:F4:00:00:D7:FD:01:"));
    EXPECT_EQ(f12->Label3->text(), QString());
    EXPECT_TRUE(dialogs.boxes().empty());
    QTest::mouseDClick(f12->Text3->viewport(), Qt::LeftButton);
    EXPECT_EQ(received(), QString());
}
