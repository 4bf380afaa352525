#pragma once
// Base of every window of the program. A window is loaded when constructed and
// unloaded by unload() or by closing it: its own unload handling runs, its
// timers stop, it hides, and it is deleted from the event loop once no box or
// modal window is open any more (nested_loops.h). Until then findForm no
// longer finds it, and code that resumes after a box checks isUnloaded().
#include <QPointer>
#include <QWidget>

class QMdiSubWindow;
class QPushButton;

namespace platform {

class FocusHold;

class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(const QString& name, QWidget* parent = nullptr);
    ~Form() override;

    void unload();
    bool isUnloaded() const { return unloaded_; }

    // Size and place in twips; a window inside the main window's workspace
    // moves its frame.
    void setTwipsGeometry(int left, int top, int width, int height);
    void setTwipsSize(int width, int height);
    // A separate window of a fixed size in twips, without control box,
    // minimise or maximise buttons.
    void makeFixedDialog(int width, int height);
    // A separate window of its own, shown in the task bar, that the user may
    // resize; without control box, minimise or maximise buttons.
    void makeSizableWindow(int width, int height);
    // Centres a separate window on another window, or on the screen when
    // other is nullptr.
    void centreOn(const QWidget* other);
    QWidget* frameWidget();

    // A window without control box shows no system menu, minimise, maximise
    // or close button on its frame; its own buttons are the way out. Set it
    // before the window is shown.
    void setControlBox(bool on);
    bool controlBox() const { return controlBox_; }

    // The window's default button: Enter in any of its controls presses it,
    // but on another button, which Enter presses itself (button_keys.h).
    void setDefaultButton(QPushButton* button);
    QPushButton* defaultButton() const;

    // While one of its controls is greyed, the window itself holds the focus
    // for it and gives it back once the control is usable (focus_hold.h).
    // False, and nothing held, when the control is not a greyed one of its.
    bool holdFocus(QWidget* control);

signals:
    void unloaded();

protected:
    // Called once as the window unloads.
    virtual void onUnload() {}
    void closeEvent(QCloseEvent* event) override;
    // Qt hands on the focus of a control greyed while it has it as Tab does;
    // the window holds it instead.
    bool focusNextPrevChild(bool next) override;

private:
    bool unloaded_ = false;
    bool controlBox_ = true;
    QPointer<QPushButton> defaultButton_;
    FocusHold* focusHold_;
};

// The loaded window of that name, or nullptr.
Form* findForm(const QString& name);
template <class T> T* findForm(const QString& name) { return qobject_cast<T*>(findForm(name)); }

} // namespace platform
