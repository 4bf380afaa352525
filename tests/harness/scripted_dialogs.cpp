/*
 * Answers message boxes from a queue of scripts and runs modal windows on the virtual clock,
 * recording each box and each modal name. Each box is a real QMessageBox under the dialog owner
 * that lives while its script runs and is deleted before the answer returns; a QPointer shows
 * whether something else deleted it first. showModal shows the form, runs the first waiting script
 * for its name once, then advances the clock until the form unloads, is deleted, or the program
 * ends. endProgram sets the flag that loop checks and halts the clock.
 */
#include "scripted_dialogs.h"
#include "platform/form.h"
#include <QMessageBox>
#include <QPointer>
#include <gtest/gtest.h>

namespace harness {

platform::Answer ScriptedDialogs::messageBox(const QString& text, const QString& title, platform::Buttons buttons,
                                             platform::Icon icon)
{
    ProgramScope scope;
    boxes_.push_back({clock_.nowMs(), text, title, buttons, icon});
    // A copy: a script may open further boxes, which grow boxes_ and can invalidate a reference to
    // its last element.
    const Box box = boxes_.back();
    // The box a user would see, owned as in production: whatever the program
    // does while it is open must leave it alone.
    QPointer<QMessageBox> window =
        new QMessageBox(QMessageBox::NoIcon, title, text, QMessageBox::NoButton, platform::dialogOwner());
    // The answer used without a script: Yes for a Yes/No box, Ok otherwise; only an Ok-only box
    // gets it without a failure.
    platform::Answer answer = buttons == platform::Buttons::YesNo ? platform::Answer::Yes : platform::Answer::Ok;
    if (!boxScripts_.empty()) {
        // Scripts are used in order, one per box, boxes opened from inside a script included.
        BoxScript script = std::move(boxScripts_.front());
        boxScripts_.pop_front();
        answer = script(box);
    } else if (buttons != platform::Buttons::Ok) {
        ADD_FAILURE() << "no scripted answer for the box: " << text.toStdString();
    }
    // Deleted here only while it still exists; otherwise its deletion while open is reported.
    if (window)
        delete window;
    else
        ADD_FAILURE() << "the box was deleted with its owner while it was open: " << text.toStdString();
    return answer;
}

void ScriptedDialogs::showModal(platform::Form* form)
{
    ProgramScope scope;
    const QString name = form->objectName();
    modals_shown.push_back(name);
    QPointer<platform::Form> guard(form);
    form->show();
    // Only the first script for the name runs; it is erased before running, so a nested modal of
    // the same name takes the next one, and the loop breaks before using the erased iterator.
    for (auto it = modalScripts_.begin(); it != modalScripts_.end(); ++it) {
        if (it->first == name) {
            ModalScript fn = std::move(it->second);
            modalScripts_.erase(it);
            fn(form);
            break;
        }
    }
    // ended_ covers endProgram called while the window is open; a null guard covers its deletion.
    auto closed = [&] { return ended_ || !guard || guard->isUnloaded(); };
    // Past the limit the window is unloaded so that the test goes on instead of waiting.
    if (!clock_.runUntil(closed, modal_limit_ms)) {
        ADD_FAILURE() << "modal window " << name.toStdString() << " still open after " << modal_limit_ms << " ms";
        if (guard)
            guard->unload();
    }
}

void ScriptedDialogs::endProgram()
{
    ended_ = true;
    clock_.halt();
}

} // namespace harness
