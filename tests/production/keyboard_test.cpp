// The way into a test by keyboard alone: on the welcome page Tab moves from
// model label to model label, top to bottom, and Enter on the TQ52 label
// opens the TQ52 dialog, in either edition; in the dialog Tab reaches 确认,
// Enter presses it, and Enter answers the boxes up to the communication
// window; in the settings window the work mode is written by keyboard too.
#include "production_fixture.h"
#include "texts.h"
#include "harness/keys.h"
#include "classic/profile.h"
#include "classic/wiring.h"
#include "legacy_connect/tq52_dialog.h"
#include "preamble_connect/preamble_mode_dialog.h"
#include "shell/welcome_page.h"
#include "tq52_settings/work_mode_keys.h"
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

using namespace production;

namespace {

shell::WelcomePage* page() { return platform::findForm<shell::WelcomePage>(QStringLiteral("Form3")); }

using harness::press_key;

} // namespace

class KeyboardRoad : public ProductionTest {
protected:
    using ProductionTest::ProductionTest;

    // Tab until the TQ52 label has the focus, then Enter. Returns the model
    // labels that had the focus, in order, from the one that had it as the
    // page opened up to the TQ52 label.
    QStringList open_tq52_dialog()
    {
        start_program();
        driver.then(
            QStringLiteral("the welcome page, active"),
            [this] { return page() && page()->isVisible() && main()->isActiveWindow(); },
            [this] {
                auto note_focus = [this] {
                    if (auto* label = qobject_cast<shell::ModelLabel*>(QApplication::focusWidget()))
                        passed_ << label->objectName();
                };
                note_focus();
                for (int i = 0; i < 10 && QApplication::focusWidget() != page()->Label1; ++i) {
                    press_key(Qt::Key_Tab);
                    note_focus();
                }
                press_key(Qt::Key_Return);
            });
        driver.then(
            QStringLiteral("the TQ52 dialog, active"),
            [] {
                auto* f = form(QStringLiteral("Form5"));
                return f && f->isVisible() && f->isActiveWindow();
            },
            [] { form(QStringLiteral("Form5"))->unload(); });
        const bool opened = wait_until([&] { return driver.finished() && !QApplication::activeModalWidget(); });
        EXPECT_TRUE(opened) << driver.waiting_for().toStdString();
        return passed_;
    }

private:
    QStringList passed_;
};

TEST_F(KeyboardRoad, TabAndEnterOpenTheTq52Dialog)
{
    EXPECT_EQ(open_tq52_dialog(), (QStringList{QStringLiteral("Label6"), QStringLiteral("Label1")}));
    EXPECT_TRUE(watcher.windows_shown().contains(QStringLiteral("Form5")));
}

TEST_F(KeyboardRoad, TabAndEnterAloneReachTheCommunicationWindow)
{
    start_module();
    start_program();
    const auto dialog = [] { return form<legacy_connect::Tq52Dialog>(QStringLiteral("Form5")); };
    // The box on top with these words, active.
    auto box_with = [](const QString& words) {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        return box && box->isActiveWindow() && box->text().contains(words);
    };
    driver.then(
        QStringLiteral("the welcome page, active"),
        [this] { return page() && page()->isVisible() && main()->isActiveWindow(); },
        [] {
            for (int i = 0; i < 10 && QApplication::focusWidget() != page()->Label1; ++i)
                press_key(Qt::Key_Tab);
            press_key(Qt::Key_Return);
        });
    driver.then(
        QStringLiteral("the TQ52 dialog, active"), [dialog] { return dialog() && dialog()->isActiveWindow(); },
        [dialog] {
            for (int i = 0; i < 10 && QApplication::focusWidget() != dialog()->Command1[0]; ++i)
                press_key(Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), dialog()->Command1[0]);
            press_key(Qt::Key_Return);
        });
    driver.then(
        QStringLiteral("the notice before the handshake"), [box_with] { return box_with(QStringLiteral("请确认")); },
        [] { press_key(Qt::Key_Return); });
    driver.then(
        QStringLiteral("the module found"), [box_with] { return box_with(works); }, [] { press_key(Qt::Key_Return); });
    ASSERT_TRUE(wait_until([&] {
        return driver.finished() && form(QStringLiteral("Form8")) && !QApplication::activeModalWidget();
    })) << driver.waiting_for().toStdString();
    EXPECT_TRUE(main()->MSComm1.PortOpen());
}

// Form1's work-mode write by keyboard alone, its lists opening as real popup
// windows: Tab to a list, Alt+Down or F4, Down, Enter; Tab to 确定, Enter.
// The module acknowledges both settings.
TEST_F(KeyboardRoad, WorkModeWriteByKeyboardAlone)
{
    start_module({QStringLiteral("--setting-mode")});
    start_program();
    script_connect(&legacy_connect::Tq52Dialog::Option3);
    script_answer(works);
    driver.then(
        QStringLiteral("Form1, active"),
        [this] {
            auto* f = form(QStringLiteral("Form1"));
            return f && f->isVisible() && main()->isActiveWindow() && !QApplication::activeModalWidget();
        },
        [] { work_mode_keys::write_active_format(form<tq52::Tq52SettingsWindow>(QStringLiteral("Form1"))); });
    ASSERT_TRUE(wait_until([&] {
        return driver.finished() && module_sent(QStringLiteral("D7F80080")) && module_sent(QStringLiteral("D7F90080"));
    })) << driver.waiting_for().toStdString();
    EXPECT_TRUE(main()->MSComm1.PortOpen());
}

// The power-saving modules' dialog by keyboard, a real modal window over a
// simulated TQ52E: Tab to 连接 and Space, Enter to the notice; once the
// handshake has chosen the communication task, Tab from it reaches 进入 (which
// stands between 连接 and 取消) and Space opens the task's window.
TEST_F(KeyboardRoad, Form14TabFromTheChosenTaskReachesEnter)
{
    start_module({QStringLiteral("--tq52e")});
    start_program();
    const auto dialog = [] { return form<preamble_connect::PreambleModeDialog>(QStringLiteral("Form14")); };
    script_open_dialog(&shell::WelcomePage::Label6, QStringLiteral("Form14"), [dialog] {
        ASSERT_TRUE(harness::tab_to(dialog()->Command1[0]));
        press_key(Qt::Key_Space);
    });
    script_answer(QStringLiteral("请确认您的模块信号指示灯"));
    QString after_task;
    driver.then(
        QStringLiteral("the communication task chosen, the dialog active"),
        [dialog] {
            return dialog() && dialog()->Option2->isChecked() && dialog()->Command1[2]->isEnabled() &&
                   dialog()->isActiveWindow() && !qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        },
        [dialog, &after_task] {
            dialog()->Option2->setFocus(Qt::TabFocusReason);
            press_key(Qt::Key_Tab);
            after_task = QApplication::focusWidget()->objectName();
            press_key(Qt::Key_Space);
        });
    ASSERT_TRUE(wait_until([&] { return driver.finished() && form(QStringLiteral("Form16")); }))
        << driver.waiting_for().toStdString();
    EXPECT_EQ(after_task, QStringLiteral("Command1(2)"));
}

class ClassicKeyboardRoad : public KeyboardRoad {
protected:
    ClassicKeyboardRoad() : KeyboardRoad(harness::Edition{classic::wire, classic::main_window}) {}
};

TEST_F(ClassicKeyboardRoad, TabAndEnterOpenTheTq52Dialog)
{
    EXPECT_EQ(open_tq52_dialog(), QStringList{QStringLiteral("Label1")});
    EXPECT_TRUE(watcher.windows_shown().contains(QStringLiteral("Form5")));
}
