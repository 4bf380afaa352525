/*
 * Sends keys through QTest to the widget Qt would route them to, and builds on that: focusing a
 * control as Tab would, Ctrl+Tab with Ctrl let go, tabbing until a control has the focus, and
 * walking the focus order of a window. Every helper starts from the application's current focus
 * and active window, so its result depends on what is active when it is called.
 */
#include "keys.h"
#include "virtual_clock.h"
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace harness {

void press_key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget* target = nullptr;
    // An open popup takes the keys before the focused control: its own focused child, else the
    // popup itself.
    if (QWidget* popup = QApplication::activePopupWidget())
        target = popup->focusWidget() ? popup->focusWidget() : popup;
    if (!target)
        target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    if (!target) {
        // Records the failure without ending the test, and sends nothing.
        ADD_FAILURE() << "no window takes keys";
        return;
    }
    QTest::keyClick(target, key, modifiers);
}

void focus_by_tab(QWidget* control)
{
    control->window()->activateWindow();
    // Sets Qt's active window directly as well as asking the window system through activateWindow.
    QApplication::setActiveWindow(control->window());
    control->setFocus(Qt::TabFocusReason);
}

void ctrl_tab()
{
    press_key(Qt::Key_Tab, Qt::ControlModifier);
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    // The workspace switches when Ctrl is released, so the release goes to whatever has the focus
    // after the Tab.
    QTest::keyRelease(target, Qt::Key_Control);
    settle();
}

bool tab_to(QWidget* control)
{
    // More than any window has controls: the focus goes round every window
    // of the workspace.
    for (int i = 0; i < 200 && QApplication::focusWidget() != control; ++i)
        press_key(Qt::Key_Tab);
    // Also false when no widget has the focus after all 200 presses.
    return QApplication::focusWidget() == control;
}

QStringList walk(QWidget* window, Qt::Key key)
{
    QWidget* first = QApplication::focusWidget();
    // The focus must be on some widget: first is dereferenced.
    QStringList reached{first->objectName()};
    // Bounds a cycle that never returns to the first control.
    for (int i = 0; i < 40; ++i) {
        press_key(key);
        QWidget* now = QApplication::focusWidget();
        // Stops on return to the start, loss of focus, or leaving the window; for A, B, C, then A
        // again, the list is A, B, C.
        if (!now || now == first || !window->isAncestorOf(now))
            break;
        reached << now->objectName();
    }
    return reached;
}

} // namespace harness
