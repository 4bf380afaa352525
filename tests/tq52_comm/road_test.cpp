// The road of one request: from the click on the welcome page through the
// work-mode dialog and the connect handshake to a format send answered by
// the module and data that the module receives for the PC shown in Form8.
#include "comm_window_fixture.h"
#include "legacy_connect/tq52_dialog.h"
#include "shell/welcome_page.h"
#include <QRadioButton>

TEST_F(Tq52CommWindowTest, WholeRoadFromTheWelcomePageToReceivedData)
{
    module = &line.plug<modsim::Tq52>();
    module->work_mode = 1;
    module->transmission = 1;
    module->version = "TQ52-V1I001";
    start_to_welcome();
    dialogs.on_modal(QStringLiteral("Form5"), [](platform::Form* f) {
        auto* d = static_cast<legacy_connect::Tq52Dialog*>(f);
        d->Option2->setChecked(true);
        d->Command1[0]->click();
    });
    QTest::mouseClick(form<shell::WelcomePage>(QStringLiteral("Form3"))->Label1, Qt::LeftButton);
    harness::settle();

    f8 = form<tq52::Tq52CommWindow>(QStringLiteral("Form8"));
    ASSERT_NE(f8, nullptr);
    EXPECT_EQ(form("Form5"), nullptr);
    EXPECT_EQ(f8->windowTitle(), QStringLiteral("TQ52-主动/格式传输"));
    EXPECT_EQ(shell::shared.receive_mode, format);
    EXPECT_FALSE(shell::shared.short_length_frames);
    EXPECT_EQ(dialogs.boxes().back().text, QStringLiteral("您的模块可以正常工作了"));

    line.clear_writes();
    type(f8->box(3), QStringLiteral("1234"));
    type(f8->send_area(), QStringLiteral("aabb"));
    press(0);
    ASSERT_EQ(line.writes().size(), 1u);
    EXPECT_EQ(last_write(), QByteArray::fromHex("D70112340002AABB"));
    advance(50);
    EXPECT_EQ(source(), QStringLiteral("发射数据：  D7:01:12:34:00:02:AA:BB:\n接收命令：  D7:FA:\n"));
    EXPECT_EQ(panel(2), QStringLiteral("模块状态：发送成功"));
    EXPECT_EQ(module->sent_data.back(), QByteArray::fromHex("AABB"));

    module->deliver_format(0x5678, QByteArray::fromHex("414243"), 200);
    advance(200);
    EXPECT_EQ(sender(), QStringLiteral("56:78:"));
    EXPECT_EQ(received(), QStringLiteral("41:42:43:"));
    EXPECT_TRUE(source().endsWith(QStringLiteral("接收数据：  D7:01:56:78:00:03:41:42:43:\n")));
    EXPECT_EQ(panel(2), QStringLiteral("模块状态：接收数据"));
}
