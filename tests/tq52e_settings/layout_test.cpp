// Form15 as it loads for either task, the cascade of its work-mode lists, its
// bars, the second identity pair and its exit.
#include "settings_fixture.h"
#include "harness/case_names.h"
#include "shell/shared.h"
#include "platform/action_label.h"
#include "platform/geometry.h"

using shell::shared;

namespace {
// One row per task; enabled holds the expected state of the nine buttons in the order of the
// comment below, compared as a whole with buttons_enabled().
struct LayoutCase {
    const char* name;
    Tq52eSettingsTest::Task task;
    const char* caption;
    // Command1(0), (2), (4), (5), (6), (8), (10), Command2(0), Command4.
    std::vector<bool> enabled;
};
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }
class Layouts : public Tq52eSettingsTest, public ::testing::WithParamInterface<LayoutCase> {};
} // namespace

TEST_P(Layouts, EachTaskLoadsItsLayout)
{
    const LayoutCase& c = GetParam();
    // A flag left by another window.
    shared.param_read_active = true;
    // The read flag set above must be cleared by loading the window.
    open_window(c.task);
    EXPECT_EQ(f->windowTitle(), QString::fromUtf8(c.caption));
    EXPECT_EQ(f->Label3->text(), QString::fromUtf8(c.caption));
    EXPECT_EQ(buttons_enabled(), c.enabled);
    // Loading sets receive_mode to 16 whichever task is chosen.
    EXPECT_EQ(shared.receive_mode, 16);
    EXPECT_FALSE(shared.param_read_active);
    // The port opens at 9600, the panel reports it, Combo7 shows that rate and DTR stays off.
    EXPECT_EQ(panel(1), QStringLiteral("串口：COM1--9600,n,8,1"));
    EXPECT_EQ(f->Combo7->currentText(), QStringLiteral("9600bps"));
    EXPECT_FALSE(line.dtr());
    // The cascade controls start disabled in both layouts; WorkModeCascade shows what opens them.
    for (QWidget* w : std::initializer_list<QWidget*>{f->Combo2, f->Combo3, f->Combo4, f->Text5, f->Text6, f->Text7,
                                                      f->VScroll3, f->VScroll4, f->VScroll5})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_FALSE(f->Label1.at(13)->isEnabled());
    // The passive-address frame and its bar stay usable; only the identity
    // layout locks the frame's button (above).
    EXPECT_TRUE(f->Frame7->isEnabled());
    EXPECT_TRUE(f->VScroll8->isEnabled());
    // Label1(0) shows its placeholder until a read, and the second identity pair, Label1(27),
    // starts hidden.
    EXPECT_EQ(value(0), QStringLiteral("**:**:"));
    EXPECT_TRUE(f->Label1.at(27)->isHidden());
}

// In the other-parameters layout every button but Command1(0) is usable; in the identity layout
// only Command1(0), (4) and (5) are.
INSTANTIATE_TEST_SUITE_P(Tasks, Layouts,
                         ::testing::Values(LayoutCase{"other_parameters",
                                                      Tq52eSettingsTest::Task::OtherParams,
                                                      "TQ52E--其它参数设置",
                                                      {false, true, true, true, true, true, true, true, true}},
                                           LayoutCase{"identity_address",
                                                      Tq52eSettingsTest::Task::AddressSetup,
                                                      "TQ52E--身份地址设置",
                                                      {true, false, true, true, false, false, false, false, false}}),
                         harness::row_name);

TEST_F(Tq52eSettingsTest, ARateTheListLacksShowsAsLoadedAndDtrDropsASecondLater)
{
    // The window is opened with 115200, a rate Combo7's list lacks, and the list still shows it as
    // "115200bps".
    open_window(Task::OtherParams, QStringLiteral("115200,n,8,1"));
    EXPECT_EQ(Tq52eSettingsTest::Window::list_text(f->Combo7), QStringLiteral("115200bps"));
    main()->MSComm1.setDTREnable(true);
    // DTR turned on after loading drops exactly 1000 ms later: still on at 999 ms, off at 1000 ms.
    advance(999);
    EXPECT_TRUE(line.dtr());
    advance(1);
    EXPECT_FALSE(line.dtr());
}

