// The TQ31E's parameters: stored when written, answered when read. A baud
// write is acknowledged at the old rate before the module moves to the new
// one.
#include "preamble_module.h"
#include "sms_terminal.h"
#include "protocol/baud_code.h"
#include "protocol/frames.h"
#include "protocol/tq31e_codes.h"

namespace modsim {

using namespace protocol::preamble;

namespace {
QByteArray one(quint8 v) { return QByteArray(1, char(v)); }
QByteArray command(quint8 c, quint8 sub_code) { return protocol::preamble_command_frame(c, sub_code); }
// Requests are 10 bytes before their values, so a write's values start at byte 10 and a read
// request is exactly this long.
constexpr int command_head = 10;
} // namespace

// sms_ is built in the initialiser list, so its rules come after the preamble family's and before
// the parameter and phone-table rules; parse tries rules in the order they were added.
Tq31e::Tq31e(Environment& env) : PreambleModule(env, value::short_message), sms_(std::make_unique<SmsTerminal>(*this))
{
    add_parameter_rules();
    add_phone_table_rules();
}

void Tq31e::add_parameter_rules()
{
    Tq31eParameters& p = parameters;
    // Each parameter: its code, its values as bytes, and where a write puts them.
    struct Parameter {
        quint8 code;
        quint8 read_sub;
        std::function<QByteArray()> get;
        std::function<void(const QByteArray&)> set;
        int length;
    };
    // The getter and setter hold a reference to the field, so reads answer its current value and
    // writes replace it with the bytes the frame carried.
    auto bytes = [](QByteArray& field) {
        return std::pair{std::function<QByteArray()>([&field] { return field; }),
                         std::function<void(const QByteArray&)>([&field](const QByteArray& v) { field = v; })};
    };
    // A one-byte field is stored from the first byte of the written values.
    auto byte = [](quint8& field) {
        return std::pair{
            std::function<QByteArray()>([&field] { return one(field); }),
            std::function<void(const QByteArray&)>([&field](const QByteArray& v) { field = quint8(v.at(0)); })};
    };
    const std::pair<quint8, std::pair<std::function<QByteArray()>, std::function<void(const QByteArray&)>>> fields[] = {
        {code::silence_restart, bytes(p.restart_time)},
        {code::password_required, byte(p.password_required)},
        {code::password, bytes(p.sms_password)},
        {code::passive_address, bytes(p.passive_address)},
        {code::method, byte(p.transparent_method)},
        {code::receiver_number, bytes(p.receiver_number)},
        {code::address_rules, bytes(p.address_settings)},
        {code::power_saving, byte(p.power_saving)},
        {code::wake_times, bytes(p.wake_delays)},
        {code::wake_mode, byte(p.wake_mode)},
        {code::work_mode, byte(work_mode)},
        {code::transmission, byte(transmission)},
    };
    for (const auto& [c, access] : fields) {
        const auto [get, set] = access;
        // The write frame's length is fixed from the value's size when the rule is made; e.g.
        // restart_time is four bytes, so its write is 14 bytes.
        const int length = int(get().size());
        // The restart time has its own read sub-code, which is echoed back in the reply.
        const quint8 read_sub = c == code::silence_restart ? sub::read_restart_time : sub::read;
        // Work mode and transmission are read by the connect section's rules.
        if (c != code::work_mode && c != code::transmission)
            add_rule({command(c, read_sub), command_head, [this, c = c, read_sub, get = get](const QByteArray&) {
                          // A read of the silent code is still taken off the line, so the PC sees
                          // neither an answer nor leftover bytes.
                          if (parameters.silent_code != c)
                              reply(frame(c, one(read_sub) + get()));
                      }});
        // The wake-up mode's write carries three more bytes that the module keeps to itself.
        const int data = c == code::wake_mode ? 4 : length;
        add_rule({command(c, sub::write), command_head + data,
                  [this, c = c, get = get, set = set, length](const QByteArray& f) {
                      set(f.mid(command_head, length));
                      // The acknowledgement echoes the stored value after the write.
                      reply(frame(c, one(sub::write) + get()));
                  }});
    }
    add_rule({command(code::baud, sub::write), command_head + 1, [this](const QByteArray& f) {
                  const quint8 rate_code = quint8(f.at(command_head));
                  // The rate code is echoed even when it names no known rate.
                  reply(frame(code::baud, one(sub::write) + one(rate_code)));
                  // A code that baud_code_rate maps to 0 leaves baud_code and the line rate
                  // unchanged.
                  if (const int rate = protocol::baud_code_rate(rate_code)) {
                      parameters.baud_code = rate_code;
                      // The switch is timed one millisecond after the acknowledgement's own delay,
                      // so that send runs first.
                      env_.after(reply_delay_ms + 1, [this, rate] { baud = rate; });
                  }
              }});
}

} // namespace modsim
