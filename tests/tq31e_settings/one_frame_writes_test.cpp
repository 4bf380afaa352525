// The buttons of Form17 that write one parameter each: the frame byte for
// byte from the boxes, options and lists, and the values refused with a box
// and nothing written.
#include "param_window_fixture.h"
#include "harness/case_names.h"
#include <QTest>
#include <functional>

namespace {

using Window = tq31e::Tq31eParamWindow;

// One row: set readies the window, button is the one pressed, and frame is the single frame
// expected, in the fixture's hex form with the preamble as SYNC.
struct WriteCase {
    const char* name;
    std::function<void(Window&)> set;
    QPushButton* Window::*button;
    const char* frame; // nullptr: refused with the 系统提示 box, nothing written
};
void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

// Reaches the box through a member pointer so that one helper serves every box of the window.
void text(QLineEdit* Window::*box, Window& w, const char* t) { (w.*box)->setText(QString::fromUtf8(t)); }

// Wraps text() for WriteCase::set; the lambda keeps the pointer t, so t must outlive the row, as
// the string literals used here do.
auto set_text(QLineEdit* Window::*box, const char* t)
{
    return [box, t](Window& w) { text(box, w, t); };
}
// Same as set_text, for the colon-separated hex boxes.
auto set_hex_text(tq31e::ColonHexBox* Window::*box, const char* t)
{
    return [box, t](Window& w) { (w.*box)->setText(QString::fromUtf8(t)); };
}
// Leaves the window as it loaded, for rows that check what the load-time texts send.
auto nothing()
{
    return [](Window&) {};
}

} // namespace

class OneFrameWrite : public Tq31eWindowTest, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(OneFrameWrite, FrameOrRefusal)
{
    const WriteCase& c = GetParam();
    open_window();
    c.set(*f);
    // Taken after set and before the press, so the check at the end sees any button the write
    // alone changed.
    const std::vector<bool> before = buttons_enabled();
    // QAbstractButton::click emits clicked even when the button is hidden.
    if (f->*c.button == f->Command9)
        f->Command9->click(); // its group is never shown
    else
        click(f->*c.button);
    // With a frame expected: exactly one frame, no box, and the shared io_bytes equal to the bytes
    // of that write.
    if (c.frame) {
        EXPECT_EQ(written(), std::vector<std::string>{c.frame});
        EXPECT_TRUE(dialogs.boxes().empty());
        EXPECT_EQ(shell::shared.io_bytes, line.writes().front().bytes);
    } else {
        EXPECT_TRUE(written().empty());
        // ASSERT stops the test before boxes()[0] is read when no box, or more than one, came up.
        ASSERT_EQ(dialogs.boxes().size(), 1u);
        EXPECT_EQ(dialogs.boxes()[0].title, QStringLiteral("系统提示"));
        EXPECT_EQ(dialogs.boxes()[0].text, QStringLiteral("模块设置时参数不全"));
    }
    // A one-frame write leaves no state: every button stays as it was.
    EXPECT_EQ(buttons_enabled(), before);
    // The write leaves the port at the settings open_window gave it.
    EXPECT_EQ(main()->MSComm1.Settings(), QStringLiteral("9600,n,8,1"));
}

