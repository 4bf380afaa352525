// From the welcome page through the TQ53 work-mode dialog to the test
// window, and through the window to the module and back.
#include "tq53_window_fixture.h"
#include "shell/shared.h"
#include "shell/welcome_page.h"

TEST_F(Tq53WindowTest, WelcomePageToTheSettingsTabAndTheModuleAnswers)
{
    module = &line.plug<modsim::Tq53>();
    start_to_welcome();
    dialogs.on_modal(QStringLiteral("Form4"), [](platform::Form* w) {
        auto* d = static_cast<legacy_connect::Tq53Dialog*>(w);
        click(d->Option2);
        click(d->Command1);
    });
    QTest::mouseClick(form<shell::WelcomePage>(QStringLiteral("Form3"))->Label2, Qt::LeftButton);
    harness::settle();
    f = form<Window>(QStringLiteral("Form2"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("TQ53 测试软件"));
    EXPECT_EQ(f->SSTab1->currentIndex(), 1);
    EXPECT_EQ(f->SSTab1->tabText(0), QStringLiteral("TQ53服务器端测试"));
    EXPECT_EQ(f->SSTab1->tabText(1), QStringLiteral("TQ53客户端设置"));
    EXPECT_EQ(f->SSTab1->tabText(2), QStringLiteral("TQ53客户端测试"));
    EXPECT_TRUE(line.is_open());
    EXPECT_TRUE(line.dtr());

    f->Text2->setText(QStringLiteral("6000"));
    click(f->Command1[Window::port_button]);
    click(f->Command1[Window::read_back_button]);
    advance(1000);
    EXPECT_EQ(value(Window::port_label), QStringLiteral("6000"));
    EXPECT_EQ(value(Window::version_label), QStringLiteral("TQ53-V1.00A"));

    // The baud answer: a box, and the PC keeps its rate while the module
    // moves to the new one.
    f->Combo1->setCurrentText(QStringLiteral("19200bps"));
    click(f->Command1[Window::baud_button]);
    advance(100);
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.boxes()[0].text, QStringLiteral("模块波特率  19200bps  设置完成"));
    EXPECT_EQ(line.baud(), 9600);
    EXPECT_EQ(module->baud, 19200);

    // On to the serial test: the module's data show there.
    click_tab(2);
    EXPECT_FALSE(line.dtr());
    EXPECT_EQ(shell::shared.receive_mode, 3);
    module->baud = 9600;
    module->deliver(QByteArray("OK"));
    advance(300);
    EXPECT_EQ(received_text(), QStringLiteral("4F:4B:\n"));
    exit_window();
    EXPECT_FALSE(line.is_open());
}
