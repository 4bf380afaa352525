#pragma once
// The main window's workspace, which holds the child windows. A window that
// is shown comes to the front as the active one.
//
// One rule says where the focus goes and when the view follows it:
// - A window's focus is on the control the user left in it. The window gets
//   it back whenever it becomes active again, whichever way, and whenever it
//   comes back from a minimised or maximised state; a click in it off the
//   controls (a caption, a group's frame, a blank spot, the title bar) moves
//   nothing, and in an inactive window gives it back on that control.
// - A minimised window's frame holds its focus: none of its hidden controls
//   has it, so a key reaches none of them. A double-click on its bar,
//   Ctrl+Tab and the 窗口 menu bring it back shown normal, as its restore
//   button does.
// - The workspace scrolls to show the control that has the focus only when a
//   key moved it there, or when the program shows a window (present); never
//   for a click, a window or the program brought to the front, or a control
//   given back its focus by the program.
#include <QHash>
#include <QMdiArea>
#include <QPointer>
#include <functional>
#include <memory>

namespace shell {

class Workspace : public QMdiArea {
    Q_OBJECT
public:
    explicit Workspace(QWidget* parent);
    ~Workspace() override;

    // Shows the window in the workspace: given a frame the first time, shown
    // normal when minimised, placed by place (which may move and size its
    // frame), then brought to the front as the active window with the focus
    // on the control it last had, else on its first Tab stop, which the
    // workspace scrolls to. A window shown again keeps what it holds.
    void present(QWidget* form, const std::function<void()>& place);
    // Moves a child window's frame the least way that shows it whole in the
    // visible part; one larger than that part goes to its top left.
    void showWhole(QWidget* form);

protected:
    // Keys that a control leaves unused do not scroll the workspace.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QMdiSubWindow* add(QWidget* form);
    // The frame of this workspace that holds w, or nullptr.
    QMdiSubWindow* frameHolding(const QWidget* w) const;
    // The object when it is a frame of this workspace, else nullptr.
    QMdiSubWindow* ownFrame(QObject* object) const;
    // Each widget that takes the focus, and how, as it takes it: the control
    // a window's user is on is kept, and shown when a key put it there.
    void focusIn(QObject* object, Qt::FocusReason reason);
    // Puts the window's focus where the user left it: on the frame itself
    // while it is minimised, else on the kept control (held by the window
    // while that control is grey), else on its first Tab stop.
    void giveFocus(QMdiSubWindow* frame, Qt::FocusReason reason = Qt::ActiveWindowFocusReason);
    // Notes a key event before it is handled.
    void heard(const QKeyEvent* key);
    // A double-click on the bar of a minimised window shows it normal again.
    bool doubleClicked(QObject* object, const QMouseEvent* click);
    // A window whose state (minimised, maximised, normal) is about to change.
    void stateChanging(QMdiSubWindow* frame);
    // A window that has become minimised, maximised or normal again gets its
    // focus where the user left it.
    void stateChanged(QMdiSubWindow* frame, Qt::WindowStates was, Qt::WindowStates is);
    // Whether the focus is on the window or one of its controls: a click or
    // the program put it there.
    static bool focusInWindow(const QMdiSubWindow* frame);
    // Only a frame that does not hold the main window's focus takes it by a
    // click: a click off the controls of the window the user is in leaves
    // the focus, the selection and the caret of the box the user is in.
    void clickFocusOnlyElsewhere();
    void showControl(QWidget* control);

    // The control of each window that last had the focus.
    QHash<QMdiSubWindow*, QPointer<QWidget>> left_;
    class Watch;
    std::unique_ptr<Watch> watch_;
    // Whether the handling of a key is under way, and whether it is the
    // Ctrl+Tab round of the windows, which ends as Ctrl is let go.
    bool keying_ = false;
    bool ctrl_tabbing_ = false;
    // The window whose state is changing, until it has its new state.
    QPointer<QMdiSubWindow> changing_;
};

} // namespace shell
