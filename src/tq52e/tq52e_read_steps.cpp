/*
 * Maps a read-back step to the frame that asks the module for that setting; steps outside the
 * table give nothing.
 */
#include "tq52e_read_steps.h"
#include "protocol/frames.h"
#include "protocol/preamble_codes.h"

namespace tq52e::tq52e_step {

std::optional<QByteArray> read_request(qint16 step)
{
    using namespace protocol::preamble;
    // Indexed by step, so the order must follow the step constants 0 to 12.
    static constexpr quint8 codes[] = {
        code::identity_address, code::version,       code::heartbeat,       code::restart_count, code::power_saving,
        code::wake_times,       code::work_mode,     code::passive_address, code::transmission,  code::target_address,
        code::method,           code::address_rules, code::wake_mode,
    };
    if (step < 0 || step >= qint16(std::size(codes)))
        return std::nullopt;
    // Only the identity step reads with its own sub-code.
    return protocol::preamble_command_frame(codes[step], step == identity_address ? sub::read_identity : sub::read);
}

} // namespace tq52e::tq52e_step