TEST_F(Tq52eSettingsTest, WorkModeCascade)
{
    open_window(Task::AddressSetup);
    // A passive module: only "方式1"; the passive-address frame opens, even in
    // the identity layout.
    pick(f->Combo1, QStringLiteral("被动方式"));
    // Picking passive enables Combo2 and Label1(13) and leaves Combo3 with a single "无" entry.
    EXPECT_TRUE(f->Combo2->isEnabled());
    EXPECT_TRUE(f->Label1.at(13)->isEnabled());
    EXPECT_EQ(f->Combo3->count(), 1);
    EXPECT_EQ(Window::list_text(f->Combo3), QStringLiteral("无"));
    EXPECT_TRUE(f->Command2.at(0)->isEnabled());
    EXPECT_TRUE(f->VScroll8->isEnabled());
    EXPECT_TRUE(f->Frame7->isEnabled());

    // Switching to active gives Combo3 two entries and locks Command2(0) and Frame7 again.
    pick(f->Combo1, QStringLiteral("主动方式"));
    EXPECT_EQ(f->Combo3->count(), 2);
    EXPECT_FALSE(f->Command2.at(0)->isEnabled());
    EXPECT_FALSE(f->Frame7->isEnabled());

    // Transparent transfer opens Combo3 with a white background but keeps Combo4 locked until a
    // method is picked.
    pick(f->Combo2, QStringLiteral("透明传输"));
    EXPECT_TRUE(f->Combo3->isEnabled());
    // White (white_lists_test.cpp draws it).
    EXPECT_TRUE(f->Combo3->styleSheet().startsWith(QStringLiteral("background-color: palette(base);")));
    EXPECT_FALSE(f->Combo4->isEnabled());
    // Picking 方式2 opens the address-type list, the three boxes and their three bars together.
    pick(f->Combo3, QStringLiteral("方式2"));
    for (QWidget* w : std::initializer_list<QWidget*>{f->Combo4, f->Text5, f->Text6, f->Text7, f->VScroll3, f->VScroll4,
                                                      f->VScroll5})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();

    // ASCII lets the length reach 4; BCD stops it at 2.
    pick(f->Combo4, QStringLiteral("ASCII"));
    // Picking ASCII fills both the start and the length box with 1.
    EXPECT_EQ(f->Text5->text(), QStringLiteral("1"));
    EXPECT_EQ(f->Text6->text(), QStringLiteral("1"));
    // At the top of its bar the ASCII length shows 4.
    f->VScroll4->setNumber(f->VScroll4->highest());
    EXPECT_EQ(f->Text6->text(), QStringLiteral("4"));
    // BCD lowers the top to 2 and pulls the length from 4 down to 2.
    pick(f->Combo4, QStringLiteral("BCD码"));
    EXPECT_EQ(f->VScroll4->highest(), 2);
    EXPECT_EQ(f->Text6->text(), QStringLiteral("2"));
    // The start bar writes its number straight into Text5, here 200.
    f->VScroll3->setNumber(200);
    EXPECT_EQ(f->Text5->text(), QStringLiteral("200"));

    // "格式传输" after a transparent set-up empties the address boxes.
    pick(f->Combo2, QStringLiteral("格式传输"));
    // Both lists fall back to "无", both boxes empty, and Combo3 and the start bar are locked
    // again.
    EXPECT_EQ(Window::list_text(f->Combo3), QStringLiteral("无"));
    EXPECT_EQ(Window::list_text(f->Combo4), QStringLiteral("无"));
    EXPECT_TRUE(f->Text5->text().isEmpty());
    EXPECT_TRUE(f->Text6->text().isEmpty());
    EXPECT_FALSE(f->Combo3->isEnabled());
    EXPECT_FALSE(f->VScroll3->isEnabled());
}

namespace {
// longest is both the expected top of the length bar and the expected length after switching from
// ASCII at length 4 to the row's type.
struct AddressTypeCase {
    const char* name;
    const char* type;
    int longest;
};
void PrintTo(const AddressTypeCase& c, std::ostream* os) { *os << c.name; }
class AddressTypes : public Tq52eSettingsTest, public ::testing::WithParamInterface<AddressTypeCase> {};
} // namespace

// Only ASCII takes up to four characters; every other type up to two bytes,
// and a longer length comes back to the top.
TEST_P(AddressTypes, SetTheTopOfTheLength)
{
    open_window();
    pick(f->Combo1, QStringLiteral("主动方式"));
    pick(f->Combo2, QStringLiteral("透明传输"));
    pick(f->Combo3, QStringLiteral("方式2"));
    pick(f->Combo4, QStringLiteral("ASCII"));
    // The length is set to 4 first, so each two-byte type must pull it down, for example Hex gives
    // a top of 2 and a number of 2.
    f->VScroll4->setNumber(4);
    pick(f->Combo4, QString::fromUtf8(GetParam().type));
    EXPECT_EQ(f->VScroll4->highest(), GetParam().longest);
    EXPECT_EQ(f->VScroll4->number(), GetParam().longest);
}