INSTANTIATE_TEST_SUITE_P(
    Writes, OneFrameWrite,
    ::testing::Values(
        // The texts at load send zero bytes.
        WriteCase{"PasswordNeitherOption", nothing(), &Window::Command1, "SYNC A1 01 00"},
        WriteCase{"PasswordYes", [](Window& w) { w.Option1->setChecked(true); }, &Window::Command1, "SYNC A1 01 01"},
        WriteCase{"PasswordNo", [](Window& w) { w.Option2->setChecked(true); }, &Window::Command1, "SYNC A1 01 00"},
        WriteCase{"SmsPasswordAtLoad", nothing(), &Window::Command2, "SYNC F1 01 00 00 00 00"},
        WriteCase{"SmsPasswordTyped", set_hex_text(&Window::Text1, "12:AB:3C:0F:"), &Window::Command2,
                  "SYNC F1 01 12 AB 3C 0F"},
        WriteCase{"SmsPasswordWithoutLastColon", set_hex_text(&Window::Text1, "12:AB:3C:0F"), &Window::Command2,
                  "SYNC F1 01 12 AB 3C 0F"},
        WriteCase{"SmsPasswordTooShort", set_hex_text(&Window::Text1, "12:AB:3C:0"), &Window::Command2, nullptr},
        WriteCase{"ReceiverAtLoad", nothing(), &Window::Command3, "SYNC A2 01 01 00 00 00 00 00"},
        WriteCase{"ReceiverDigits", set_text(&Window::Text2, "12345678901"), &Window::Command3,
                  "SYNC A2 01 01 23 45 67 89 01"},
        // The first digit is never sent: 01 stands in its place.
        WriteCase{"ReceiverFirstDigitIgnored", set_text(&Window::Text2, "93800138000"), &Window::Command3,
                  "SYNC A2 01 01 38 00 13 80 00"},
        WriteCase{"ReceiverDoubleByteCountsZero", set_text(&Window::Text2, "1380013800中"), &Window::Command3,
                  "SYNC A2 01 01 38 00 13 80 00"},
        WriteCase{"ReceiverTenDigits", set_text(&Window::Text2, "1380013800"), &Window::Command3, nullptr},
        WriteCase{"PassiveAddressAtLoad", nothing(), &Window::Command4, "SYNC E2 01 00 00"},
        WriteCase{"PassiveAddressTyped", set_hex_text(&Window::Text3, "00:01"), &Window::Command4, "SYNC E2 01 00 01"},
        WriteCase{"PassiveAddressTooShort", set_hex_text(&Window::Text3, "00:0"), &Window::Command4, nullptr},
        WriteCase{"BaudAtLoad", nothing(), &Window::Command6, "SYNC F2 01 06"},
        WriteCase{"Baud115200", [](Window& w) { w.Combo3->setEditText(QStringLiteral("115200bps")); },
                  &Window::Command6, "SYNC F2 01 0B"},
        WriteCase{"Baud1200", [](Window& w) { w.Combo3->setEditText(QStringLiteral("1200bps")); }, &Window::Command6,
                  "SYNC F2 01 03"},
        // Typed text that is no entry still goes out, with code 00.
        WriteCase{"BaudTypedWithoutUnit", [](Window& w) { w.Combo3->setEditText(QStringLiteral("9600")); },
                  &Window::Command6, "SYNC F2 01 00"},
        WriteCase{"RestartAtLoad", nothing(), &Window::Command7, "SYNC A3 01 00 00 00 00"},
        WriteCase{"RestartOneSecond", set_text(&Window::Text4, "1"), &Window::Command7, "SYNC A3 01 00 00 00 C8"},
        WriteCase{"RestartTenSeconds", set_text(&Window::Text4, "10"), &Window::Command7, "SYNC A3 01 00 00 07 D0"},
        WriteCase{"RestartHalfUnitToEvenZero", set_text(&Window::Text4, "0.0025"), &Window::Command7,
                  "SYNC A3 01 00 00 00 00"},
        WriteCase{"RestartHalfUnitToEvenTwo", set_text(&Window::Text4, "0.0075"), &Window::Command7,
                  "SYNC A3 01 00 00 00 02"},
        WriteCase{"RestartLeadingNumber", set_text(&Window::Text4, " 2s"), &Window::Command7, "SYNC A3 01 00 00 01 90"},
        WriteCase{"RestartNoNumberIsZero", set_text(&Window::Text4, "abc"), &Window::Command7,
                  "SYNC A3 01 00 00 00 00"},
        WriteCase{"RestartLargest", set_text(&Window::Text4, "10737418.235"), &Window::Command7,
                  "SYNC A3 01 7F FF FF FF"},
        WriteCase{"RestartBeyondSigned32Bits", set_text(&Window::Text4, "10737418.24"), &Window::Command7, nullptr},
        WriteCase{"RestartNegative", set_text(&Window::Text4, "-1"), &Window::Command7, nullptr},
        WriteCase{"RestartOverflowing", set_text(&Window::Text4, "1e400"), &Window::Command7, nullptr},
        WriteCase{"ModuleTypeShortMessage", nothing(), &Window::Command9, "SYNC D1 01 02"},
        WriteCase{"ModuleTypeGprs", [](Window& w) { w.Option4->setChecked(true); }, &Window::Command9,
                  "SYNC D1 01 01"}),
    harness::row_name);

TEST_F(Tq31eWindowTest, ModuleTypeWithNeitherOptionSendsNothing)
{
    open_window();
    // In an auto-exclusive group Qt will not uncheck the checked button, so exclusivity is turned
    // off first; only then can neither module type option be checked.
    f->Option3->setAutoExclusive(false);
    f->Option3->setChecked(false);
    f->Command9->click();
    // With no type chosen, neither a frame nor a refusal box comes.
    EXPECT_TRUE(written().empty());
    EXPECT_TRUE(dialogs.boxes().empty());
}

TEST_F(Tq31eWindowTest, HexBoxesTypeColonsAfterEachPair)
{
    open_window();
    // Cleared first, so the load-time text does not sit ahead of the typed keys.
    f->Text3->clear();
    f->Text3->setFocus();
    QTest::keyClicks(f->Text3, QStringLiteral("0001"));
    EXPECT_EQ(f->Text3->text(), QStringLiteral("00:01:"));
    // One Backspace takes only the colon the box added after the last pair.
    QTest::keyClick(f->Text3, Qt::Key_Backspace);
    EXPECT_EQ(f->Text3->text(), QStringLiteral("00:01"));
    // Lower case goes in upper case; other keys put nothing in.
    f->Text1->clear();
    QTest::keyClicks(f->Text1, QStringLiteral("ab-c"));
    EXPECT_EQ(f->Text1->text(), QStringLiteral("AB:C"));
    // The address box of the table holds six characters at most.
    f->Text8->clear();
    QTest::keyClicks(f->Text8, QStringLiteral("12345678"));
    EXPECT_EQ(f->Text8->text(), QStringLiteral("12:34:"));
}
