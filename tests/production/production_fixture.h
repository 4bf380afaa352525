#pragma once
// The program on its production back ends: the wall clock, QSerialPort over a
// pseudo-terminal with termbench-modsim at the far end, Qt's own message boxes
// and nested loops. Windows are made active as they show, as on a desktop. A
// test scripts the user's steps with the driver and waits, on the wall clock
// and with a bound, until the program has done what it should.
#include "driver.h"
#include "harness/program.h"
#include "window_watcher.h"
#include "legacy_connect/tq52_dialog.h"
#include "legacy_connect/tq53_dialog.h"
#include "shell/welcome_page.h"
#include "shell/main_window.h"
#include "platform/dialogs.h"
#include "platform/qt_serial_backend.h"
#include "platform/real_clock.h"
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace production {

// Qt's boxes and modal windows; the end of the program fails the test
// instead of ending the test's process.
class Dialogs : public platform::QtDialogBackend {
public:
    void endProgram() override;
};

class ProductionTest : public ::testing::Test {
protected:
    explicit ProductionTest(harness::Edition edition = harness::termbench_edition());
    ~ProductionTest() override;

    // Starts termbench-modsim with these arguments (every write it makes is
    // traced) and names its line COM1.
    void start_module(const QStringList& args = {});
    // A command on the simulator's standard input.
    void command(const QString& line);
    // Whether the simulator has written these bytes (hex, upper case).
    bool module_sent(const QString& hex) const;

    // Shows the main window, as the program's main does.
    void start_program();
    // Script: the welcome page's model label opens the work-mode dialog of
    // that name modal; once it shows as the active window, act runs.
    void script_open_dialog(shell::ModelLabel* shell::WelcomePage::*label, const QString& dialog,
                            std::function<void()> act);
    // Script: the welcome page's TQ52 entry opens the TQ52 dialog modal; the
    // task is chosen, 确认 pressed and the notice answered.
    void script_connect(QRadioButton* legacy_connect::Tq52Dialog::*task);
    // Script: the welcome page's TQ53 entry opens the TQ53 dialog modal; the
    // task is chosen and "确定" pressed, which opens the test window Form2.
    void script_open_tq53(QRadioButton* legacy_connect::Tq53Dialog::*task);
    // Script: once the window shows, active, with no box over it, the control
    // takes the focus (and, with a round key, Tab or Shift+Tab, the user
    // walks once round the window back to it) and the tool menu opens the
    // calculator over it; once that is the active window, Tab to its 退出
    // and Space.
    void script_calculator_over(const QString& window, std::function<QWidget*()> control,
                                Qt::Key round = Qt::Key_unknown);
    // Whether the calculator has gone and the window is the active one again
    // with the control focused, within the wait's bound.
    bool window_given_back(const QString& window, const std::function<QWidget*()>& control);
    // Script: once the box with these words shows, its button is pressed.
    void script_answer(const QString& words, QMessageBox::StandardButton button = QMessageBox::Ok);

    shell::MainWindow* main() const { return window.get(); }
    template <class T = platform::Form> static T* form(const QString& name) { return platform::findForm<T>(name); }
    QString panel(int i) const;

    platform::RealClock clock;
    Dialogs dialogs;
    platform::QtSerialBackend serial;
    QProcess modsim;
    QStringList module_output;
    QTemporaryDir db;
    WindowWatcher watcher;
    Driver driver;
    harness::Edition edition;
    std::unique_ptr<shell::MainWindow> window;
};

} // namespace production
