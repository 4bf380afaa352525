/*
 * Message boxes, modal windows and the program's end go through a replaceable back end. A Qt back
 * end is built on first use when none has been set. Each box and modal window runs inside a
 * NestedLoop. The owner window is held by a QPointer, so an owner that has been destroyed reads as
 * none.
 */
#include "dialogs.h"
#include "form.h"
#include "nested_loops.h"
#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>
#include <cstdlib>

namespace platform {

namespace {
DialogBackend* current = nullptr;
QPointer<QWidget> owner;
} // namespace

QString programTitle() { return QStringLiteral("TQ52测试软件"); }

DialogBackend& dialogs()
{
    // Passing nullptr to setDialogs brings back the Qt fallback at the next call.
    if (!current) {
        static QtDialogBackend fallback;
        current = &fallback;
    }
    return *current;
}

void setDialogs(DialogBackend* d) { current = d; }

QWidget* dialogOwner() { return owner; }

void setDialogOwner(QWidget* w) { owner = w; }

Answer msgBox(const QString& text, Buttons buttons, Icon icon, const QString& title)
{
    NestedLoop nested;
    return dialogs().messageBox(text, title.isEmpty() ? programTitle() : title, buttons, icon);
}

void showModal(Form* form)
{
    NestedLoop nested;
    // A window of its own (its flags kept) that the owner's end takes along.
    if (owner && !form->parentWidget())
        form->setParent(owner, form->windowFlags() | Qt::Window);
    dialogs().showModal(form);
}

void endProgram() { dialogs().endProgram(); }

Answer QtDialogBackend::messageBox(const QString& text, const QString& title, Buttons buttons, Icon icon)
{
    QMessageBox box(icon == Icon::Information   ? QMessageBox::Information
                    : icon == Icon::Exclamation ? QMessageBox::Warning
                                                : QMessageBox::NoIcon,
                    title, text, QMessageBox::NoButton, dialogOwner());
    switch (buttons) {
    case Buttons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case Buttons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case Buttons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Cancel:
        return Answer::Cancel;
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Ok:
        return Answer::Ok;
    default: // closed without a button
        // A box closed without a button gives the negative answer: No for YesNo, Cancel for
        // OkCancel, and Ok for a lone Ok.
        return buttons == Buttons::YesNo ? Answer::No : buttons == Buttons::OkCancel ? Answer::Cancel : Answer::Ok;
    }
}

void QtDialogBackend::showModal(Form* form)
{
    // The form may unload, or even be deleted, while show runs. The guard and the isUnloaded check
    // keep the loop from waiting for an unloaded signal that has already been sent.
    QPointer<Form> guard(form);
    QEventLoop loop;
    QObject::connect(form, &Form::unloaded, &loop, &QEventLoop::quit);
    form->setWindowModality(Qt::ApplicationModal);
    form->show();
    if (guard && !guard->isUnloaded())
        loop.exec();
}

void QtDialogBackend::endProgram()
{
    // Nothing is buffered that a sudden end could lose: the database writes
    // each row at once.
    std::exit(0);
}

} // namespace platform
