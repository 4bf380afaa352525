// Form1's two layouts, its load, the cascade of the work-mode lists, the spins,
// the keys of its boxes, the second identity-address pair and its exit.
#include "settings_window_fixture.h"
#include "platform/geometry.h"
#include <QTest>

using platform::Answer;

// In the other-parameters task the identity controls are off, the port is opened with DTR and
// named in status panel 1 at 9600, and no parameter read is active.
TEST_F(Tq52SettingsWindowTest, OtherParametersLayout)
{
    open_tq52_settings_window(Task::OtherParams);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("TQ52--其它参数设置"));
    EXPECT_EQ(f->Label3->text(), QStringLiteral("TQ52--其它参数设置"));
    // The expected frame size is given in twips, 11820 by 8280, through platform::twips.
    EXPECT_EQ(f->frameWidget()->size(), QSize(platform::twips(11820), platform::twips(8280)));
    EXPECT_TRUE(line.dtr());
    EXPECT_EQ(panel(1), QStringLiteral("串口：COM1--9600,n,8,1"));
    EXPECT_FALSE(shell::shared.param_read_active);

    for (QWidget* w : {(QWidget*)f->Text2, (QWidget*)f->Text3, (QWidget*)f->Command1[0]})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    // The work-mode frame offers only the first list; the passive frame is off.
    EXPECT_TRUE(f->Combo1->isEnabled());
    for (QWidget* w : {(QWidget*)f->Combo2, (QWidget*)f->Combo3, (QWidget*)f->Combo4, (QWidget*)f->Text5,
                       (QWidget*)f->VScroll4, (QWidget*)f->Frame7, (QWidget*)f->VScroll8, (QWidget*)f->Command2[0]})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    // Command1 buttons 2, 4, 5, 6, 8 and 10 stay usable, while Command1[0], the identity write, is
    // off in this task.
    for (int i : {2, 4, 5, 6, 8, 10})
        EXPECT_TRUE(f->Command1[i]->isEnabled()) << i;
    EXPECT_EQ(tq52::Tq52SettingsWindow::list_text(f->Combo1), QStringLiteral("无"));
    EXPECT_EQ(f->Text4->text(), QStringLiteral("300"));
    EXPECT_EQ(f->Text9->text(), QStringLiteral("0"));
    // Before any read the value labels show asterisk masks whose length depends on the label: six
    // characters for label 0, eleven for label 9, three for label 3.
    EXPECT_EQ(value(0), QStringLiteral("**:**:"));
    EXPECT_EQ(value(9), QStringLiteral("***********"));
    EXPECT_EQ(value(3), QStringLiteral("***"));
    // Label1[27], the second identity pair, starts hidden.
    EXPECT_TRUE(f->Label1[27]->isHidden());
}

// The address-setup task is the reverse: the identity boxes and buttons 0, 4 and 5 are on, and the
// work-mode, rate and other parameter controls are off.
TEST_F(Tq52SettingsWindowTest, AddressSetupLayout)
{
    open_tq52_settings_window(Task::AddressSetup);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("TQ52--身份地址设置"));
    EXPECT_EQ(f->Label3->text(), QStringLiteral("TQ52--身份地址设置"));
    for (QWidget* w : {(QWidget*)f->Text2, (QWidget*)f->Text3, (QWidget*)f->Command1[0], (QWidget*)f->Command1[4],
                       (QWidget*)f->Command1[5]})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    for (QWidget* w : {(QWidget*)f->Combo1, (QWidget*)f->Command1[10], (QWidget*)f->Text4, (QWidget*)f->Command1[2],
                       (QWidget*)f->Text8, (QWidget*)f->Text1, (QWidget*)f->Command1[6], (QWidget*)f->Combo7,
                       (QWidget*)f->Command1[8], (QWidget*)f->Label6, (QWidget*)f->Command2[0]})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
}

// Opening the port at 14400 preselects the matching entry in Combo7, and panel 1 names the same
// settings.
TEST_F(Tq52SettingsWindowTest, RateListStartsAtThePortsRate)
{
    open_tq52_settings_window(Task::OtherParams, QStringLiteral("14400,n,8,1"));
    EXPECT_EQ(tq52::Tq52SettingsWindow::list_text(f->Combo7), QStringLiteral("14400bps"));
    EXPECT_EQ(panel(1), QStringLiteral("串口：COM1--14400,n,8,1"));
}

