/*
 * Keeps each window's parameter refresh as a table of steps: a step number, the query frame sent
 * at it, and the step that follows. refresh_step searches the window's own table first and falls
 * back to the reads both windows share, so an own entry would override a shared one with the same
 * number.
 */
#include "refresh_steps.h"
#include "protocol/d7_codes.h"
#include "protocol/frames.h"

namespace tq52 {

namespace {

const std::vector<RefreshStep>& shared_steps()
{
    using namespace protocol::d7;
    using protocol::d7_command_frame;
    // Work mode leads to the passive address at 2, then transmission at 7. The reply handlers jump
    // to 7 for an active module and to 1 after method 1.
    static const std::vector<RefreshStep> steps = {
        {6, d7_command_frame(code::work_mode, sub::read), 2},
        {2, d7_command_frame(code::passive_address, sub::read), 7},
        {7, d7_command_frame(code::transmission, sub::read), 8},
        {8, d7_command_frame(code::method, sub::read), 9},
        {9, d7_command_frame(code::address_rules, sub::read), 10},
    };
    return steps;
}

const RefreshStep* find(const std::vector<RefreshStep>& steps, qint16 step)
{
    // The first match wins; a step in neither table gives nullptr.
    for (const RefreshStep& s : steps)
        if (s.step == step)
            return &s;
    return nullptr;
}

} // namespace

const std::vector<RefreshStep>& settings_refresh_steps()
{
    using namespace protocol::d7;
    using protocol::d7_command_frame;
    // From 0 the chain runs identity address, heartbeat and version, then the shared work-mode
    // read at 6. Step 1 runs target address, then baud, then settings_refresh_done.
    static const std::vector<RefreshStep> steps = {
        {0, d7_command_frame(code::identity_address, sub::read_identity), 4},
        {4, d7_command_frame(code::heartbeat, sub::read), 5},
        {5, protocol::d7_short_frame(code::version), 6},
        {1, d7_command_frame(code::target_address, sub::read), 3},
        {3, d7_command_frame(code::baud, sub::read_baud), settings_refresh_done},
    };
    return steps;
}

const RefreshStep* refresh_step(const std::vector<RefreshStep>& own, qint16 step)
{
    const RefreshStep* s = find(own, step);
    return s ? s : find(shared_steps(), step);
}

} // namespace tq52
