#pragma once
// The focus of a window whose control is greyed while it has it. Qt hands it
// on to the next control as Tab does, where a key meant for the greyed control
// changes a box or presses another button. The window itself holds it
// instead, so that a key reaches no control, and gives it back to the control
// once the control is usable again, whatever its caption then: unless the user
// has put the focus elsewhere meanwhile, by Tab or a click.
#include <QObject>
#include <QPointer>

class QWidget;

namespace platform {

class FocusHold : public QObject {
public:
    explicit FocusHold(QWidget* window);

    // Gives the window the focus for the control, when the control is one of
    // the window's and greyed; false, holding nothing, otherwise.
    bool hold(QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void release();

    QWidget* const window_;
    QPointer<QWidget> control_;
    QMetaObject::Connection focus_changes_;
};

} // namespace platform
