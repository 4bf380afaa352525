#include "workspace.h"
#include "platform/form.h"
#include <QApplication>
#include <QFocusEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionTitleBar>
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

constexpr Qt::WindowStates shape_states = Qt::WindowMinimized | Qt::WindowMaximized;

} // namespace

// Tells the workspace of each widget that takes the focus, and how, as it
// takes it; of each key event, before it is handled; of each window whose
// state (minimised, maximised, normal) is about to change; and of each
// double-click, which it may take.
class Workspace::Watch : public QObject {
public:
    explicit Watch(Workspace* workspace) : workspace_(workspace) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::FocusIn:
            workspace_->focusIn(watched, static_cast<QFocusEvent*>(event)->reason());
            break;
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            workspace_->heard(static_cast<QKeyEvent*>(event));
            break;
        case QEvent::WindowStateChange:
            // Qt's own bookkeeping of the active state comes as overrides.
            if (!static_cast<QWindowStateChangeEvent*>(event)->isOverride())
                workspace_->stateChanging(workspace_->ownFrame(watched));
            break;
        case QEvent::MouseButtonDblClick:
            return workspace_->doubleClicked(watched, static_cast<QMouseEvent*>(event));
        default:
            break;
        }
        return false;
    }

private:
    Workspace* const workspace_;
};

Workspace::Workspace(QWidget* parent) : QMdiArea(parent)
{
    connect(this, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* frame) {
        if (!frame)
            return;
        // Ctrl+Tab brings a minimised window back as the 窗口 menu does, once
        // the frame and the workspace are done with its activation.
        if (ctrl_tabbing_ && frame->isMinimized())
            QMetaObject::invokeMethod(frame, &QMdiSubWindow::showNormal, Qt::QueuedConnection);
        // A click or the program put the focus in the window as it became
        // active: it stays there.
        if (!focusInWindow(frame))
            giveFocus(frame);
    });
    connect(qApp, &QApplication::focusChanged, this, [this] { clickFocusOnlyElsewhere(); });
    watch_ = std::make_unique<Watch>(this);
    qApp->installEventFilter(watch_.get());
}

Workspace::~Workspace()
{
    // The windows going with the workspace move the focus and activation on
    // after this part of it has gone.
    disconnect(this, &QMdiArea::subWindowActivated, this, nullptr);
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    watch_.reset();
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
    if (!focusInWindow(frame))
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
    connect(frame, &QMdiSubWindow::windowStateChanged, this,
            [this, frame](Qt::WindowStates was, Qt::WindowStates is) { stateChanged(frame, was, is); });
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

void Workspace::heard(const QKeyEvent* key)
{
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    if (key->type() == QEvent::KeyPress && tab && (key->modifiers() & Qt::ControlModifier))
        ctrl_tabbing_ = true;
    // The round ends as Ctrl is let go, once the workspace has made the
    // window it reached active.
    const bool round_ends = key->type() == QEvent::KeyRelease && key->key() == Qt::Key_Control;
    if (keying_ && !round_ends)
        return;
    keying_ = true;
    QMetaObject::invokeMethod(
        this,
        [this, round_ends] {
            keying_ = false;
            if (round_ends)
                ctrl_tabbing_ = false;
        },
        Qt::QueuedConnection);
}

void Workspace::focusIn(QObject* object, Qt::FocusReason reason)
{
    if (object != QApplication::focusWidget())
        return;
    auto* now = static_cast<QWidget*>(object);
    QMdiSubWindow* frame = frameHolding(now);
    // While a window is minimised, maximised or restored, Qt hands its focus
    // about as it hides and shows the window; the workspace puts it where the
    // user left it once the window has its new state.
    if (!frame || frame == changing_)
        return;
    // A minimised window's frame holds its focus itself (giveFocus).
    if (frame->isMinimized())
        return;
    if (now == frame) {
        // A click on the title bar, or on what in the window takes no focus
        // (a caption, a group's frame, a blank spot), of a window that does
        // not hold the focus gives the focus to the frame itself, which would
        // hand it to a control it kept from an earlier departure. It goes on
        // to the control the user was last on at once, before the frame acts
        // on it. Tab that reaches the frame moves on to the next control by
        // itself.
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
    // Only a key moves the view: what lies under the pointer stays there, and
    // so does what the user was looking at when the program or the desktop
    // moved the focus.
    if (keying_)
        showControl(now);
}

bool Workspace::doubleClicked(QObject* object, const QMouseEvent* click)
{
    QMdiSubWindow* frame = ownFrame(object);
    if (!frame || !frame->isMinimized() || click->button() != Qt::LeftButton)
        return false;
    // The buttons of the bar keep their own double-click.
    QStyleOptionTitleBar bar;
    bar.initFrom(frame);
    bar.titleBarFlags = frame->windowFlags();
    bar.titleBarState = frame->windowState();
    const QStyle::SubControl under =
        frame->style()->hitTestComplexControl(QStyle::CC_TitleBar, &bar, click->position().toPoint(), frame);
    if (under != QStyle::SC_TitleBarLabel && under != QStyle::SC_None)
        return false;
    frame->showNormal();
    return true;
}

void Workspace::stateChanging(QMdiSubWindow* frame)
{
    if (!frame)
        return;
    changing_ = frame;
    // A change that Qt makes for its own sake (under a new style) ends
    // untold.
    QMetaObject::invokeMethod(
        this,
        [this, frame] {
            if (changing_ == frame)
                changing_ = nullptr;
        },
        Qt::QueuedConnection);
}

void Workspace::stateChanged(QMdiSubWindow* frame, Qt::WindowStates was, Qt::WindowStates is)
{
    if ((was & shape_states) == (is & shape_states))
        return;
    if (changing_ == frame)
        changing_ = nullptr;
    if (frame == activeSubWindow())
        giveFocus(frame);
}

QMdiSubWindow* Workspace::frameHolding(const QWidget* w) const
{
    for (; w; w = w->parentWidget())
        if (QMdiSubWindow* frame = ownFrame(const_cast<QWidget*>(w)))
            return frame;
    return nullptr;
}

QMdiSubWindow* Workspace::ownFrame(QObject* object) const
{
    auto* frame = qobject_cast<QMdiSubWindow*>(object);
    return frame && frame->mdiArea() == this ? frame : nullptr;
}

bool Workspace::focusInWindow(const QMdiSubWindow* frame)
{
    const QWidget* focus = QApplication::focusWidget();
    return focus && focus != frame && frame->isAncestorOf(focus);
}

void Workspace::giveFocus(QMdiSubWindow* frame, Qt::FocusReason reason)
{
    QWidget* window = frame->widget();
    if (!window)
        return;
    if (frame->isMinimized()) {
        frame->setFocus(reason);
        return;
    }
    QWidget* control = left_.value(frame);
    // A control left greyed gets the focus back once it is usable.
    if (auto* form = qobject_cast<platform::Form*>(window); form && form->holdFocus(control))
        return;
    if (!can_take_focus(control, window))
        control = first_tab_stop(window);
    if (control)
        control->setFocus(reason);
}

void Workspace::clickFocusOnlyElsewhere()
{
    // The main window's own focus, kept while another application is active.
    const QWidget* focus = window()->focusWidget();
    const auto frames = subWindowList();
    for (QMdiSubWindow* frame : frames) {
        const Qt::FocusPolicy policy =
            focus && (focus == frame || frame->isAncestorOf(focus)) ? Qt::TabFocus : Qt::StrongFocus;
        if (frame->focusPolicy() != policy)
            frame->setFocusPolicy(policy);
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
