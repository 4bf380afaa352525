// How the classic edition's connect handshake, reply handlers and TQ52
// windows read and build their frames.
#include "profile.h"
#include "protocol/d7_codes.h"
#include "family_common/value_texts.h"
#include "protocol/frames.h"

namespace classic {

legacy_connect::LegacyConnectProfile legacy_connect()
{
    return {.dialogs = {.ports = 4, .cancel_closes_port = false, .fixed = false, .tq53_width = 3990, .tq53_left = 600},
            .version_query = false};
}

tq52::LengthForm one_byte_lengths()
{
    return [] { return true; };
}

tq52::CommReceivers comm_receivers()
{
    return {.one_byte_lengths = one_byte_lengths(), .format_log_shows_length = false};
}

QString address_type_word(quint8 type)
{
    // The main program's words for 0 and 1; no word of its own for 3.
    return type >= 2 ? QStringLiteral("BCD码") : family_common::address_type_word(type);
}

std::vector<tq52::RefreshStep> settings_refresh()
{
    using namespace protocol::d7;
    using protocol::d7_command_frame;
    // The target-address read (after 方式1) is the refresh's last question,
    // which its answer ends. The baud read that follows it here is a step of
    // its own, outside the round from the start, so that the refresh ends a
    // tick after it: a module that never answers the target address cannot
    // send the refresh round again and again.
    constexpr qint16 baud_after_target = 12;
    const QByteArray baud = d7_command_frame(code::baud, sub::read_baud);
    return {
        {0, d7_command_frame(code::identity_address, sub::read), 3},
        {3, baud, 4},
        {4, d7_command_frame(code::heartbeat, sub::read), 5},
        {5, protocol::d7_short_frame(code::version), 6},
        {1, d7_command_frame(code::target_address, sub::read), baud_after_target},
        {baud_after_target, baud, tq52::settings_refresh_done},
    };
}

} // namespace classic
