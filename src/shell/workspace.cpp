#include "workspace.h"
#include "platform/form.h"
#include <QApplication>
#include <QFocusEvent>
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

// Tells of each widget that takes the focus, and how, as it takes it.
class FocusIns : public QObject {
public:
    explicit FocusIns(std::function<void(QObject*, Qt::FocusReason)> taken) : taken_(std::move(taken)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            taken_(watched, static_cast<QFocusEvent*>(event)->reason());
        return false;
    }

private:
    std::function<void(QObject*, Qt::FocusReason)> taken_;
};

} // namespace

Workspace::Workspace(QWidget* parent) : QMdiArea(parent)
{
    connect(this, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* frame) {
        if (frame)
            giveFocus(frame);
    });
    focus_ins_ = std::make_unique<FocusIns>([this](QObject* w, Qt::FocusReason reason) { focusIn(w, reason); });
    qApp->installEventFilter(focus_ins_.get());
}

Workspace::~Workspace()
{
    // The windows going with the workspace move the focus and activation on
    // after this part of it has gone.
    disconnect(this, &QMdiArea::subWindowActivated, this, nullptr);
    focus_ins_.reset();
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
    // The program shows the window: it shows the control with the focus too,
    // where the focus did not move; not the window itself, which holds it
    // while its control is grey.
    if (QWidget* control = form->focusWidget(); control && control != form)
        showControl(control);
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

void Workspace::focusIn(QObject* object, Qt::FocusReason reason)
{
    if (object != QApplication::focusWidget())
        return;
    auto* now = static_cast<QWidget*>(object);
    QMdiSubWindow* frame = frameHolding(now);
    if (!frame)
        return;
    if (now == frame) {
        // A click on the title bar, or on what in the window takes no focus
        // (a caption, a group's frame, a blank spot), gives the focus to the
        // frame itself, which would hand it to a control it kept from an
        // earlier departure. It goes on to the control the user was last on
        // at once, before the frame acts on it. Tab that reaches the frame
        // moves on to the next control by itself.
        if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason)
            giveFocus(frame, reason);
        return;
    }
    // The window itself holds the focus while its control is greyed.
    if (now == frame->widget())
        return;
    // A window that has gone took its controls along.
    left_.removeIf([](const auto& entry) { return entry.value().isNull(); });
    left_.insert(frame, now);
    // A press or click leaves the workspace where it is, so that what lies
    // under the pointer stays there.
    if (reason != Qt::MouseFocusReason)
        showControl(now);
}

QMdiSubWindow* Workspace::frameHolding(const QWidget* w) const
{
    for (; w; w = w->parentWidget())
        if (auto* frame = qobject_cast<QMdiSubWindow*>(const_cast<QWidget*>(w)); frame && frame->mdiArea() == this)
            return frame;
    return nullptr;
}

void Workspace::giveFocus(QMdiSubWindow* frame, Qt::FocusReason reason)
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
        control->setFocus(reason);
    }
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