// Each list in the work-mode chain enables the next only once given a value: active mode enables
// Combo2, transparent transmission enables Combo3, and method 2 enables Combo4 together with the
// three number boxes and their spins.
TEST_F(Tq52SettingsWindowTest, CascadeOfTheWorkModeLists)
{
    open_tq52_settings_window();
    pick(f->Combo1, QStringLiteral("主动方式"));
    EXPECT_TRUE(f->Combo2->isEnabled());
    // An enabled list has an empty style sheet; disabled lists carry the grey background checked
    // further down.
    EXPECT_TRUE(f->Combo2->styleSheet().isEmpty());
    EXPECT_FALSE(f->Combo3->isEnabled());
    pick(f->Combo2, QStringLiteral("透明传输"));
    EXPECT_TRUE(f->Combo3->isEnabled());
    pick(f->Combo3, QStringLiteral("方式2"));
    for (QWidget* w : {(QWidget*)f->Combo4, (QWidget*)f->Text5, (QWidget*)f->Text6, (QWidget*)f->Text7,
                       (QWidget*)f->VScroll3, (QWidget*)f->VScroll4, (QWidget*)f->VScroll5})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    // Choosing binary as the address type fills Text5, Text6 and Text7 with 1 each.
    pick(f->Combo4, QStringLiteral("二进制"));
    EXPECT_EQ(f->Text5->text(), QStringLiteral("1"));
    EXPECT_EQ(f->Text6->text(), QStringLiteral("1"));
    EXPECT_EQ(f->Text7->text(), QStringLiteral("1"));

    // Back to the passive mode undoes every later choice.
    pick(f->Combo1, QStringLiteral("被动方式"));
    for (QComboBox* c : {(QComboBox*)f->Combo2, (QComboBox*)f->Combo3, (QComboBox*)f->Combo4}) {
        EXPECT_EQ(tq52::Tq52SettingsWindow::list_text(c), QStringLiteral("无"));
        EXPECT_FALSE(c->isEnabled());
        EXPECT_EQ(c->styleSheet(), QStringLiteral("background-color: rgb(224, 224, 224);"));
    }
    for (QLineEdit* b : {(QLineEdit*)f->Text5, (QLineEdit*)f->Text6, (QLineEdit*)f->Text7}) {
        EXPECT_TRUE(b->text().isEmpty());
        EXPECT_FALSE(b->isEnabled());
    }
    // The passive mode enables Frame7, its spin VScroll8 and Command2[0], which stay off in active
    // mode.
    EXPECT_TRUE(f->Frame7->isEnabled());
    EXPECT_TRUE(f->VScroll8->isEnabled());
    EXPECT_TRUE(f->Command2[0]->isEnabled());
    // Shown by its spin alone: closed to typing.
    EXPECT_TRUE(f->Text9->isReadOnly());

    // Active again: the passive frame goes off; format transmission and
    // method 1 each close what follows them.
    pick(f->Combo1, QStringLiteral("主动方式"));
    EXPECT_FALSE(f->Command2[0]->isEnabled());
    pick(f->Combo2, QStringLiteral("透明传输"));
    pick(f->Combo3, QStringLiteral("方式2"));
    pick(f->Combo4, QStringLiteral("BCD码"));
    // Going from method 2 back to method 1 resets Combo4 to 无 and empties Text5, filled when BCD
    // was picked.
    pick(f->Combo3, QStringLiteral("方式1"));
    EXPECT_FALSE(f->Combo4->isEnabled());
    EXPECT_EQ(tq52::Tq52SettingsWindow::list_text(f->Combo4), QStringLiteral("无"));
    EXPECT_TRUE(f->Text5->text().isEmpty());
    pick(f->Combo2, QStringLiteral("格式传输"));
    EXPECT_FALSE(f->Combo3->isEnabled());
    EXPECT_EQ(tq52::Tq52SettingsWindow::list_text(f->Combo3), QStringLiteral("无"));
}

TEST_F(Tq52SettingsWindowTest, LengthSpinFollowsTheAddressType)
{
    open_tq52_settings_window();
    pick(f->Combo1, QStringLiteral("主动方式"));
    pick(f->Combo2, QStringLiteral("透明传输"));
    pick(f->Combo3, QStringLiteral("方式2"));

    // No type yet: the box, the spin moves but its box stays empty.
    f->VScroll4->setNumber(2);
    // One OK box under the error title warns that a type is needed before a length.
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.boxes()[0].text, QStringLiteral("您必须选择地址的类型才可以选择地址的长度"));
    EXPECT_EQ(dialogs.boxes()[0].title, QStringLiteral("错误提示"));
    EXPECT_EQ(dialogs.boxes()[0].buttons, platform::Buttons::Ok);
    EXPECT_TRUE(f->Text6->text().isEmpty());

    // The 16进制ASCII type sets the length to 2 and lets the spin reach 4, so 5 is pulled back to 4;
    // switching to BCD then caps the spin at 2 and resets the length to 2 without another box.
    pick(f->Combo4, QStringLiteral("16进制ASCII"));
    EXPECT_EQ(f->Text6->text(), QStringLiteral("2"));
    f->VScroll4->setNumber(4);
    EXPECT_EQ(f->Text6->text(), QStringLiteral("4"));
    f->VScroll4->setNumber(5);
    EXPECT_EQ(f->VScroll4->number(), 4);
    pick(f->Combo4, QStringLiteral("BCD码"));
    EXPECT_EQ(f->VScroll4->number(), 2);
    EXPECT_EQ(f->Text6->text(), QStringLiteral("2"));
    EXPECT_EQ(f->VScroll4->highest(), 2);
    EXPECT_EQ(dialogs.boxes().size(), 1u);

    // VScroll3 and VScroll5 write their numbers into Text5 and Text7 as decimal, 255 and 10.
    f->VScroll3->setNumber(255);
    f->VScroll5->setNumber(10);
    EXPECT_EQ(f->Text5->text(), QStringLiteral("255"));
    EXPECT_EQ(f->Text7->text(), QStringLiteral("10"));
}

