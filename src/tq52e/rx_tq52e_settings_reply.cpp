/*
 * Reads the replies of receive mode 16 for the TQ52E settings window on the preamble engine. Each
 * reply code maps to a reader, and most readers end the frame with an action. That action stores
 * the next read-back step in shared.param_step and then shows the value in the Form15 view, but
 * only if that window is loaded. Status reports, identity results and baud answers go through
 * family_common helpers. The extra field of tq52e_identity_address_state is read as two address
 * pairs, and reading it sets the step back to version.
 */
#include "rx_tq52e_settings_reply.h"
#include "preamble_family/preamble_handler.h"
#include "preamble_family/preamble_values.h"
#include "tq52e_read_steps.h"
#include "tq52e_settings_view.h"
#include "family_common/settings_reply_boxes.h"
#include "family_common/status_report.h"
#include "family_common/value_texts.h"
#include "shell/shared.h"
#include "shell/windows.h"
#include "protocol/hex_text.h"

namespace tq52e {

namespace {

using namespace protocol::preamble;
using protocol::FieldReader;
using protocol::Outcome;
using shell::shared;

namespace step = tq52e_step;

// Looked up by name on every call and null while Form15 is not loaded, so each action checks it
// before showing anything.
Tq52eSettingsView* view() { return shell::find_view<Tq52eSettingsView>(QStringLiteral("Form15")); }

// Two payload bytes from `from` as hex colon text; mid gives fewer bytes when the payload is
// shorter.
QString address(const QByteArray& p, int from) { return protocol::to_hex_colon_text(p.mid(from, 2)); }

// Only payload byte 1 decides a choice: any nonzero value counts as set.
bool second_value_set(const QByteArray& p) { return p.at(1) != 0; }

// A reply that shows one value and may steer the read-back: the frame is
// over when its action writes the loaded window.
using Show = std::function<void(Tq52eSettingsView&, const QByteArray&)>;
// The payload is captured by value so the action can run after the reader returns. The step is
// stored before the window is checked, so the read-back advances even with Form15 closed. Without
// next, param_step keeps its value, as for address_pair and four_bytes.
FieldReader shows(Show show, std::function<qint16(const QByteArray&)> next = {})
{
    return [show, next](const QByteArray& p) {
        return Outcome::end([show, next, p] {
            if (next)
                shared.param_step = next(p);
            if (Tq52eSettingsView* v = view())
                show(*v, p);
        });
    };
}
// A fixed next step, whatever the payload holds.
auto then(qint16 s)
{
    return [s](const QByteArray&) { return s; };
}
// The step after a choice of two: the first when the value is set.
auto then_by_choice(qint16 set, qint16 clear)
{
    return [set, clear](const QByteArray& p) { return second_value_set(p) ? set : clear; };
}
QString word(const QByteArray& p, const char* set, const char* clear)
{
    return QString::fromUtf8(second_value_set(p) ? set : clear);
}

// Types 0, 1 and 2 have their own words; every other value, 3 to 255, gets the last one.
QString address_type_word(quint8 type)
{
    switch (type) {
    case 0:
        return QStringLiteral("ASCII");
    case 1:
        return QStringLiteral("16进制");
    case 2:
        return QStringLiteral("BCD码");
    default:
        return QStringLiteral("P83模式");
    }
}

// The step chain these readers build is as follows. Version leads to heartbeat, then
// restart_count, then power_saving. If power saving is set, wake_times and wake_mode follow before
// work_mode; if clear, work_mode comes next. If work mode is set, transmission follows; if clear,
// passive_address comes first and then transmission. If transmission is set, the read-back is
// done; if clear, target_address and method follow. If method is set, it is done; if clear,
// address_rules follows and then done.
std::vector<CodeReader> readers()
{
    using V = Tq52eSettingsView;
    using P = const QByteArray&;
    return {
        {code::status,
         [](P b) {
             return family_common::status_report_saying(b, QStringLiteral("模块初始化已经完成，您可以设置参数了"));
         }},
        {code::version,
         shows([](V& v, P p) { v.show_version(family_common::version_text(p.mid(1, 11))); }, then(step::heartbeat))},
        {code::passive_address,
         shows([](V& v, P p) { v.show_passive_address(address(p, 1)); }, then(step::transmission))},
        {code::target_address, shows([](V& v, P p) { v.show_target_address(address(p, 1)); }, then(step::method))},
        {code::identity_address,
         [](P b) {
             // The callback handed to identity_result starts the forced identity write only when
             // Form15 is loaded.
             return family_common::identity_result(b, tq52e_identity_address_state, [] {
                 if (Tq52eSettingsView* v = view())
                     v->start_forced_identity_write();
             });
         }},
        {code::address_pair, shows([](V& v, P p) { v.show_identity_address(address(p, 1)); })},
        {code::heartbeat, shows(
                              [](V& v, P p) {
                                  // A big-endian 16-bit count of seconds. For example, bytes 0x01
                                  // 0x2C give 1*256+44 = 300, shown as "300秒"; the quint8 casts
                                  // keep bytes above 0x7F from turning negative.
                                  v.show_heartbeat(QString::number(quint8(p.at(1)) * 256 + quint8(p.at(2))) +
                                                   QStringLiteral("秒"));
                              },
                              then(step::restart_count))},
        {code::four_bytes, shows([](V& v, P p) { v.show_baud_rate(protocol::to_hex_colon_text(p.mid(1, 4))); })},
        {code::work_mode, shows([](V& v, P p) { v.show_work_mode(word(p, "主动方式", "被动方式")); },
                                then_by_choice(step::transmission, step::passive_address))},
        {code::transmission, shows([](V& v, P p) { v.show_transmission(word(p, "格式传输", "透明传输")); },
                                   then_by_choice(step::done, step::target_address))},
        {code::method, shows([](V& v, P p) { v.show_method(word(p, "方式1", "方式2")); },
                             then_by_choice(step::done, step::address_rules))},
        {code::address_rules, shows(
                                  [](V& v, P p) {
                                      v.show_address_rules(
                                          QString::number(quint8(p.at(1))), QString::number(quint8(p.at(2))),
                                          QString::number(quint8(p.at(3))), address_type_word(quint8(p.at(4))));
                                  },
                                  then(step::done))},
        {code::baud,
         [](P b) {
             // The rate text baud_answer hands over is shown only while the window is loaded.
             return family_common::baud_answer(b, [](const QString& rate) {
                 if (Tq52eSettingsView* v = view())
                     v->show_baud_rate(rate);
             });
         }},
        {code::restart_count,
         shows([](V& v, P p) { v.show_restart_count(QString::number(quint8(p.at(1)))); }, then(step::power_saving))},
        {code::power_saving, shows([](V& v, P p) { v.show_power_saving(word(p, "有省电", "无省电")); },
                                   then_by_choice(step::wake_times, step::work_mode))},
        {code::wake_times,
         shows([](V& v, P p) { v.show_wake_times(preamble_family::wake_times_text(p)); }, then(step::wake_mode))},
        {code::wake_mode, shows([](V& v, P p) { v.show_wake_mode(word(p, "模式2", "模式1")); }, then(step::work_mode))},
    };
}

// The identity address and the second pair after the result address_follows.
Outcome identity_address(const QByteArray& c)
{
    // The field is read from byte 0, with no code byte: bytes 0-1 are the identity address and
    // bytes 2-3 the second pair. Setting the step to version lets the next Timer3 tick continue
    // the read-back.
    return Outcome::end([c] {
        shared.param_step = step::version;
        if (Tq52eSettingsView* v = view()) {
            v->show_identity_address(address(c, 0));
            v->show_second_address_pair(address(c, 2));
        }
    });
}

} // namespace

// The identity state is joined to its field length and reader here, so the engine knows how many
// bytes to gather after that result.
void register_rx_tq52e_settings_reply()
{
    preamble_family::register_preamble_handler(
        QStringLiteral("rx_tq52e_settings_reply"),
        preamble_table(tq52e_settings_replies, readers(),
                       {{tq52e_identity_address_state, identity_address_length, identity_address}}));
}

} // namespace tq52e
