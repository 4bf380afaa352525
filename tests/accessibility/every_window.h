#pragma once
// Every registered window loaded on its own as its opener leaves the shared
// values, for checks that go through all of them; and the first such check:
// every control of the program as an edition wires it has a name
// (unnamed_controls.h), in the main window, every registered window and the
// address calculator that the tool menu opens.
#include "unnamed_controls.h"
#include "harness/program.h"
#include "harness/virtual_clock.h"
#include "shell/windows.h"
#include <QAction>
#include <QApplication>
#include <functional>

namespace accessibility {

using WindowCheck = std::function<void(const QString&, platform::Form*)>;

// Loads each of the windows as its opener leaves the shared values (the
// count-down's text, the settings windows for the other parameters, the
// communication windows in the work mode that shows all their controls, Form2
// on its settings tab), then what also_as_opened sets; shows it and makes it
// the active window, runs check on it, and unloads it.
inline void for_each_window(const QStringList& names, const WindowCheck& check,
                            const std::function<void()>& also_as_opened = {})
{
    for (const QString& name : names) {
        shell::shared.dialog_text = QStringLiteral("模块工作方式不对，请重新启动模块");
        shell::shared.want_other_params = true;
        shell::shared.receive_mode = 4;
        shell::shared.tq53_work_mode = 1;
        if (also_as_opened)
            also_as_opened();
        platform::Form* f = shell::load_window(name);
        ASSERT_NE(f, nullptr) << name.toStdString();
        f->show();
        f->activateWindow();
        QApplication::setActiveWindow(f);
        check(name, f);
        f->unload();
        harness::settle();
    }
}

// The same for every window the edition registers, by name.
inline void for_every_window(const WindowCheck& check, const std::function<void()>& also_as_opened = {})
{
    QStringList windows = shell::registered_windows();
    windows.sort();
    ASSERT_FALSE(windows.isEmpty());
    for_each_window(windows, check, also_as_opened);
}

// The same for the main window, every window the edition registers and the
// address calculator that the tool menu opens.
inline void for_main_and_every_window(shell::MainWindow* main,
                                      const std::function<void(const QString&, QWidget*)>& check,
                                      const std::function<void()>& also_as_opened = {})
{
    check(QStringLiteral("main"), main);
    for_every_window([&](const QString& name, platform::Form* f) { check(name, f); }, also_as_opened);
    main->calc_address->trigger();
    platform::Form* calculator = platform::findForm(QStringLiteral("Form9"));
    ASSERT_NE(calculator, nullptr);
    check(QStringLiteral("Form9"), calculator);
}

inline void expect_every_control_named(shell::MainWindow* main, const std::function<void()>& also_as_opened = {})
{
    QStringList unnamed;
    for_main_and_every_window(
        main, [&](const QString&, QWidget* w) { unnamed += unnamed_controls(w); }, also_as_opened);
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.size() << " controls without a name:\n"
                                   << unnamed.join(QLatin1Char('\n')).toStdString();
}

} // namespace accessibility
