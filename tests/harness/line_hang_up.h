#pragma once
// A hang-up of the line in the middle of something, and what came after it:
// the boxes shown and the frames written from the hang-up on.
#include "memory_line.h"
#include "scripted_dialogs.h"
#include <vector>

namespace harness {

class LineHangUp {
public:
    LineHangUp(MemoryLine& line, ScriptedDialogs& dialogs) : line_(line), dialogs_(dialogs) {}

    // The device goes away now, as a pulled-out USB adapter does.
    void now()
    {
        done_ = true;
        boxes_before_ = dialogs_.boxes().size();
        writes_before_ = line_.writes().size();
        line_.hang_up();
    }
    // A box script that hangs the line up while the box is open, then answers.
    ScriptedDialogs::BoxScript while_open_then(platform::Answer answer)
    {
        return [this, answer](const Box&) {
            now();
            return answer;
        };
    }

    bool done() const { return done_; }
    std::vector<Box> boxes_after() const
    {
        return {dialogs_.boxes().begin() + std::ptrdiff_t(boxes_before_), dialogs_.boxes().end()};
    }
    size_t writes_after() const { return line_.writes().size() - writes_before_; }

private:
    MemoryLine& line_;
    ScriptedDialogs& dialogs_;
    bool done_ = false;
    size_t boxes_before_ = 0;
    size_t writes_before_ = 0;
};

} // namespace harness
