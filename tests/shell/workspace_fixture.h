#pragma once
// The steps the workspace's tests share: a window shown as the active one, a
// walk by Tab round it.
#include "harness/keys.h"
#include "harness/program.h"
#include "platform/form.h"
#include "shell/main_window.h"
#include "shell/windows.h"
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

// With the port open and the main window active, shows the window at its
// opener's size and makes it the active one; returns its frame.
inline QMdiSubWindow* show_active(shell::MainWindow* main, const char* name, int height, int width)
{
    main->MSComm1.setPortOpen(true);
    main->activateWindow();
    QApplication::setActiveWindow(main);
    platform::Form* window = shell::show_child(QLatin1String(name), 0, 0, height, width);
    auto* frame = window ? qobject_cast<QMdiSubWindow*>(window->parentWidget()) : nullptr;
    if (frame)
        main->workspace()->setActiveSubWindow(frame);
    harness::settle();
    return frame;
}

// The frame of the loaded window of that name, or nullptr.
inline QMdiSubWindow* frame_of(const QString& name)
{
    platform::Form* f = platform::findForm(name);
    return f ? qobject_cast<QMdiSubWindow*>(f->parentWidget()) : nullptr;
}

// Presses the key until the control has the focus again.
inline void walk_round(QWidget* control, Qt::Key key)
{
    harness::press_key(key);
    for (int i = 0; i < 200 && QApplication::focusWidget() != control; ++i)
        harness::press_key(key);
}

// A test of one row's window: the window shown as the active one over the
// welcome page, and the control in it that the user works in.
template <class Row> class ShownWindowTest : public harness::ProgramTest, public ::testing::WithParamInterface<Row> {
protected:
    ShownWindowTest() : ProgramTest(this->GetParam().edition()) {}

    void show_row_window()
    {
        const Row& r = this->GetParam();
        start_to_welcome();
        frame = show_active(main(), r.window, r.height, r.width);
        ASSERT_NE(frame, nullptr);
        control = frame->widget()->findChild<QWidget*>(QLatin1String(r.control));
        ASSERT_NE(control, nullptr);
    }

    QMdiSubWindow* frame = nullptr;
    QWidget* control = nullptr;
};
