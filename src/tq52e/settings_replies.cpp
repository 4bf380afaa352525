#include "settings_replies.h"
#include "comm_view.h"
#include "family_common/value_texts.h"
#include "preamble_family/preamble_values.h"
#include "protocol/hex_text.h"
#include "shell/shared.h"
#include "platform/dialogs.h"

namespace tq52e {

namespace {

using namespace protocol::preamble;
using protocol::FieldReader;
using protocol::Outcome;
using shell::shared;

// The read-back's steps that the answers lead to (the window's Timer3 sends
// the query of each).
enum Step : qint16 {
    version_step = 1,
    heartbeat_step = 2,
    restart_count_step = 3,
    power_saving_step = 4,
    wake_times_step = 5,
    work_mode_step = 6,
    passive_address_step = 7,
    transmission_step = 8,
    target_address_step = 9,
    method_step = 10,
    address_rules_step = 11,
    wake_mode_step = 12,
    read_back_done = 100,
};

// The hex pairs of payload bytes from..to-1, as hex_colon_text.
QString pairs(const QByteArray& p, int from, int to) { return protocol::to_hex_colon_text(p.mid(from, to - from)); }
bool value_set(const QByteArray& p) { return p.at(1) != 0; }

// A reply whose payload fills the loaded window, then stores the next step
// (none when step is 0).
using Show = std::function<void(CommView&, const QByteArray&)>;
using NextStep = std::function<qint16(const QByteArray&)>;

FieldReader shows(Show show, NextStep next = {})
{
    return [show, next](const QByteArray& p) {
        return Outcome::end([show, next, p] {
            if (CommView* v = comm_view())
                show(*v, p);
            if (next)
                shared.param_step = next(p);
        });
    };
}

// The same step after every answer.
NextStep always(qint16 step)
{
    return [step](const QByteArray&) { return step; };
}
// One step after a value that is set, another after 0.
NextStep by_value(qint16 set, qint16 clear)
{
    return [set, clear](const QByteArray& p) { return value_set(p) ? set : clear; };
}
QString word(const QByteArray& p, const char* set, const char* clear)
{
    return QString::fromUtf8(value_set(p) ? set : clear);
}

// The baud code of a reply 3 to 10 as its rate; any other code shows nothing.
QString baud_text(quint8 code) { return code >= 3 && code <= 10 ? family_common::baud_rate_text(code) : QString(); }

} // namespace

PreambleTable settings_reply_table()
{
    std::vector<CodeReader> readers = {
        // The status report: a box once the module is ready, after the frame
        // has ended; any other value ends the reply without a word.
        {code::status,
         [](const QByteArray& p) {
             const bool ready = quint8(p.at(0)) == status::initialised;
             return Outcome::end([ready] {
                 if (ready)
                     platform::msgBox(QStringLiteral("模块初始化已经完成，您可以接收和发射数据了"),
                                      platform::Buttons::Ok, platform::Icon::None, QStringLiteral("提示信息"));
             });
         }},
        // The identity-address result: only "the address follows" is read
        // on; any other result is dropped and the next byte read as one.
        {code::identity_address,
         [](const QByteArray& p) {
             return quint8(p.at(0)) == identity::address_follows
                        ? Outcome::next(tq52e_identity_address_state, identity_address_length)
                        : Outcome::stay();
         }},
        {code::version,
         shows([](CommView& v, const QByteArray& p) { v.show_version(family_common::version_text(p.mid(1))); },
               always(heartbeat_step))},
        {code::heartbeat, shows(
                              [](CommView& v, const QByteArray& p) {
                                  v.show_heartbeat(QString::number(quint8(p.at(1)) * 256 + quint8(p.at(2))) +
                                                   QStringLiteral("秒"));
                              },
                              always(restart_count_step))},
        {code::restart_count,
         shows([](CommView& v, const QByteArray& p) { v.show_restart_count(QString::number(quint8(p.at(1)))); },
               always(power_saving_step))},
        {code::power_saving,
         shows([](CommView& v, const QByteArray& p) { v.show_power_saving(word(p, "有省电", "无省电")); },
               by_value(wake_times_step, work_mode_step))},
        {code::wake_times,
         shows([](CommView& v, const QByteArray& p) { v.show_wake_times(preamble_family::wake_times_text(p)); },
               always(wake_mode_step))},
        {code::wake_mode, shows([](CommView& v, const QByteArray& p) { v.show_wake_mode(word(p, "模式2", "模式1")); },
                                always(work_mode_step))},
        {code::work_mode,
         shows([](CommView& v, const QByteArray& p) { v.show_work_mode(word(p, "主动方式", "被动方式")); },
               by_value(transmission_step, passive_address_step))},
        {code::passive_address, shows([](CommView& v, const QByteArray& p) { v.show_passive_address(pairs(p, 1, 3)); },
                                      always(transmission_step))},
        {code::transmission,
         shows([](CommView& v, const QByteArray& p) { v.show_transmission(word(p, "格式传输", "透明传输")); },
               by_value(read_back_done, target_address_step))},
        {code::target_address,
         shows([](CommView& v, const QByteArray& p) { v.show_target_address(pairs(p, 1, 3)); }, always(method_step))},
        {code::method, shows([](CommView& v, const QByteArray& p) { v.show_method(word(p, "方式1", "方式2")); },
                             by_value(read_back_done, address_rules_step))},
        {code::address_rules, shows(
                                  [](CommView& v, const QByteArray& p) {
                                      v.show_address_rules(QString::number(quint8(p.at(1))),
                                                           QString::number(quint8(p.at(2))),
                                                           QString::number(quint8(p.at(3))),
                                                           family_common::address_type_word(quint8(p.at(4))));
                                  },
                                  always(read_back_done))},
        // The rate is shown only; the port keeps its settings in this window.
        {code::baud, shows([](CommView& v, const QByteArray& p) { v.show_baud_rate(baud_text(quint8(p.at(0)))); })},
        // An address pair this window has no label for: read and passed by.
        {code::address_pair, [](const QByteArray&) { return Outcome::end(); }},
    };
    std::vector<protocol::Field> further = {
        {tq52e_identity_address_state, identity_address_length,
         shows(
             [](CommView& v, const QByteArray& c) {
                 v.show_identity_address(pairs(c, 0, 2));
                 v.show_second_address_pair(pairs(c, 2, 4));
             },
             always(version_step))},
    };
    return preamble_table(tq52e_comm_replies, std::move(readers), std::move(further));
}

} // namespace tq52e
