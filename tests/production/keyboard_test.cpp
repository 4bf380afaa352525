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

namespace {

preamble_connect::PreambleModeDialog* form14()
{
    return platform::findForm<preamble_connect::PreambleModeDialog>(QStringLiteral("Form14"));
}

} // namespace

// Form14 by keyboard, a real modal window over a simulated TQ52E.
class Form14Road : public KeyboardRoad {
protected:
    // Script: Tab to 连接 and Space, the notice answered; once the handshake
    // has chosen the task and the dialog is active again, act runs.
    void script_connect_by_keyboard(preamble_connect::OptionButton* preamble_connect::PreambleModeDialog::*task,
                                    const QString& chosen, std::function<void()> act)
    {
        script_open_dialog(&shell::WelcomePage::Label6, QStringLiteral("Form14"), [] {
            ASSERT_TRUE(harness::tab_to(form14()->Command1[0]));
            press_key(Qt::Key_Space);
        });
        script_answer(QStringLiteral("请确认您的模块信号指示灯"));
        driver.then(
            chosen + QStringLiteral(" chosen, the dialog active"),
            [task] {
                return form14() && (form14()->*task)->isChecked() && form14()->Command1[2]->isEnabled() &&
                       form14()->isActiveWindow() && !qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            },
            std::move(act));
    }
};

// Once the handshake has chosen the communication task, Tab from it reaches
// 进入 (which stands between 连接 and 取消) and Space opens the task's window.
TEST_F(Form14Road, TabFromTheChosenTaskReachesEnter)
{
    start_module({QStringLiteral("--tq52e")});
    start_program();
    QString after_task;
    script_connect_by_keyboard(&preamble_connect::PreambleModeDialog::Option2, QStringLiteral("the communication task"),
                               [&after_task] {
                                   form14()->Option2->setFocus(Qt::TabFocusReason);
                                   press_key(Qt::Key_Tab);
                                   after_task = QApplication::focusWidget()->objectName();
                                   press_key(Qt::Key_Space);
                               });
    ASSERT_TRUE(wait_until([&] { return driver.finished() && form(QStringLiteral("Form16")); }))
        << driver.waiting_for().toStdString();
    EXPECT_EQ(after_task, QStringLiteral("Command1(2)"));
}

// A module in setting mode: the handshake chooses the identity-address task,
// and Tab from 取消 and Shift+Tab from 进入 both land on it, not on another
// task; Tab then reaches 进入, whose Space opens the settings window. Another
// usable task has had the focus before each key, as when the user looked at
// it with the arrows, so that Qt's own memory of the group's Tab stop points
// away from the chosen one.
TEST_F(Form14Road, TabIntoTheTasksLandsOnTheChosenOne)
{
    start_module({QStringLiteral("--tq52e"), QStringLiteral("--setting-mode")});
    start_program();
    QStringList landed;
    script_connect_by_keyboard(&preamble_connect::PreambleModeDialog::Option1,
                               QStringLiteral("the identity-address task"), [&landed] {
                                   QWidget* other = nullptr;
                                   for (QWidget* o : form14()->options())
                                       if (o != form14()->Option1 && o->isEnabled())
                                           other = o;
                                   ASSERT_NE(other, nullptr);
                                   other->setFocus(Qt::TabFocusReason);
                                   ASSERT_EQ(QApplication::focusWidget(), other);
                                   form14()->Command1[1]->setFocus(Qt::TabFocusReason);
                                   press_key(Qt::Key_Tab);
                                   landed << QApplication::focusWidget()->objectName();
                                   other->setFocus(Qt::TabFocusReason);
                                   form14()->Command1[2]->setFocus(Qt::TabFocusReason);
                                   press_key(Qt::Key_Backtab);
                                   landed << QApplication::focusWidget()->objectName();
                                   ASSERT_TRUE(harness::tab_to(form14()->Command1[2]));
                                   press_key(Qt::Key_Space);
                               });
    ASSERT_TRUE(wait_until([&] { return driver.finished() && form(QStringLiteral("Form15")); }))
        << driver.waiting_for().toStdString();
    EXPECT_EQ(landed, (QStringList{QStringLiteral("Option1"), QStringLiteral("Option1")}));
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
