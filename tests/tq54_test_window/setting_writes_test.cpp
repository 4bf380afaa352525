// The four setting writes: their frames byte for byte, the boxes that refuse
// an input (nothing written, the input kept), the settings the module stores,
// and its answer, which comes while no read-back runs, shown as data.
#include "tq54_window_fixture.h"
#include "harness/case_names.h"
#include <QTest>

namespace {

// Selects which of Command1 to Command4 a row clicks, through SettingWrites::button.
enum class Button { domain, baud, protocol, port };

// One row per input. A non-empty frame means the click must write exactly that frame and show no
// box. An empty frame means a refusal whose box shows the text in box.
struct WriteCase {
    const char* name;
    Button button;
    // Sets the input up.
    std::function<void(tq54::Tq54TestWindow*)> enter;
    // The frame written (hex), or "" when a box refuses the input.
    std::string frame;
    // The box's text when it refuses.
    const char* box;
};
void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

auto domain_text(QString text)
{
    return [text](tq54::Tq54TestWindow* w) { w->Text1->setPlainText(text); };
}
auto port_text(QString text)
{
    return [text](tq54::Tq54TestWindow* w) { w->Text4->setText(text); };
}
auto protocol_index(int index)
{
    return [index](tq54::Tq54TestWindow* w) { w->Combo2->setCurrentIndex(index); };
}
auto rate(QString text)
{
    return [text](tq54::Tq54TestWindow* w) { w->Combo1->setCurrentText(text); };
}

// The refusal text shared by the domain and port rows whose input holds characters that are not
// single-byte.
const char* const double_byte = "输入的数据中有汉字等双字节字符，无法组成发射帧，请重新输入";

// Domain frames end with a length byte and then the text's bytes: 03 for abc, 04 for a, CR LF, b,
// and hex 40 for 64 characters. Port frames carry the text left-padded with '0' to five
// characters, so 8 goes as 00008, and six characters are refused. The € row shows that a character
// the frame carries as the single byte 80 is accepted.
const WriteCase write_cases[] = {
    {"DomainAbc", Button::domain, domain_text(QStringLiteral("abc")), "D7B10103616263", ""},
    {"DomainLineBreakIsCrLf", Button::domain, domain_text(QStringLiteral("a\nb")), "D7B10104610D0A62", ""},
    {"DomainOf64Characters", Button::domain, domain_text(QString(64, QLatin1Char('x'))),
     "D7B10140" + QByteArray(64, 'x').toHex().toUpper().toStdString(), ""},
    {"DomainEmpty", Button::domain, domain_text({}), "", "域名长度不可以为0，请重新输入"},
    {"DomainOf65Characters", Button::domain, domain_text(QString(65, QLatin1Char('x'))), "",
     "域名长度不可以大于64，请重新输入"},
    {"DomainWithChineseCharacter", Button::domain, domain_text(QStringLiteral("域名.cn")), "", double_byte},
    {"DomainHighSingleByte", Button::domain, domain_text(QStringLiteral("a€")), "D7B101026180", ""},
    {"ProtocolUdp", Button::protocol, protocol_index(1), "D7F40100", ""},
    {"ProtocolTcp", Button::protocol, protocol_index(0), "D7F40180", ""},
    {"ProtocolNoneChosen", Button::protocol, protocol_index(-1), "", "协议选择错误，请重新选择"},
    {"Port2020", Button::port, port_text(QStringLiteral("2020")), "D7F3013032303230", ""},
    {"PortSingleDigit", Button::port, port_text(QStringLiteral("8")), "D7F3013030303038", ""},
    {"PortLettersGoAsTyped", Button::port, port_text(QStringLiteral("ab")), "D7F3013030306162", ""},
    {"PortEmpty", Button::port, port_text({}), "", "输入端口错误，请重新输入"},
    {"PortOfSixCharacters", Button::port, port_text(QStringLiteral("123456")), "", "输入端口错误，请重新输入"},
    {"PortFullWidthDigits", Button::port, port_text(QStringLiteral("８０")), "", double_byte},
    {"Baud1200", Button::baud, rate(QStringLiteral("1200bps")), "D7F203", ""},
    {"Baud57600", Button::baud, rate(QStringLiteral("57600bps")), "D7F20A", ""},
};

} // namespace

