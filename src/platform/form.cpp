#include "form.h"
#include "focus_hold.h"
#include "geometry.h"
#include "nested_loops.h"
#include "timer.h"
#include <QApplication>
#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>

namespace platform {

namespace {
QList<Form*>& loadedForms()
{
    static QList<Form*> forms;
    return forms;
}
} // namespace

Form* findForm(const QString& name)
{
    for (Form* f : loadedForms())
        if (f->objectName() == name && !f->isUnloaded())
            return f;
    return nullptr;
}

Form::Form(const QString& name, QWidget* parent) : QWidget(parent), focusHold_(new FocusHold(this))
{
    setObjectName(name);
    loadedForms().append(this);
}

Form::~Form()
{
    loadedForms().removeOne(this);
    if (!unloaded_) {
        unloaded_ = true;
        stopTimersOf(this);
        emit unloaded();
    }
}

void Form::unload()
{
    if (unloaded_)
        return;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

void Form::closeEvent(QCloseEvent* event)
{
    if (!unloaded_) {
        unloaded_ = true;
        stopTimersOf(this);
        onUnload();
        // Hiding the control that has the focus would hand it on as Tab
        // does, to the first control of the next window; let go of it, so
        // that the workspace gives the window it makes active the focus
        // where the user left it.
        if (QWidget* focus = QApplication::focusWidget(); focus && isAncestorOf(focus))
            focus->clearFocus();
        hide();
        emit unloaded();
        // The workspace frame goes with the window, and not before it: its
        // own delete-on-close is left to the window's deletion.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
            sub->setAttribute(Qt::WA_DeleteOnClose, false);
            sub->close();
        }
        deleteWhenUnnested(frameWidget());
    }
    event->accept();
}

void Form::setDefaultButton(QPushButton* button)
{
    defaultButton_ = button;
    // Drawn as the default, and Enter on it presses it as on any button.
    button->setDefault(true);
}

QPushButton* Form::defaultButton() const { return defaultButton_; }

bool Form::holdFocus(QWidget* control) { return focusHold_->hold(control); }

bool Form::focusNextPrevChild(bool next)
{
    // Tab never starts from a greyed control: this is Qt handing on the focus
    // of the control just greyed.
    if (holdFocus(window()->focusWidget()))
        return true;
    return QWidget::focusNextPrevChild(next);
}

QWidget* Form::frameWidget()
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        return sub;
    return this;
}

void Form::setTwipsGeometry(int left, int top, int width, int height)
{
    frameWidget()->setGeometry(twips(left), twips(top), twips(width), twips(height));
}

void Form::setControlBox(bool on)
{
    controlBox_ = on;
    // A child of the main window gets its frame's flags when it is added.
    if (!on && isWindow())
        setWindowFlags((windowFlags() & Qt::WindowType_Mask) | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

void Form::setTwipsSize(int width, int height) { frameWidget()->resize(twips(width), twips(height)); }

void Form::makeFixedDialog(int width, int height)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(twips(width), twips(height));
}

void Form::makeSizableWindow(int width, int height)
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    resize(twips(width), twips(height));
}

void Form::centreOn(const QWidget* other)
{
    const QRect area = other ? other->frameGeometry() : screen()->availableGeometry();
    move(area.center() - rect().center());
}

} // namespace platform