INSTANTIATE_TEST_SUITE_P(Types, AddressTypes,
                         ::testing::Values(AddressTypeCase{"Ascii", "ASCII", 4}, AddressTypeCase{"Hex", "16进制", 2},
                                           AddressTypeCase{"Bcd", "BCD码", 2}, AddressTypeCase{"P83", "P83模式", 2}),
                         harness::row_name);

TEST_F(Tq52eSettingsTest, LengthSpinBeforeAnAddressTypeIsAnsweredWithItsBox)
{
    open_window();
    // The length bar is enabled by hand with no address type picked, so moving it to 3 brings the
    // error box and leaves Text6 at 1.
    f->Text6->setText(QStringLiteral("1"));
    f->VScroll4->setEnabled(true);
    f->VScroll4->setNumber(3);
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.boxes()[0].text, QStringLiteral("您必须选择地址的类型才可以选择地址的长度"));
    EXPECT_EQ(dialogs.boxes()[0].title, QStringLiteral("错误提示"));
    EXPECT_EQ(f->Text6->text(), QStringLiteral("1"));
}

TEST_F(Tq52eSettingsTest, PassiveAddressSpinShowsItsNumber)
{
    open_window();
    pick(f->Combo1, QStringLiteral("被动方式"));
    // Once passive is picked the passive-address bar shows its number in Text9, here 45.
    f->VScroll8->setNumber(45);
    EXPECT_EQ(f->Text9->text(), QStringLiteral("45"));
}

TEST_F(Tq52eSettingsTest, DoubleClickOnTheIdentityAddressShowsAndHidesTheSecondPair)
{
    open_window();
    auto* label = static_cast<platform::ActionLabel*>(f->Label1.at(0));
    // Each activation toggles the pair: the first shows Label1(27) and narrows Label1(0) to 975
    // twips, the second hides it and restores 2055 twips.
    label->activate();
    EXPECT_FALSE(f->Label1.at(27)->isHidden());
    EXPECT_EQ(f->Label1.at(0)->width(), platform::twips(975));
    label->activate();
    EXPECT_TRUE(f->Label1.at(27)->isHidden());
    EXPECT_EQ(f->Label1.at(0)->width(), platform::twips(2055));
}

TEST_F(Tq52eSettingsTest, ExitClosesThePortAndTheWindow)
{
    open_window();
    // Command1(5) is the exit; settle lets the close finish before the form lookup, and the port
    // is then closed with the panel reporting it unused.
    click(f->Command1.at(5));
    harness::settle();
    EXPECT_EQ(form(QStringLiteral("Form15")), nullptr);
    EXPECT_FALSE(line.is_open());
    EXPECT_EQ(panel(1), QStringLiteral("串口：未使用"));
}

namespace {
// The darkest grey of the text a list draws (its left half inside its
// frame, away from the arrow), 0 black to 255 white.
int darkest_text(QWidget* w)
{
    // Scans from 3 pixels inside each edge across the left half only and keeps the smallest gray;
    // for example black text gives 0, a list drawing only white 255.
    const QImage image = w->grab().toImage();
    int least = 255;
    for (int y = 3; y < image.height() - 3; ++y)
        for (int x = 3; x < image.width() / 2; ++x)
            least = qMin(least, qGray(image.pixel(x, y)));
    return least;
}
} // namespace

// "无" in the enabled 工作方式 list is its value, drawn as dark as a picked
// item; only the lists the cascade disables look grey.
TEST_F(Tq52eSettingsTest, AnEnabledListShowsItsNoneAsDarkAsAPickedItem)
{
    open_window(Task::AddressSetup);
    ASSERT_TRUE(f->Combo1->isEnabled());
    // Index -1 means nothing is picked, so the text drawn here is the list's none value.
    ASSERT_EQ(f->Combo1->currentIndex(), -1);
    const int none = darkest_text(f->Combo1);
    const int disabled = darkest_text(f->Combo2);
    pick(f->Combo1, QStringLiteral("主动方式"));
    const int picked = darkest_text(f->Combo1);
    // The none text may be at most 16 gray levels lighter than a picked item, and the disabled
    // list must be more than 48 lighter than it; for example none 40, picked 30 and disabled 100
    // pass, since 40 ≤ 46 and 100 > 88.
    EXPECT_LE(none, picked + 16) << "none " << none << ", picked " << picked;
    EXPECT_GT(disabled, none + 48) << "disabled " << disabled << ", none " << none;
}
