#pragma once
// The box back end of the fuzz targets: every box and modal window is
// answered from the input, and while a box is open the input may first feed
// the line (so the handler that opened the box is entered again under it) and
// move the clock.
#include "fuzz_input.h"
#include "harness/memory_line.h"
#include "harness/virtual_clock.h"
#include "platform/dialogs.h"

namespace program_fuzz {

class FuzzDialogs : public platform::DialogBackend {
public:
    FuzzDialogs(harness::VirtualClock& clock, harness::MemoryLine& line) : clock_(clock), line_(line) {}

    // The input the answers come from, for one run.
    void use(FuzzInput* input) { input_ = input; }
    bool ended() const { return ended_; }

    platform::Answer messageBox(const QString& text, const QString& title, platform::Buttons buttons,
                                platform::Icon icon) override;
    void showModal(platform::Form* form) override;
    void endProgram() override;

private:
    harness::VirtualClock& clock_;
    harness::MemoryLine& line_;
    FuzzInput* input_ = nullptr;
    bool ended_ = false;
};

} // namespace program_fuzz
