// The frames of Form1's write buttons, byte for byte from the boxes' texts,
// and the boxes that refuse to build one.
#include "settings_window_fixture.h"
#include "harness/entry_ways.h"

using platform::Answer;

namespace {
struct AddressCase {
    const char* project;
    const char* site;
    const char* frame; // nullptr: nothing is written
};
} // namespace

TEST_F(Tq52SettingsWindowTest, TargetAddressFrames)
{
    open_tq52_settings_window();
    const AddressCase cases[] = {
        {"0", "0", "D7F3010000"},
        {"1", "2F", "D7F301012F"},
        {"A", "0", "D7F3010A00"},
        {"FF", "10", "D7F301FF10"},
        {"12", "", nullptr},
        {"", "3", nullptr},
        // A double-byte character is refused like an empty box.
        {"中", "1", nullptr},
        {"1", "A中", nullptr},
    };
    for (const AddressCase& c : cases) {
        line.clear_writes();
        f->Text8->setText(QString::fromUtf8(c.project));
        f->Text1->setText(QString::fromUtf8(c.site));
        click(f->Command1[6]);
        if (c.frame)
            EXPECT_EQ(written(), std::vector<QString>{QLatin1String(c.frame)}) << c.project << "/" << c.site;
        else
            EXPECT_TRUE(written().empty()) << c.project << "/" << c.site;
    }
    EXPECT_TRUE(dialogs.modals_shown.empty());
    EXPECT_TRUE(dialogs.boxes().empty());
}

TEST_F(Tq52SettingsWindowTest, HeartbeatFramesRoundHalfToEven)
{
    open_tq52_settings_window();
    const std::pair<const char*, const char*> cases[] = {
        {"300", "D7F60102EE"},  {"1", "D7F6010002"},   {"3", "D7F6010008"},
        {"102", "D7F60100FF"},  {"103", "D7F6010102"}, {"0", "D7F6010000"},
        {"9999", "D7F60161A6"}, {"5", "D7F601000C"},   {"7", "D7F6010012"},
    };
    for (auto [seconds, frame] : cases) {
        line.clear_writes();
        f->Text4->setText(QLatin1String(seconds));
        click(f->Command1[2]);
        EXPECT_EQ(written(), std::vector<QString>{QLatin1String(frame)}) << seconds;
    }
    EXPECT_TRUE(dialogs.boxes().empty());
}

TEST_F(Tq52SettingsWindowTest, HeartbeatRefusedWhenEmptyOrNotANumber)
{
    open_tq52_settings_window();
    for (const char* text : {"", "1中"}) {
        dialogs.clear_boxes();
        f->Text4->setText(QString::fromUtf8(text));
        click(f->Command1[2]);
        EXPECT_TRUE(written().empty()) << text;
        ASSERT_EQ(dialogs.boxes().size(), 1u) << text;
        EXPECT_EQ(dialogs.boxes()[0].text, QStringLiteral("模块设置时参数不全"));
        EXPECT_EQ(dialogs.boxes()[0].title, QStringLiteral("系统提示"));
        EXPECT_EQ(dialogs.boxes()[0].icon, platform::Icon::None);
    }
}

TEST_F(Tq52SettingsWindowTest, BaudFrameForEveryRate)
{
    open_tq52_settings_window();
    // The module answers at the old rate and moves; keep it deaf here so the
    // answers do not come into play.
    module->answering = false;
    const std::pair<const char*, const char*> cases[] = {
        {"1200bps", "D7F203"},  {"2400bps", "D7F204"},  {"4800bps", "D7F205"},  {"9600bps", "D7F206"},
        {"14400bps", "D7F207"}, {"19200bps", "D7F208"}, {"38400bps", "D7F209"}, {"57600bps", "D7F20A"},
    };
    for (auto [rate, frame] : cases) {
        line.clear_writes();
        pick(f->Combo7, QLatin1String(rate));
        click(f->Command1[8]);
        EXPECT_EQ(written(), std::vector<QString>{QLatin1String(frame)}) << rate;
    }
    // The PC's port keeps its rate until the module answers.
    EXPECT_EQ(main()->MSComm1.Settings(), QStringLiteral("9600,n,8,1"));
}

TEST_F(Tq52SettingsWindowTest, BaudFrameForARateWithoutCode)
{
    open_tq52_settings_window(Task::OtherParams, QStringLiteral("115200,n,8,1"));
    module->answering = false;
    // A port rate that the list does not hold shows as the list's text.
    EXPECT_EQ(tq52::Tq52SettingsWindow::list_text(f->Combo7), QStringLiteral("115200bps"));
    click(f->Command1[8]);
    EXPECT_EQ(written(), std::vector<QString>{QStringLiteral("D7F20B")});
}

TEST_F(Tq52SettingsWindowTest, PassiveAddressFrames)
{
    open_tq52_settings_window();
    pick(f->Combo1, QStringLiteral("被动方式"));
    const std::pair<int, const char*> cases[] = {
        {10, "D7E2013041"}, {255, "D7E2014646"}, {0, "D7E2013030"}, {31, "D7E2013146"}};
    for (auto [v, frame] : cases) {
        line.clear_writes();
        f->VScroll8->setNumber(v);
        click(f->Command2[0]);
        EXPECT_EQ(written(), std::vector<QString>{QLatin1String(frame)}) << v;
    }
}

// Whatever the user tries to put into the address box beside the spin (keys,
// paste, a drop, an input method's 中), the spin's number is shown and written.
TEST_F(Tq52SettingsWindowTest, PassiveAddressIsTheSpinsWhateverIsTriedOnItsBox)
{
    open_tq52_settings_window();
    pick(f->Combo1, QStringLiteral("被动方式"));
    f->VScroll8->setNumber(10);
    for (const char* tried : {"中", "30"})
        harness::try_every_entry(f->Text9, QString::fromUtf8(tried));
    EXPECT_EQ(f->Text9->text(), QStringLiteral("A"));
    click(f->Command2[0]);
    EXPECT_EQ(written(), std::vector<QString>{QStringLiteral("D7E2013041")});
    EXPECT_TRUE(dialogs.boxes().empty());
}

TEST_F(Tq52SettingsWindowTest, ModuleStoresWhatIsWrittenAndReadsItBack)
{
    open_tq52_settings_window();
    f->Text8->setText(QStringLiteral("3C"));
    f->Text1->setText(QStringLiteral("5"));
    click(f->Command1[6]);
    f->Text4->setText(QStringLiteral("60"));
    click(f->Command1[2]);
    advance(50);
    // The acknowledgements show the written values.
    EXPECT_EQ(value(1), QStringLiteral("3C:05:"));
    EXPECT_EQ(value(3), QStringLiteral("60秒"));
    EXPECT_EQ(module->settings.target, QByteArray::fromHex("3C05"));
    EXPECT_EQ(module->settings.heartbeat, 150);
}
