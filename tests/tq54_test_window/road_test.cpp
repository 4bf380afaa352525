// From the welcome page through the TQ54 work-mode dialog to the test window,
// a read-back, a setting write and data both ways; then the module unplugged.
#include "tq54_window_fixture.h"
#include "shell/welcome_page.h"
#include <QTest>

TEST_F(Tq54WindowTest, WelcomePageThroughTheDialogToTheTestWindow)
{
    // The module is plugged before start. The modal hook answers Form13 with 9600bps and its
    // Command1, so clicking Label4 on the welcome page reaches Form12 without the test touching
    // the dialog.
    module = &line.plug<modsim::Tq54>();
    start_to_welcome();
    dialogs.on_modal(QStringLiteral("Form13"), [](platform::Form* f) {
        auto* d = static_cast<tq54::Tq54Dialog*>(f);
        d->Combo2->setCurrentText(QStringLiteral("9600bps"));
        d->Command1->click();
    });
    QTest::mouseClick(form<shell::WelcomePage>(QStringLiteral("Form3"))->Label4, Qt::LeftButton);
    harness::settle();
    f12 = form<tq54::Tq54TestWindow>(QStringLiteral("Form12"));
    ASSERT_NE(f12, nullptr);
    EXPECT_EQ(f12->windowTitle(), QStringLiteral("TQ54测试"));
    EXPECT_EQ(panel(1), QStringLiteral("串口：COM1,9600bps"));
    EXPECT_EQ(shell::shared.receive_mode, 13);

    click(f12->Command5);
    advance(1000);
    EXPECT_EQ(domain(), QStringLiteral("tq54.example.net"));
    f12->Text1->setPlainText(QStringLiteral("new.example.org"));
    // Command1 writes the edited domain. After 300 ms the simulated module holds it, and a second
    // read-back shows it back in the window.
    click(f12->Command1);
    advance(300);
    EXPECT_EQ(module->settings.domain, QByteArray("new.example.org"));
    click(f12->Command5);
    advance(1000);
    EXPECT_EQ(domain(), QStringLiteral("new.example.org"));

    module->send_unasked(QByteArray::fromHex("0102"));
    // advance(0) lets queued line events run. Unasked bytes outside any read-back end the shown
    // data as hex.
    advance(0);
    EXPECT_TRUE(received().endsWith(QStringLiteral("01:02:"))) << received().toStdString();
}

TEST_F(Tq54WindowTest, ModuleUnpluggedThePortClosesAndTheWindowStaysUsable)
{
    open_form12();
    click(f12->Command5);
    advance(300);
    // The hang-up at 300 ms comes mid read-back: a port-error box opens, the panel says unused,
    // and the button still returns after the second.
    line.hang_up();
    harness::settle();
    EXPECT_FALSE(main()->MSComm1.PortOpen());
    ASSERT_FALSE(dialogs.boxes().empty());
    EXPECT_EQ(dialogs.boxes().back().title, QStringLiteral("端口错误"));
    EXPECT_EQ(panel(1), QStringLiteral("串口：未使用"));
    advance(1000);
    EXPECT_TRUE(f12->Command5->isEnabled());
    line.clear_writes();
    // With the port closed, neither of these clicks nor a new read-back writes anything in 1200
    // ms, and Command7 still closes the window.
    click(f12->Command6);
    click(f12->Command2);
    click(f12->Command5);
    advance(1200);
    EXPECT_TRUE(writes().isEmpty());
    EXPECT_TRUE(f12->Command6->isEnabled());
    click(f12->Command7);
    EXPECT_EQ(form("Form12"), nullptr);
}
