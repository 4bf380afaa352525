#include "fuzz_dialogs.h"
#include "platform/form.h"
#include <QPointer>

namespace program_fuzz {

namespace {
// How long a modal window may stay open, in virtual time, before the run
// closes it as a user would.
constexpr qint64 modal_limit_ms = 60 * 1000;
} // namespace

platform::Answer FuzzDialogs::messageBox(const QString&, const QString&, platform::Buttons buttons, platform::Icon)
{
    harness::ProgramScope scope;
    const uint8_t b = input_ ? input_->byte() : 0;
    // Bit 1: bytes arrive while the box is open; bits 2 to 7: the clock moves
    // on meanwhile, in steps of 50 ms.
    if (b & 2)
        line_.inject(input_->chunk(input_->byte()));
    if (b >> 2)
        clock_.advance(50 * qint64(b >> 2));
    const bool first = (b & 1) == 0;
    switch (buttons) {
    case platform::Buttons::Ok:
        return platform::Answer::Ok;
    case platform::Buttons::OkCancel:
        return first ? platform::Answer::Ok : platform::Answer::Cancel;
    case platform::Buttons::YesNo:
        return first ? platform::Answer::Yes : platform::Answer::No;
    }
    return platform::Answer::Ok;
}

void FuzzDialogs::showModal(platform::Form* form)
{
    harness::ProgramScope scope;
    QPointer<platform::Form> guard(form);
    form->show();
    auto closed = [&] { return ended_ || !guard || guard->isUnloaded(); };
    if (!clock_.runUntil(closed, modal_limit_ms) && guard)
        guard->unload();
}

void FuzzDialogs::endProgram()
{
    ended_ = true;
    clock_.halt();
}

} // namespace program_fuzz
