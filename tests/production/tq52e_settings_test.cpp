// The TQ52E settings window on the real line: from the welcome page through
// the work-mode dialog Form14 to Form15 against termbench-modsim --tq52e, a
// read-back on the wall clock, frames that arrive under a status box, the
// identity-address wait in the real Form10, and the module unplugged.
#include "production_fixture.h"
#include "texts.h"
#include "preamble_connect/preamble_mode_dialog.h"
#include "shell/welcome_page.h"
#include "tq52e/tq52e_settings_window.h"
#include <QApplication>

using namespace production;

namespace {

using Settings = tq52e::Tq52eSettingsWindow;

Settings* settings_window() { return platform::findForm<Settings>(QStringLiteral("Form15")); }

// Idle: no box or modal window open and every sequence over.
bool idle(Settings* f) { return f && !QApplication::activeModalWidget() && f->Command1.at(5)->isEnabled(); }

// sync_preamble and a tail, as the simulator's send command takes it.
QString reply(const char* tail) { return QStringLiteral("1F2F3F4F5F6F7F8F") + QLatin1String(tail); }

class Tq52eSettingsLine : public ProductionTest {
protected:
    // Welcome page, Form14, 连接, the task, 进入: Form15 shows.
    void script_to_form15(int task)
    {
        script_open_dialog(&shell::WelcomePage::Label6, QStringLiteral("Form14"), [] {
            form<preamble_connect::PreambleModeDialog>(QStringLiteral("Form14"))->Command1[0]->click();
        });
        script_answer(QStringLiteral("请确认您的模块信号指示灯已经不在闪烁"));
        driver.then(
            QStringLiteral("the task offered"),
            [task] {
                auto* d = form<preamble_connect::PreambleModeDialog>(QStringLiteral("Form14"));
                return d && d->options()[size_t(task - 1)]->isEnabled() && d->Command1[2]->isEnabled();
            },
            [task] {
                auto* d = form<preamble_connect::PreambleModeDialog>(QStringLiteral("Form14"));
                d->options()[size_t(task - 1)]->setChecked(true);
                d->Command1[2]->click();
            });
    }
};

} // namespace

TEST_F(Tq52eSettingsLine, ReadBackBoxesAndUnplugging)
{
    start_module({QStringLiteral("--tq52e")});
    start_program();
    script_to_form15(3);
    driver.then(
        QStringLiteral("Form15"), [] { return idle(settings_window()) && settings_window()->isVisible(); },
        [] { settings_window()->Command1.at(4)->click(); });
    driver.then(
        QStringLiteral("the read-back done"),
        [] { return idle(settings_window()) && settings_window()->Label1.at(5)->text() == QStringLiteral("格式传输"); },
        [this] { command(QStringLiteral("send ") + reply("FD01")); });
    // Under the status box, a heartbeat answer arrives in two pieces and is
    // read by the handler nested in the box's loop.
    driver.then(
        QStringLiteral("the status box"),
        [] { return open_box(QStringLiteral("模块初始化已经完成，您可以设置参数了")) != nullptr; },
        [this] {
            command(QStringLiteral("send ") + reply("F600"));
            command(QStringLiteral("send 0E10"));
        });
    driver.then(
        QStringLiteral("the heartbeat shown under the box"),
        [] { return settings_window()->Label1.at(3)->text() == QStringLiteral("3600秒"); },
        [] { press(open_box(QStringLiteral("模块初始化已经完成，您可以设置参数了")), QMessageBox::Ok); });
    // A read-back runs as the module goes away.
    QStringList read_back;
    driver.then(
        QStringLiteral("the box closed"), [] { return idle(settings_window()); },
        [this, &read_back] {
            Settings* f = settings_window();
            read_back = {f->Label1.at(4)->text(), f->Label8->text(), f->Label5->text()};
            f->Command1.at(4)->click();
            command(QStringLiteral("hangup"));
        });
    script_answer(port_error_title);
    driver.then(QStringLiteral("the buttons back"), [] { return idle(settings_window()); });
    ASSERT_TRUE(wait_until([&] { return driver.finished(); }, 20000))
        << driver.waiting_for().toStdString() << module_output.join(QLatin1Char(' ')).toStdString();

    Settings* f = settings_window();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("TQ52E--其它参数设置"));
    EXPECT_EQ(read_back, (QStringList{QStringLiteral("主动方式"), QStringLiteral(".8s   10s"), QStringLiteral("5")}));
    // The read-back the hang-up cut short ended with the buttons back.
    EXPECT_EQ(f->Label1.at(4)->text(), QStringLiteral("********"));
    EXPECT_TRUE(f->Command1.at(4)->isEnabled());
    EXPECT_FALSE(main()->MSComm1.PortOpen());
    EXPECT_EQ(panel(1), QStringLiteral("串口：未使用"));
    EXPECT_EQ(watcher.boxes_titled(port_error_title), 1);
}

TEST_F(Tq52eSettingsLine, IdentityWriteWaitsInTheRealWaitWindow)
{
    start_module({QStringLiteral("--tq52e"), QStringLiteral("--setting-mode")});
    start_program();
    script_to_form15(1);
    driver.then(
        QStringLiteral("Form15"), [] { return idle(settings_window()) && settings_window()->isVisible(); },
        [] {
            Settings* f = settings_window();
            f->Text2->setText(QStringLiteral("1"));
            f->Text3->setText(QStringLiteral("234"));
            f->Command1.at(0)->click();
        });
    script_answer(QStringLiteral("模块身份地址设置成功"));
    driver.then(QStringLiteral("back in Form15"), [] { return idle(settings_window()); });
    ASSERT_TRUE(wait_until([&] { return driver.finished(); }, 20000)) << driver.waiting_for().toStdString();
    EXPECT_TRUE(watcher.windows_shown().contains(QStringLiteral("Form10")));
    EXPECT_EQ(form(QStringLiteral("Form10")), nullptr);
    EXPECT_EQ(settings_window()->windowTitle(), QStringLiteral("TQ52E--身份地址设置"));
}
