/*
 * Registers on the module one rule per read and write of its settings, each matching a preamble
 * command frame of fixed length: the 10-byte head plus the setting's data. Reads and ordinary
 * writes answer through the same values functions, so a write echoes what a later read of the same
 * setting would return. silent_code mutes one read code and acknowledge_writes mutes ordinary
 * write acknowledgements, while the identity and baud answers ignore acknowledge_writes. Work mode
 * and transmission are stored on the module itself, where the data rules read transmission.
 */
#include "tq52e_settings.h"
#include "preamble_module.h"
#include "protocol/baud_code.h"
#include "protocol/frames.h"

namespace modsim {

using namespace protocol::preamble;

namespace {
QByteArray one(quint8 v) { return QByteArray(1, char(v)); }
QByteArray two(quint16 v) { return QByteArray().append(char(v >> 8)).append(char(v & 0xFF)); }
// sync_preamble, the code and the sub-code: 10 bytes.
constexpr int head_length = 10;
} // namespace

Tq52eSettings::Tq52eSettings(PreambleModule& module, Environment& env) : module_(module), env_(env)
{
    add_read_rules();
    add_write_rules();
}

// A silent_code equal to a write's code does not mute that write. The answer is the code, the
// sub-code byte, then the values, e.g. a heartbeat of 300 gives values 01 2C.
void Tq52eSettings::answer(quint8 c, quint8 sub_code, const QByteArray& values, bool is_read)
{
    if ((is_read && c == silent_code) || (!is_read && !acknowledge_writes))
        return;
    module_.reply(PreambleModule::frame(c, one(sub_code) + values));
}

void Tq52eSettings::add_read_rules()
{
    // Each value is produced when the rule fires, so a read reports the field as it is then, not
    // as it was when the rules were added.
    const std::pair<quint8, std::function<QByteArray()>> reads[] = {
        {code::target_address, [this] { return target; }},
        {code::passive_address, [this] { return passive_address; }},
        {code::heartbeat, [this] { return two(heartbeat); }},
        {code::restart_count, [this] { return one(restart_count); }},
        {code::power_saving, [this] { return one(power_saving); }},
        {code::wake_mode, [this] { return one(wake_mode); }},
        {code::wake_times, [this] { return wake_times; }},
        {code::method, [this] { return one(method); }},
        {code::address_rules, [this] { return address_rules; }},
    };
    // Structured bindings cannot be captured by name before C++20, hence the init-captures.
    for (const auto& [c, values] : reads)
        module_.add_rule({protocol::preamble_command_frame(c, sub::read), head_length,
                          [this, c = c, values = values](const QByteArray&) { answer(c, sub::read, values(), true); }});
    // The identity read, with either sub-code (the settings window asks 04,
    // the communication window 03), answers with the result "address
    // follows" and both address pairs.
    for (const quint8 sub_code : {sub::read_identity, sub::read})
        module_.add_rule({protocol::preamble_command_frame(code::identity_address, sub_code), head_length,
                          [this](const QByteArray&) {
                              // This rule does not go through answer, so it checks silent_code
                              // itself; its answer carries no sub-code byte, only the result and
                              // all four identity bytes.
                              if (silent_code != code::identity_address)
                                  module_.reply(PreambleModule::frame(code::identity_address,
                                                                      one(identity::address_follows) + identity));
                          }});
}

void Tq52eSettings::add_write(quint8 c, int data_length, std::function<void(const QByteArray&)> store,
                              std::function<QByteArray()> values)
{
    // Because the frame length is fixed, the data slice is exactly data_length bytes, e.g. a
    // wake-mode write is 10 + 4 = 14 bytes.
    module_.add_rule({protocol::preamble_command_frame(c, sub::write), head_length + data_length,
                      [this, c, store, values](const QByteArray& f) {
                          store(f.mid(head_length));
                          answer(c, sub::write, values(), false);
                      }});
}

void Tq52eSettings::add_write_rules()
{
    PreambleModule& m = module_;
    add_write(
        code::target_address, 2, [this](const QByteArray& d) { target = d; }, [this] { return target; });
    add_write(
        code::passive_address, 2, [this](const QByteArray& d) { passive_address = d; },
        [this] { return passive_address; });
    // High byte first: 01 2C stores 300.
    add_write(
        code::heartbeat, 2, [this](const QByteArray& d) { heartbeat = quint16(quint8(d[0]) << 8 | quint8(d[1])); },
        [this] { return two(heartbeat); });
    add_write(
        code::restart_count, 1, [this](const QByteArray& d) { restart_count = quint8(d[0]); },
        [this] { return one(restart_count); });
    add_write(
        code::power_saving, 1, [this](const QByteArray& d) { power_saving = quint8(d[0]); },
        [this] { return one(power_saving); });
    // Four data bytes are taken, but only the first is kept and only one byte is echoed.
    add_write(
        code::wake_mode, 4, [this](const QByteArray& d) { wake_mode = quint8(d[0]); },
        [this] { return one(wake_mode); });
    add_write(
        code::wake_times, 4, [this](const QByteArray& d) { wake_times = d; }, [this] { return wake_times; });
    add_write(
        code::method, 1, [this](const QByteArray& d) { method = quint8(d[0]); }, [this] { return one(method); });
    add_write(
        code::address_rules, 4, [this](const QByteArray& d) { address_rules = d; }, [this] { return address_rules; });
    add_write(
        code::work_mode, 1, [&m](const QByteArray& d) { m.work_mode = quint8(d[0]); },
        [&m] { return one(m.work_mode); });
    add_write(
        code::transmission, 1, [&m](const QByteArray& d) { m.transmission = quint8(d[0]); },
        [&m] { return one(m.transmission); });

    // The identity address: answered with its result; set only when the
    // result says so, and always by a forced write.
    module_.add_rule({protocol::preamble_command_frame(code::identity_address, sub::write), head_length + 2,
                      [this](const QByteArray& f) {
                          // Only the result identity::set changes anything, and then only the
                          // first address pair; the other two bytes stay as they were.
                          if (identity_write_result == identity::set)
                              identity.replace(0, 2, f.mid(head_length, 2));
                          QByteArray result = one(identity_write_result);
                          if (identity_write_result == identity::address_follows)
                              result += identity;
                          module_.reply(PreambleModule::frame(code::identity_address, result));
                      }});
    module_.add_rule({protocol::preamble_command_frame(code::identity_address, sub::forced_write), head_length + 2,
                      [this](const QByteArray& f) {
                          // Sets the first pair whatever identity_write_result holds.
                          identity.replace(0, 2, f.mid(head_length, 2));
                          module_.reply(PreambleModule::frame(code::identity_address, one(identity::set)));
                      }});
    // The baud rate: its code acknowledged at the old rate, then the module
    // moves to the new one (a code without a rate changes nothing).
    module_.add_rule(
        {protocol::preamble_command_frame(code::baud, sub::write), head_length + 1, [this, &m](const QByteArray& f) {
             const quint8 c = quint8(f.at(head_length));
             // The code is echoed even when it maps to no rate, and the reply goes out at the
             // current rate. Switching after reply_delay_ms leaves the acknowledgement on the old
             // rate; a rate of 0 leaves the module's baud unchanged.
             m.reply(PreambleModule::frame(code::baud, one(c)));
             if (const int rate = protocol::baud_code_rate(c))
                 env_.after(m.reply_delay_ms, [&m, rate] { m.baud = rate; });
         }});
}

} // namespace modsim
