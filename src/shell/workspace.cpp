#include "workspace.h"
#include "platform/form.h"
#include <QApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QScrollBar>
#include <algorithm>

namespace shell {

namespace {

// Whether the control may take the focus back: it lives, still stands in the
// window, is shown and enabled.
bool can_take_focus(const QWidget* control, const QWidget* window)
{
    return control && window->isAncestorOf(control) && control->isVisibleTo(window) && control->isEnabled() &&
           control->focusPolicy() != Qt::NoFocus;
}

// The first of the window's controls that Tab reaches.
QWidget* first_tab_stop(QWidget* window)
{
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && can_take_focus(w, window))
            return w;
    return nullptr;
}

// How far to scroll along one axis so that the stretch from start of the
// given length shows whole in room (its start when it is longer than room).
int scroll_to_show(int start, int length, int room)
{
    if (start < 0 || length > room)
        return start;
    return std::max(0, start + length - room);
}

} // namespace

Workspace::Workspace(QWidget* parent) : QMdiArea(parent)
{
    focus_changes_ =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { focusChanged(now); });
    connect(this, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* frame) {
        if (frame)
            giveFocus(frame);
    });
}

Workspace::~Workspace()
{
    // The windows going with the workspace move the focus and activation on
    // after this part of it has gone.
    disconnect(focus_changes_);
    disconnect(this, &QMdiArea::subWindowActivated, this, nullptr);
}

void Workspace::present(QWidget* form, const std::function<void()>& place)
{
    QMdiSubWindow* frame = frameHolding(form);
    if (!frame)
        frame = add(form);
    else if (frame->isMinimized())
        frame->showNormal();
    if (place)
        place();
    frame->raise();
    setActiveSubWindow(frame);
    // Again once the frame is active: while a modal window is still over the
    // main window, the frame's own activation moves the focus on as Tab
    // does when Tab last brought the focus to the frame itself.
    giveFocus(frame);
}

QMdiSubWindow* Workspace::add(QWidget* form)
{
    auto* f = qobject_cast<platform::Form*>(form);
    QMdiSubWindow* frame = addSubWindow(form);
    if (f && !f->controlBox()) {
        frame->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    } else {
        // A close box comes with the system menu's icon; the program has
        // none, so it stays blank, as the title bars of the other windows
        // show no icon.
        QPixmap blank(16, 16);
        blank.fill(Qt::transparent);
        frame->setWindowIcon(QIcon(blank));
    }
    form->show();
    return frame;
}

void Workspace::showWhole(QWidget* form)
{
    QMdiSubWindow* frame = frameHolding(form);
    if (!frame)
        return;
    const QSize room = viewport()->size();
    QRect r = frame->geometry();
    r.moveLeft(qBound(0, r.left(), qMax(0, room.width() - r.width())));
    r.moveTop(qBound(0, r.top(), qMax(0, room.height() - r.height())));
    frame->move(r.topLeft());
}

void Workspace::keyPressEvent(QKeyEvent* event) { event->ignore(); }

QMdiSubWindow* Workspace::frameHolding(const QWidget* w) const
{
    for (; w; w = w->parentWidget())
        if (auto* frame = qobject_cast<QMdiSubWindow*>(const_cast<QWidget*>(w)); frame && frame->mdiArea() == this)
            return frame;
    return nullptr;
}

void Workspace::focusChanged(QWidget* now)
{
    QMdiSubWindow* frame = frameHolding(now);
    // The frame itself takes the focus on its way to a control; the window
    // itself holds it while its control is greyed.
    if (!frame || now == frame || now == frame->widget())
        return;
    // A window that has gone took its controls along.
    left_.removeIf([](const auto& entry) { return entry.value().isNull(); });
    left_.insert(frame, now);
    showControl(now);
}

void Workspace::giveFocus(QMdiSubWindow* frame)
{
    QWidget* window = frame->widget();
    if (!window)
        return;
    QWidget* control = QApplication::focusWidget();
    // A click or the program put the focus in the window as it became
    // active: it stays there.
    if (!control || control == frame || !frame->isAncestorOf(control)) {
        control = left_.value(frame);
        // A control left greyed gets the focus back once it is usable.
        if (auto* form = qobject_cast<platform::Form*>(window); form && form->holdFocus(control))
            return;
        if (!can_take_focus(control, window))
            control = first_tab_stop(window);
        if (!control)
            return;
        control->setFocus(Qt::ActiveWindowFocusReason);
    }
    if (control != window)
        showControl(control);
}

void Workspace::showControl(QWidget* control)
{
    // The part of the control that the widgets holding it let show, in the
    // viewport's coordinates.
    QRect shown = control->rect();
    for (const QWidget* w = control; w != viewport(); w = w->parentWidget()) {
        if (!w->parentWidget())
            return;
        shown = (shown & w->rect()).translated(w->pos());
    }
    if (shown.isEmpty())
        return;
    const QSize room = viewport()->size();
    if (const int dx = scroll_to_show(shown.left(), shown.width(), room.width()))
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + dx);
    if (const int dy = scroll_to_show(shown.top(), shown.height(), room.height()))
        verticalScrollBar()->setValue(verticalScrollBar()->value() + dy);
}

} // namespace shell