// The passive-address spin shows its number in upper-case hex with no leading zero: 10 as A, 31 as
// 1F, 255 as FF.
TEST_F(Tq52SettingsWindowTest, PassiveAddressSpinShowsHex)
{
    open_tq52_settings_window();
    pick(f->Combo1, QStringLiteral("被动方式"));
    const std::pair<int, const char*> cases[] = {{10, "A"}, {255, "FF"}, {0, "0"}, {31, "1F"}};
    for (auto [v, text] : cases) {
        f->VScroll8->setNumber(v);
        EXPECT_EQ(f->Text9->text(), QLatin1String(text)) << v;
    }
    // 256 is held at the top of the range, so the box still shows FF.
    f->VScroll8->setNumber(256);
    EXPECT_EQ(f->Text9->text(), QStringLiteral("FF"));
}

// Text8 upper-cases hex letters and drops other keys such as g and the colon; typing 12 after A
// gives A1, so the box holds two characters at most.
TEST_F(Tq52SettingsWindowTest, KeysOfTheBoxesAndLists)
{
    open_tq52_settings_window();
    f->Text8->clear();
    QTest::keyClicks(f->Text8, QStringLiteral("a"));
    EXPECT_EQ(f->Text8->text(), QStringLiteral("A"));
    QTest::keyClicks(f->Text8, QStringLiteral("g:"));
    EXPECT_EQ(f->Text8->text(), QStringLiteral("A"));
    QTest::keyClicks(f->Text8, QStringLiteral("12"));
    EXPECT_EQ(f->Text8->text(), QStringLiteral("A1"));
    QTest::keyClick(f->Text8, Qt::Key_Backspace);
    EXPECT_EQ(f->Text8->text(), QStringLiteral("A"));

    f->Text4->clear();
    // Text4 keeps digits only and no more than four: 1a2b345 becomes 1234.
    QTest::keyClicks(f->Text4, QStringLiteral("1a2b345"));
    EXPECT_EQ(f->Text4->text(), QStringLiteral("1234"));

    pick(f->Combo1, QStringLiteral("主动方式"));
    // Down arrow on Combo1 does not move the picked entry, and Text5 is still off at this point in
    // the chain, so the typed 9 is not taken.
    QTest::keyClick(f->Combo1, Qt::Key_Down);
    EXPECT_EQ(tq52::Tq52SettingsWindow::list_text(f->Combo1), QStringLiteral("主动方式"));
    QTest::keyClicks(f->Text5, QStringLiteral("9"));
    EXPECT_TRUE(f->Text5->text().isEmpty());
}

// Double-clicking Label1[0] shows Label1[27] and narrows Label1[0] from 2055 to 975 twips; a
// second double click hides it and restores the width.
TEST_F(Tq52SettingsWindowTest, DoubleClickOnIdentityLabelTogglesSecondPair)
{
    open_tq52_settings_window();
    QTest::mouseDClick(f->Label1[0], Qt::LeftButton);
    EXPECT_FALSE(f->Label1[27]->isHidden());
    EXPECT_EQ(f->Label1[0]->width(), platform::twips(975));
    QTest::mouseDClick(f->Label1[0], Qt::LeftButton);
    EXPECT_TRUE(f->Label1[27]->isHidden());
    EXPECT_EQ(f->Label1[0]->width(), platform::twips(2055));
    // Any other value label does nothing.
    QTest::mouseDClick(f->Label1[1], Qt::LeftButton);
    EXPECT_TRUE(f->Label1[27]->isHidden());
}

// Command1[5] closes the port on both MSComm1 and the fake line, sets panel 1 to the unused text
// and destroys Form1.
TEST_F(Tq52SettingsWindowTest, ExitClosesThePort)
{
    open_tq52_settings_window();
    click(f->Command1[5]);
    EXPECT_FALSE(main()->MSComm1.PortOpen());
    EXPECT_FALSE(line.is_open());
    EXPECT_EQ(panel(1), QStringLiteral("串口：未使用"));
    EXPECT_EQ(form(QStringLiteral("Form1")), nullptr);
}
