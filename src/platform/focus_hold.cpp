#include "platform/focus_hold.h"
#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace platform {

FocusHold::FocusHold(QWidget* window) : QObject(window), window_(window) {}

bool FocusHold::hold(QWidget* control)
{
    if (!control || control->isEnabled() || !window_->isAncestorOf(control))
        return false;
    release();
    control_ = control;
    control->installEventFilter(this);
    window_->setFocus(Qt::OtherFocusReason);
    // Another control of the window that takes the focus keeps it.
    focus_changes_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && now != window_ && window_->isAncestorOf(now))
            release();
    });
    return true;
}

bool FocusHold::eventFilter(QObject* watched, QEvent* event)
{
    // A parent given back makes the control usable too; the control hears of
    // it all the same.
    if (watched == control_ && event->type() == QEvent::EnabledChange && control_->isEnabled()) {
        QWidget* control = control_;
        release();
        // The focus is still on the window: neither the user nor another
        // window has taken it meanwhile.
        if (window_->window()->focusWidget() == window_)
            control->setFocus(Qt::OtherFocusReason);
    }
    return false;
}

void FocusHold::release()
{
    disconnect(focus_changes_);
    if (control_)
        control_->removeEventFilter(this);
    control_ = nullptr;
}

} // namespace platform
