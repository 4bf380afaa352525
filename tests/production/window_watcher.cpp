/*
 * Installs itself as an application-wide event filter that watches top-level windows show and
 * hide. On each show it records a message box's title, text and parent, or another window's object
 * name, and pushes the window onto a stack. After every show or hide it uses a zero-delay timer to
 * activate the most recently shown window that is still visible. open_box and press let a test
 * find a visible box by its words and click one of its buttons.
 */
#include "window_watcher.h"
#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <algorithm>

namespace production {

// The filter sees every event of every object while the watcher lives, which is why the destructor
// must remove it.
WindowWatcher::WindowWatcher() { qApp->installEventFilter(this); }

WindowWatcher::~WindowWatcher() { qApp->removeEventFilter(this); }

int WindowWatcher::boxes_titled(const QString& title) const
{
    return int(std::count_if(boxes_.begin(), boxes_.end(), [&](const SeenBox& b) { return b.title == title; }));
}

int WindowWatcher::boxes_saying(const QString& text) const
{
    return int(std::count_if(boxes_.begin(), boxes_.end(), [&](const SeenBox& b) { return b.text == text; }));
}

bool WindowWatcher::eventFilter(QObject* watched, QEvent* event)
{
    auto* w = qobject_cast<QWidget*>(watched);
    // Non-windows and events other than Show and Hide pass straight through; returning false never
    // swallows an event.
    if (!w || !w->isWindow() || (event->type() != QEvent::Show && event->type() != QEvent::Hide))
        return false;
    if (event->type() == QEvent::Show) {
        if (auto* box = qobject_cast<QMessageBox*>(w))
            boxes_.push_back({box->windowTitle(), box->text(), box->parentWidget()});
        else
            windows_ << w->objectName();
        stack_.push_back(w);
    } else {
        // Also drops entries whose widget was destroyed, which QPointer reports as null.
        std::erase_if(stack_, [w](const QPointer<QWidget>& p) { return !p || p == w; });
    }
    // As a window manager does, once the window system has caught up.
    QTimer::singleShot(0, this, [this] { activate_last(); });
    return false;
}

void WindowWatcher::activate_last()
{
    // Searching from the most recently shown window means that hiding the top window reactivates
    // the one shown before it.
    for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) {
        if (*it && (*it)->isVisible()) {
            (*it)->activateWindow();
            return;
        }
    }
}

QMessageBox* open_box(const QString& words)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w);
            box && box->isVisible() && (box->text().contains(words) || box->windowTitle() == words))
            return box;
    return nullptr;
}

void press(QMessageBox* box, QMessageBox::StandardButton button)
{
    if (QAbstractButton* b = box->button(button))
        b->click();
}

} // namespace production
