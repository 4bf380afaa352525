// The read-back's timing as the window drives it: the query of the step that
// sms_param_step names, every 400 ms once the timer has ticked, and its end
// when no answer has come.
#include "param_window_fixture.h"

TEST_F(Tq31eWindowTest, SilentModuleEndsTheReadBackWithEveryLabelMasked)
{
    open_window();
    module->answering = false;
    f->Label10->setText(QStringLiteral("有密码"));
    const qint64 t0 = now();
    click(f->Command8);
    // The 刷新 masks, which differ from those at load in four labels.
    EXPECT_EQ(f->Label10->text(), QStringLiteral("****"));
    EXPECT_EQ(f->Label7->text(), QStringLiteral("********"));
    EXPECT_EQ(f->Label12->text(), QStringLiteral("*******"));
    EXPECT_EQ(f->Label13->text(), QStringLiteral("********"));
    EXPECT_EQ(f->Label5->text(), QStringLiteral("**:**:**:**:"));
    EXPECT_EQ(buttons_enabled(), all(false));
    advance(499);
    EXPECT_EQ(buttons_enabled(), all(false));
    advance(1);
    EXPECT_EQ(written_since(t0), (std::vector<std::pair<qint64, std::string>>{{100, "SYNC EC 03"}}));
    EXPECT_EQ(buttons_enabled(), all(true));
    EXPECT_FALSE(f->Timer2->Enabled());
    EXPECT_EQ(shell::shared.sms_param_step, 100);

    // A second read-back sends its first query 400 ms after the click.
    line.clear_writes();
    const qint64 t1 = now();
    click(f->Command8);
    advance(800);
    EXPECT_EQ(written_since(t1), (std::vector<std::pair<qint64, std::string>>{{400, "SYNC EC 03"}}));
    EXPECT_EQ(buttons_enabled(), all(true));
}

TEST_F(Tq31eWindowTest, ReadBackSendsTheQueryOfEachStoredStep)
{
    open_window();
    module->answering = false;
    click(f->Command8);
    // The steps as a reply handler stores them, one per tick.
    const std::pair<qint16, const char*> steps[] = {
        {1, "SYNC A3 02"}, {2, "SYNC A1 03"},  {3, "SYNC F1 03"},  {4, "SYNC F8 03"},
        {5, "SYNC E2 03"}, {6, "SYNC F9 03"},  {7, "SYNC FB 03"},  {8, "SYNC A2 03"},
        {9, "SYNC E1 03"}, {10, "SYNC D3 03"}, {11, "SYNC D2 03"}, {12, "SYNC DB 03"},
    };
    advance(100);
    std::vector<std::string> want = {"SYNC EC 03"};
    for (const auto& [step, frame] : steps) {
        shell::shared.sms_param_step = step;
        advance(400);
        want.push_back(frame);
    }
    EXPECT_EQ(written(), want);
    // 13, the step after the last answer, ends it at the next tick.
    shell::shared.sms_param_step = 13;
    advance(400);
    EXPECT_EQ(written().size(), want.size());
    EXPECT_EQ(buttons_enabled(), all(true));
    EXPECT_EQ(shell::shared.sms_param_step, 100);
}

TEST_F(Tq31eWindowTest, LoadAndExit)
{
    open_window();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("TQ31E通信"));
    EXPECT_EQ(shell::shared.receive_mode, 17);
    EXPECT_EQ(panel(1), QStringLiteral("串口：COM1--9600,n,8,1"));
    EXPECT_FALSE(line.dtr());
    EXPECT_EQ(f->Text5->text(), QStringLiteral("1"));
    EXPECT_EQ(f->Text7->text(), QStringLiteral("1"));
    EXPECT_EQ(f->Label10->text(), QStringLiteral("***"));
    EXPECT_EQ(f->Label7->text(), QStringLiteral("******"));
    EXPECT_TRUE(f->Label13->text().isEmpty());
    EXPECT_FALSE(f->Frame6->isVisible());
    EXPECT_TRUE(f->Timer5->Enabled());
    // The port stays with DTR low; the second switch-off comes 1 s after load.
    main()->MSComm1.setDTREnable(true);
    advance(1000);
    EXPECT_FALSE(line.dtr());
    EXPECT_FALSE(f->Timer5->Enabled());
    EXPECT_TRUE(written().empty());

    click(f->Command10);
    EXPECT_EQ(form(QStringLiteral("Form17")), nullptr);
    EXPECT_EQ(panel(1), QStringLiteral("未使用"));
    EXPECT_FALSE(main()->MSComm1.PortOpen());
    EXPECT_EQ(shell::shared.receive_mode, 17);
}

TEST_F(Tq31eWindowTest, ListsFollowTheWorkFormAndTheTransmission)
{
    open_window();
    pick(f->Combo1, QStringLiteral("被动形式"));
    EXPECT_EQ(f->Combo2->count(), 2);
    EXPECT_EQ(f->Combo2->currentText(), QStringLiteral("无"));
    pick(f->Combo1, QStringLiteral("主动形式"));
    ASSERT_EQ(f->Combo2->count(), 3);
    EXPECT_EQ(f->Combo2->itemText(2), QStringLiteral("透明2"));
    pick(f->Combo2, QStringLiteral("透明1"));
    for (QWidget* w : std::initializer_list<QWidget*>{f->Combo4, f->Text5, f->Text6, f->Text7, f->Text4})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(f->VS1->isEnabled());
    EXPECT_TRUE(f->Command7->isEnabled());
    pick(f->Combo2, QStringLiteral("透明2"));
    for (QWidget* w : std::initializer_list<QWidget*>{f->Combo4, f->Text5, f->Text6, f->Text7, f->Text4})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    // The spins show their number; typing into the boxes sends nothing of it.
    f->VS2->setNumber(7);
    EXPECT_EQ(f->Text6->text(), QStringLiteral("7"));
}
