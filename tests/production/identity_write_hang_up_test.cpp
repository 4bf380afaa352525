// The identity-address write of the TQ52's settings window when the line
// hangs up on the real port: under the question whether to replace a taken
// address, Yes after the real port-error box says in one box that the port is
// closed, and neither the forced write nor a second wait window follows; and
// the wait window Form10 goes as soon as the line goes under it, without the
// time-out box that would blame the network.
#include "production_fixture.h"
#include "texts.h"
#include "tq52/tq52_settings_window.h"
#include <QApplication>
#include <QElapsedTimer>

using namespace production;

namespace {

const QString taken_question = QStringLiteral("您设置的身份地址已经被占用，要替换它吗？");

tq52::Tq52SettingsWindow* settings_window()
{
    return platform::findForm<tq52::Tq52SettingsWindow>(QStringLiteral("Form1"));
}

class IdentityWriteHangUp : public ProductionTest {
protected:
    // The identity task's settings window on the module; once it is idle the
    // simulator takes module_command, and a moment later the identity 确定 is
    // pressed with the address 01 2F.
    void script_identity_write(const QString& module_command)
    {
        start_module({QStringLiteral("--setting-mode")});
        start_program();
        script_connect(&legacy_connect::Tq52Dialog::Option1);
        script_answer(works);
        driver.then(
            QStringLiteral("the settings window"),
            [] { return settings_window() && settings_window()->isVisible() && !QApplication::activeModalWidget(); },
            [this, module_command] {
                command(module_command);
                commanded_.start();
            });
        driver.then(
            QStringLiteral("the command taken"), [this] { return commanded_.elapsed() >= 300; },
            [] {
                tq52::Tq52SettingsWindow* f = settings_window();
                f->Text2->setText(QStringLiteral("1"));
                f->Text3->setText(QStringLiteral("2F"));
                f->Command1.at(family_common::SettingsControls::identity_button)->click();
            });
    }

    int form10_shown() const { return int(watcher.windows_shown().count(QStringLiteral("Form10"))); }

private:
    QElapsedTimer commanded_;
};

} // namespace

TEST_F(IdentityWriteHangUp, YesToReplaceATakenAddressAfterTheLineWentWritesNothing)
{
    script_identity_write(QStringLiteral("identity-result 08"));
    driver.then(
        QStringLiteral("the question, then the line goes"), [] { return open_box(taken_question) != nullptr; },
        [this] { command(QStringLiteral("hangup")); });
    script_answer(port_error_title);
    driver.then(
        QStringLiteral("Yes once the port has closed"),
        [this] {
            return !main()->MSComm1.PortOpen() && open_box(taken_question) &&
                   QApplication::activeModalWidget() == open_box(taken_question);
        },
        [] { press(open_box(taken_question), QMessageBox::Yes); });
    script_answer(port_closed);
    QElapsedTimer after;
    driver.then(QStringLiteral("a second after the answer"), [&after] {
        if (!after.isValid())
            after.start();
        return after.elapsed() >= 1000;
    });
    ASSERT_TRUE(wait_until([&] { return driver.finished() && !QApplication::activeModalWidget(); }))
        << driver.waiting_for().toStdString();

    EXPECT_EQ(watcher.boxes_saying(taken_question), 1);
    EXPECT_EQ(watcher.boxes_titled(port_error_title), 1);
    EXPECT_EQ(watcher.boxes_saying(port_closed), 1);
    EXPECT_EQ(watcher.boxes().back().text, port_closed);
    EXPECT_EQ(form10_shown(), 1) << "a second wait window opened";
    EXPECT_EQ(form(QStringLiteral("Form10")), nullptr);
    tq52::Tq52SettingsWindow* f = settings_window();
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->Timer3->Enabled());
    EXPECT_TRUE(f->Command1.at(family_common::SettingsControls::identity_button)->isEnabled());
}

TEST_F(IdentityWriteHangUp, WaitWindowGoesWhenTheLineGoesUnderIt)
{
    // The module hears the write and never answers: Form10 waits.
    script_identity_write(QStringLiteral("silent"));
    QElapsedTimer hung;
    driver.then(
        QStringLiteral("the wait window, then the line goes"),
        [] {
            platform::Form* w = form(QStringLiteral("Form10"));
            return w && w->isVisible();
        },
        [this, &hung] {
            hung.start();
            command(QStringLiteral("hangup"));
        });
    script_answer(port_error_title);
    ASSERT_TRUE(wait_until([&] {
        return driver.finished() && !QApplication::activeModalWidget() && !form(QStringLiteral("Form10"));
    })) << driver.waiting_for().toStdString();

    EXPECT_LT(hung.elapsed(), 5000);
    EXPECT_EQ(watcher.boxes_titled(port_error_title), 1);
    EXPECT_EQ(watcher.boxes_titled(QStringLiteral("网络出错！")), 0);
    EXPECT_EQ(watcher.boxes().back().title, port_error_title) << "a box came after the port-error box";
    EXPECT_EQ(form10_shown(), 1);
    ASSERT_NE(settings_window(), nullptr);
    EXPECT_TRUE(settings_window()->Command1.at(family_common::SettingsControls::identity_button)->isEnabled());
}
