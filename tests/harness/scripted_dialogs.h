#pragma once
// The test back end of message boxes, modal windows and the program's end.
// Every box is recorded; answers come from a script. As in production a box
// is a (hidden) window of the owner window, and the platform's nested-loop
// rules apply: a window unloaded while a box or modal window is open is
// deleted only once the outermost has returned. A modal window runs the
// virtual clock until it unloads (the code after the show runs after that,
// as in the program), with a bound that fails the test instead of hanging.
#include "platform/dialogs.h"
#include "virtual_clock.h"
#include <QString>
#include <deque>
#include <functional>
#include <vector>

namespace harness {

struct Box {
    qint64 time;
    QString text;
    QString title;
    platform::Buttons buttons;
    platform::Icon icon;
};

class ScriptedDialogs : public platform::DialogBackend {
public:
    explicit ScriptedDialogs(VirtualClock& clock) : clock_(clock) {}

    // The next box gets this answer; the function may first act (advance the
    // clock, click) while the box is open.
    using BoxScript = std::function<platform::Answer(const Box&)>;
    void answer_next(BoxScript script) { boxScripts_.push_back(std::move(script)); }
    void answer_next(platform::Answer a)
    {
        answer_next([a](const Box&) { return a; });
    }
    // A box with only OK is answered OK when no script waits; any other box
    // without a script fails the test and gets its first button.
    const std::vector<Box>& boxes() const { return boxes_; }
    void clear_boxes() { boxes_.clear(); }
    // How many box or modal scripts are still waiting.
    size_t pending_scripts() const { return boxScripts_.size(); }

    // When a modal window of that name opens, run fn with it.
    using ModalScript = std::function<void(platform::Form*)>;
    void on_modal(const QString& name, ModalScript fn) { modalScripts_.push_back({name, std::move(fn)}); }
    // Virtual time a modal window may stay open before the test fails.
    qint64 modal_limit_ms = 10 * 60 * 1000;
    std::vector<QString> modals_shown;

    bool ended() const { return ended_; }

    platform::Answer messageBox(const QString& text, const QString& title, platform::Buttons buttons,
                                platform::Icon icon) override;
    void showModal(platform::Form* form) override;
    void endProgram() override;

private:
    VirtualClock& clock_;
    std::deque<BoxScript> boxScripts_;
    std::vector<std::pair<QString, ModalScript>> modalScripts_;
    std::vector<Box> boxes_;
    bool ended_ = false;
};

} // namespace harness