class SettingWrites : public Tq54WindowTest, public ::testing::WithParamInterface<WriteCase> {
protected:
    QPushButton* button(Button b) const
    {
        switch (b) {
        case Button::domain:
            return f12->Command1;
        case Button::baud:
            return f12->Command2;
        case Button::protocol:
            return f12->Command3;
        case Button::port:
            return f12->Command4;
        }
        return nullptr;
    }
};

// The inputs are read after enter and before the click, so a refusal can be shown to leave Text1
// and Text4 as they were.
TEST_P(SettingWrites, FrameOrRefusalBox)
{
    const WriteCase& c = GetParam();
    open_form12();
    // enter runs after the window opens, so it overrides whatever the window first showed.
    c.enter(f12);
    const QString domain_before = f12->Text1->toPlainText();
    const QString port_before = f12->Text4->text();
    click(button(c.button));
    // A row with a frame stops here. The rest checks a refusal: no write, and exactly one Ok box
    // with the information icon and the shown title.
    if (!c.frame.empty()) {
        EXPECT_EQ(writes(), QStringList{QString::fromStdString(c.frame)});
        EXPECT_TRUE(dialogs.boxes().empty());
        return;
    }
    EXPECT_TRUE(writes().isEmpty());
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    const harness::Box& box = dialogs.boxes().front();
    EXPECT_EQ(box.text, QString::fromUtf8(c.box));
    EXPECT_EQ(box.title, QStringLiteral("系统提示"));
    EXPECT_EQ(box.icon, platform::Icon::Information);
    EXPECT_EQ(box.buttons, platform::Buttons::Ok);
    EXPECT_EQ(f12->Text1->toPlainText(), domain_before);
    EXPECT_EQ(f12->Text4->text(), port_before);
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingWrites, ::testing::ValuesIn(write_cases), harness::row_name);

TEST_F(Tq54WindowTest, DomainBoxTakesAtMost64CharactersALineBreakCountingTwo)
{
    open_form12();
    f12->Text1->clear();
    f12->Text1->setFocus();
    // The 65th key is dropped, which leaves 64 characters.
    QTest::keyClicks(f12->Text1, QString(65, QLatin1Char('a')));
    EXPECT_EQ(f12->Text1->toPlainText(), QString(64, QLatin1Char('a')));
    // At 63 characters a line break (CR LF) no longer fits, a character does.
    QTest::keyClick(f12->Text1, Qt::Key_Backspace);
    QTest::keyClick(f12->Text1, Qt::Key_Return);
    EXPECT_EQ(f12->Text1->toPlainText(), QString(63, QLatin1Char('a')));
    // At 62 characters the two of CR LF bring the count to 64, so Return is taken and ends the
    // text.
    QTest::keyClick(f12->Text1, Qt::Key_Backspace);
    QTest::keyClick(f12->Text1, Qt::Key_Return);
    EXPECT_EQ(f12->Text1->text(), QString(62, QLatin1Char('a')) + QStringLiteral("\r\n"));
}

// Three writes are made in a row, then 300 ms pass. The module has stored what was sent: protocol
// index 1 is stored as 0, and port 8000 is padded to 08000.
TEST_F(Tq54WindowTest, ModuleStoresTheWritesAndItsAnswersShowAsData)
{
    open_form12();
    f12->Text1->setPlainText(QStringLiteral("abc"));
    click(f12->Command1);
    f12->Combo2->setCurrentIndex(1);
    click(f12->Command3);
    f12->Text4->setText(QStringLiteral("8000"));
    click(f12->Command4);
    advance(300);
    EXPECT_EQ(module->settings.domain, QByteArray("abc"));
    EXPECT_EQ(module->settings.protocol, 0);
    EXPECT_EQ(module->settings.port, QByteArray("08000"));
    // One burst per answer, each closed by a line break 200 ms later.
    EXPECT_EQ(received(), QStringLiteral("D7:B1:00:03:61:62:63:D7:F4:00:00:D7:F3:00:30:38:30:30:30:\n"));
    // The answers to the writes come outside a read-back, so they leave the domain area Text5
    // empty and raise no box.
    EXPECT_EQ(domain(), QString());
    EXPECT_TRUE(dialogs.boxes().empty());
}
