/*
 * Gives the power-saving write one frame per step. Step 0 writes on or off and moves to 1 when on,
 * to 3 when off; step 1 writes the wake-up mode and moves to 2.
 */
#include "power_saving_write.h"
#include "protocol/frames.h"
#include "protocol/preamble_codes.h"

namespace preamble_family {

using namespace protocol::preamble;
using protocol::preamble_command_frame;

std::optional<QByteArray> power_saving_frame(qint16& step, bool on, bool first_wake_mode)
{
    switch (step) {
    case 0:
        step = on ? 1 : 3;
        return preamble_command_frame(code::power_saving, sub::write, QByteArray(1, char(on ? 1 : 0)));
    case 1:
        step = 2;
        // The first mode is written as 0 and the second as 1, followed by three zero bytes.
        return preamble_command_frame(code::wake_mode, sub::write,
                                      QByteArray(1, char(first_wake_mode ? 0 : 1)) + QByteArray(3, '\0'));
    default:
        return std::nullopt;
    }
}

} // namespace preamble_family
