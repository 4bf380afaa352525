#include "form.h"
#include "geometry.h"
#include "timer.h"
#include <QCloseEvent>
#include <QMdiSubWindow>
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

Form::Form(const QString& name, QWidget* parent) : QWidget(parent)
{
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose);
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
        hide();
        emit unloaded();
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
            sub->close();
    }
    event->accept();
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

void Form::setTwipsSize(int width, int height) { frameWidget()->resize(twips(width), twips(height)); }

void Form::makeFixedDialog(int width, int height)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(twips(width), twips(height));
}

void Form::centreOn(const QWidget* other)
{
    const QRect area = other ? other->frameGeometry() : screen()->availableGeometry();
    move(area.center() - rect().center());
}

} // namespace platform
