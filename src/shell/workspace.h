#pragma once
// The main window's workspace, which holds the child windows. A window that
// is shown comes to the front as the active one; a window that becomes active
// again, whichever way, takes the focus back on the control the user left in
// it, and so does a click in it off the controls; the workspace scrolls to
// show the control that takes the focus, unless a press or click gave it.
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
    // on the control it last had, else on its first Tab stop. A window shown
    // again keeps what it holds.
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
    // Each widget that takes the focus, and how, as it takes it: the control
    // a window's user is on is kept, and shown unless the mouse put it there.
    void focusIn(QObject* object, Qt::FocusReason reason);
    void giveFocus(QMdiSubWindow* frame, Qt::FocusReason reason = Qt::ActiveWindowFocusReason);
    void showControl(QWidget* control);

    // The control of each window that last had the focus.
    QHash<QMdiSubWindow*, QPointer<QWidget>> left_;
    std::unique_ptr<QObject> focus_ins_;
};

} // namespace shell
