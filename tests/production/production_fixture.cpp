/*
 * Runs the program against a simulated module over a real serial line. The constructor wires the
 * program to the wall clock, Qt's dialogs and the chosen edition. start_module launches
 * termbench-modsim, reads the pseudo-terminal it prints first and exports it as TERMBENCH_COM1, so
 * it comes before start_program. Each script_ helper queues driver steps, each a condition and an
 * action, for a test to extend. The destructor undoes this in reverse, stopping the driver before
 * the window goes and the wiring is removed.
 */
#include "production_fixture.h"
#include "harness/keys.h"
#include "shell/address_calculator.h"
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

namespace production {

// Without this override, the program's own end would close the test's process; here it only
// records a failure.
void Dialogs::endProgram() { ADD_FAILURE() << "the program ended itself"; }

ProductionTest::ProductionTest(harness::Edition e) : edition(std::move(e))
{
    harness::wire_program(clock, dialogs, edition);
}

ProductionTest::~ProductionTest()
{
    // Stopped first, so no queued step can run against a window being torn down.
    driver.stop();
    window.reset();
    harness::unwire_program();
    if (modsim.state() != QProcess::NotRunning) {
        // A simulator still running is killed, with a bound of five seconds to wait for its exit.
        modsim.kill();
        modsim.waitForFinished(5000);
    }
    qunsetenv("TERMBENCH_COM1");
}

void ProductionTest::start_module(const QStringList& args)
{
    // --trace always comes first, so every write the module makes reaches module_output for
    // module_sent.
    modsim.start(QStringLiteral(MODSIM_PATH), QStringList{QStringLiteral("--trace")} + args);
    ASSERT_TRUE(modsim.waitForStarted(5000));
    // The simulator's first output line must be its pseudo-terminal path; anything else fails the
    // test before the program starts.
    ASSERT_TRUE(modsim.waitForReadyRead(5000));
    const QString device = QString::fromLocal8Bit(modsim.readLine()).trimmed();
    ASSERT_TRUE(device.startsWith(QStringLiteral("/dev/pts/"))) << device.toStdString();
    qputenv("TERMBENCH_COM1", device.toLocal8Bit());
    // Later lines are collected whole and trimmed, one entry each.
    QObject::connect(&modsim, &QProcess::readyReadStandardOutput, &modsim, [this] {
        while (modsim.canReadLine())
            module_output << QString::fromLocal8Bit(modsim.readLine()).trimmed();
    });
}

// Each command ends with a newline.
void ProductionTest::command(const QString& line) { modsim.write((line + QLatin1Char('\n')).toLocal8Bit()); }

bool ProductionTest::module_sent(const QString& hex) const
{
    // QStringList::contains matches whole entries, so module_sent("D7FD01") is true only for a
    // line exactly "sent D7FD01", not for one with more bytes after.
    return module_output.contains(QStringLiteral("sent ") + hex);
}

void ProductionTest::start_program()
{
    window = std::make_unique<shell::MainWindow>(serial, QStringList{db.path()}, edition.main_window());
    window->show();
}

QString ProductionTest::panel(int i) const { return window->StatusBar1->panel(i); }

void ProductionTest::script_open_dialog(shell::ModelLabel* shell::WelcomePage::*label, const QString& dialog,
                                        std::function<void()> act)
{
    driver.then(
        QStringLiteral("the welcome page"), [] { return form(QStringLiteral("Form3")) != nullptr; },
        [label] { QTest::mouseClick(form<shell::WelcomePage>(QStringLiteral("Form3"))->*label, Qt::LeftButton); });
    driver.then(
        dialog + QStringLiteral(", active"),
        [dialog] {
            auto* f = form(dialog);
            return f && f->isVisible() && f->isActiveWindow();
        },
        std::move(act));
}

void ProductionTest::script_connect(QRadioButton* legacy_connect::Tq52Dialog::*task)
{
    script_open_dialog(&shell::WelcomePage::Label1, QStringLiteral("Form5"), [task] {
        auto* f = form<legacy_connect::Tq52Dialog>(QStringLiteral("Form5"));
        (f->*task)->setChecked(true);
        // Command1[0] is the dialog's 确认; the notice it brings up is answered by the next queued
        // step.
        f->Command1[0]->click();
    });
    script_answer(QStringLiteral("请确认您的模块信号指示灯"));
}

void ProductionTest::script_open_tq53(QRadioButton* legacy_connect::Tq53Dialog::*task)
{
    script_open_dialog(&shell::WelcomePage::Label2, QStringLiteral("Form4"), [task] {
        auto* f = form<legacy_connect::Tq53Dialog>(QStringLiteral("Form4"));
        (f->*task)->click();
        f->Command1->click();
    });
    // The step has no action: it only holds the script until Form2 exists and no box is over it.
    driver.then(QStringLiteral("the test window"),
                [] { return form(QStringLiteral("Form2")) && !QApplication::activeModalWidget(); });
}

void ProductionTest::script_answer(const QString& words, QMessageBox::StandardButton button)
{
    driver.then(
        QStringLiteral("the box ") + words, [words] { return open_box(words) != nullptr; },
        [words, button] {
            // The box is looked up again; if it has gone between the check and the action, nothing
            // is pressed.
            if (QMessageBox* box = open_box(words))
                press(box, button);
        });
}

bool ProductionTest::window_given_back(const QString& window, const std::function<QWidget*()>& control)
{
    return wait_until([&] {
        platform::Form* f = form(window);
        // The calculator Form9 must be gone, and the window's MDI subwindow active with the
        // control focused.
        return driver.finished() && !form(QStringLiteral("Form9")) && f && QApplication::focusWidget() == control() &&
               main()->workspace()->activeSubWindow() == f->parentWidget();
    });
}

void ProductionTest::script_calculator_over(const QString& window, std::function<QWidget*()> control, Qt::Key round)
{
    driver.then(
        window + QStringLiteral(", active"),
        [this, window] {
            auto* f = form(window);
            return f && f->isVisible() && main()->isActiveWindow() && !QApplication::activeModalWidget();
        },
        [this, control, round] {
            control()->setFocus(Qt::TabFocusReason);
            // With a round key, the first press leaves the control; up to 200 more presses follow
            // until the focus comes back, and the step fails if it never does.
            if (round != Qt::Key_unknown) {
                harness::press_key(round);
                for (int i = 0; i < 200 && QApplication::focusWidget() != control(); ++i)
                    harness::press_key(round);
                ASSERT_EQ(QApplication::focusWidget(), control());
            }
            main()->calc_address->trigger();
        });
    driver.then(
        QStringLiteral("the calculator, active"),
        [this] {
            platform::Form* calculator = form(QStringLiteral("Form9"));
            return calculator && main()->workspace()->activeSubWindow() == calculator->parentWidget();
        },
        [] {
            auto* calculator = form<shell::AddressCalculator>(QStringLiteral("Form9"));
            // Fails the step if Tab never reaches the calculator's 退出 button.
            ASSERT_TRUE(harness::tab_to(calculator->Command1[shell::AddressCalculator::exit_button]));
            harness::press_key(Qt::Key_Space);
        });
}

} // namespace production
