/*
 * Builds the read-back's query frames by step and the readers that handle each reply code. Every
 * reader shares one copy of the rules; a reply that ends gives an Outcome whose action fills the
 * view when there is one and stores the next step in sms_param_step, and read_back_query gives the
 * frame for a step. The next step depends on the answer, so a branch (password, passive address,
 * method, receiver number, address rules, wake settings) is asked only when an earlier answer
 * chooses it.
 */
#include "read_back_replies.h"
#include "preamble_family/preamble_values.h"
#include "tq31e_values.h"
#include "family_common/value_texts.h"
#include "protocol/frames.h"
#include "protocol/hex_text.h"
#include "protocol/tq31e_codes.h"
#include "shell/main_window.h"
#include "shell/shared.h"
#include "platform/dialogs.h"
#include <memory>

namespace tq31e {

namespace {

using namespace protocol::preamble;
using protocol::byte_to_hex;
using protocol::Outcome;
using shell::shared;
using Rules = std::shared_ptr<const ReadBackRules>;

// Reads byte i as unsigned, since QByteArray::at gives a signed char.
quint8 byte(const QByteArray& p, int i) { return quint8(p.at(i)); }

// The reply ends: the view (if the window is open) is filled and the
// read-back's next step stored.
Outcome fill(const Rules& rules, std::function<void(Tq31eReadBackView&)> show, qint16 next_step)
{
    // The view is looked up inside the action, not while the reply is parsed, and the step is
    // stored whether or not a view exists.
    return Outcome::end([rules, show = std::move(show), next_step] {
        if (Tq31eReadBackView* v = rules->view())
            show(*v);
        shared.sms_param_step = next_step;
    });
}

Outcome status_report(const Rules& rules, const QByteArray& p)
{
    // Byte 0 of a status reply: initialised shows the rules' text, fault and failure end the reply
    // with no message, and any other value keeps waiting.
    switch (byte(p, 0)) {
    case status::initialised:
        return Outcome::end([text = rules->initialised_text] {
            platform::msgBox(text, platform::Buttons::Ok, platform::Icon::None, QStringLiteral("提示信息"));
        });
    case status::fault:
    case status::failure:
        return Outcome::end();
    default:
        return Outcome::stay();
    }
}

// The read-back's queries by step: code and sub-code.
struct Query {
    quint8 code;
    quint8 sub;
};
// Indexed by step: read_back_query(0) asks for the version, step 1 for the restart time, and so
// on.
constexpr Query queries[] = {
    {code::version, sub::read},           {code::silence_restart, sub::read_restart_time},
    {code::password_required, sub::read}, {code::password, sub::read},
    {code::work_mode, sub::read},         {code::passive_address, sub::read},
    {code::transmission, sub::read},      {code::method, sub::read},
    {code::receiver_number, sub::read},   {code::address_rules, sub::read},
    {code::power_saving, sub::read},      {code::wake_times, sub::read},
    {code::wake_mode, sub::read},
};
// The table holds exactly one query for each step below last_answer_in, so the wake mode answer,
// which stores last_answer_in, leads to no further query.
static_assert(std::size(queries) == last_answer_in);

} // namespace

std::optional<QByteArray> read_back_query(qint16 step)
{
    // Negative steps and last_answer_in or beyond give no frame.
    if (step < 0 || step >= qint16(std::size(queries)))
        return std::nullopt;
    return protocol::preamble_command_frame(queries[step].code, queries[step].sub);
}

std::vector<CodeReader> read_back_readers(ReadBackRules given)
{
    // One shared copy, captured by every reader and by the actions they return, keeps the rules
    // alive as long as any of them.
    const Rules r = std::make_shared<const ReadBackRules>(std::move(given));
    return {
        {code::status, [r](const QByteArray& p) { return status_report(r, p); }},
        {code::version,
         [r](const QByteArray& p) {
             // Bytes 1 to 11 carry the version text.
             const QString version = family_common::version_text(p.mid(1, 11)).trimmed();
             return fill(
                 r,
                 [version](Tq31eReadBackView& v) {
                     // The PC port's rate, "9600,n,8,1" less ",n,8,1".
                     const QString settings = shell::mainWin()->MSComm1.Settings();
                     // The port settings are read when the action runs, not when the reply
                     // arrived.
                     v.show_version(settings.left(settings.size() - 6) + QStringLiteral("bps"), version);
                 },
                 restart_step);
         }},
        {code::silence_restart,
         [r](const QByteArray& p) {
             QStringList groups;
             for (int i = 1; i <= 4; ++i)
                 groups << byte_to_hex(byte(p, i));
             const QString bytes = groups.join(QLatin1Char(' '));
             // Bytes 12 34 56 78 show as "12 34 56 78" and "(12345678) * 0.005 s".
             const QString seconds = QStringLiteral("(") + groups.join(QString()) + QStringLiteral(") * 0.005 s");
             return fill(
                 r, [bytes, seconds](Tq31eReadBackView& v) { v.show_restart_time(bytes, seconds); },
                 password_required_step);
         }},
        {code::password_required,
         [r](const QByteArray& p) {
             // A nonzero byte 1 means a password is set, so the password is read next; otherwise
             // that step is skipped.
             const bool required = byte(p, 1) != 0;
             return fill(
                 r,
                 [required](Tq31eReadBackView& v) {
                     v.show_password_required(required ? QStringLiteral("有密码") : QStringLiteral("无密码"));
                 },
                 required ? password_step : work_mode_step);
         }},
        {code::password,
         [r](const QByteArray& p) {
             const QString text = protocol::to_hex_colon_text(QByteArrayView(p).sliced(1, 4));
             return fill(
                 r, [text](Tq31eReadBackView& v) { v.show_password(text); }, work_mode_step);
         }},
        {code::work_mode,
         [r](const QByteArray& p) {
             const quint8 mode = byte(p, 1);
             // The mode is kept in shared state only when the rules ask for it, before the action
             // runs.
             if (r->keeps_link_settings)
                 shared.module_work_mode[0] = mode;
             // Active mode (nonzero) skips the passive address and goes on to the transmission.
             return fill(
                 r,
                 [mode](Tq31eReadBackView& v) {
                     v.show_work_mode(mode ? QStringLiteral("主动方式") : QStringLiteral("被动方式"));
                 },
                 mode ? transmission_step : passive_address_step);
         }},
        {code::passive_address,
         [r](const QByteArray& p) {
             const QString text = protocol::to_hex_colon_text(QByteArrayView(p).sliced(1, 2));
             return fill(
                 r, [text](Tq31eReadBackView& v) { v.show_passive_address(text); }, transmission_step);
         }},
        {code::transmission,
         [r](const QByteArray& p) {
             const quint8 t = byte(p, 1);
             if (r->keeps_link_settings)
                 shared.module_transmission[0] = t;
             // Formatted transmission (nonzero) goes straight to power saving; transparent
             // transmission asks for its method first.
             return fill(
                 r,
                 [t](Tq31eReadBackView& v) {
                     v.show_transmission(t ? QStringLiteral("格式传输") : QStringLiteral("透明传输"));
                 },
                 t ? power_saving_step : method_step);
         }},
        {code::method,
         [r](const QByteArray& p) {
             const bool first = byte(p, 1) != 0;
             // Method 1 reads the receiver number, method 2 the address rules; both then go on to
             // power saving.
             return fill(
                 r,
                 [first](Tq31eReadBackView& v) {
                     v.show_transmission(first ? QStringLiteral("透明方式1") : QStringLiteral("透明方式2"));
                 },
                 first ? receiver_step : address_rules_step);
         }},
        {code::receiver_number,
         [r](const QByteArray& p) {
             // The first digit always shows as 1.
             QString number = QStringLiteral("1");
             // Bytes 2 to 6, two hex digits each, give ten digits after the 1: eleven in all.
             for (int i = 2; i <= 6; ++i)
                 number += byte_to_hex(byte(p, i));
             return fill(
                 r, [number](Tq31eReadBackView& v) { v.show_receiver_number(number); }, power_saving_step);
         }},
        {code::address_rules,
         [r](const QByteArray& p) {
             // Bytes 1 to 3 show as decimal numbers, byte 4 as a type word.
             const QString start = QString::number(byte(p, 1));
             const QString length = QString::number(byte(p, 2));
             const QString largest = QString::number(byte(p, 3));
             const QString type = tq31e_address_type_word(byte(p, 4));
             return fill(
                 r, [=](Tq31eReadBackView& v) { v.show_address_rules(start, length, largest, type); },
                 power_saving_step);
         }},
        {code::power_saving,
         [r](const QByteArray& p) {
             // The rules decide which byte value means on; when it is off, the next step is the
             // rules' own after_power_saving_off.
             const bool on = r->power_saving_on(byte(p, 1));
             return fill(
                 r,
                 [on](Tq31eReadBackView& v) {
                     v.show_power_saving(on ? QStringLiteral("有省电") : QStringLiteral("无省电"));
                 },
                 on ? qint16(wake_times_step) : r->after_power_saving_off);
         }},
        {code::wake_times,
         [r](const QByteArray& p) {
             const QString times = preamble_family::wake_times_text(p);
             return fill(
                 r, [times](Tq31eReadBackView& v) { v.show_wake_times(times); }, wake_mode_step);
         }},
        {code::wake_mode,
         [r](const QByteArray& p) {
             const bool second = byte(p, 1) != 0;
             return fill(
                 r,
                 [second](Tq31eReadBackView& v) {
                     v.show_wake_mode(second ? QStringLiteral("模式2") : QStringLiteral("模式1"));
                 },
                 last_answer_in);
         }},
        // The baud write's answer: what waits is read and dropped.
        {code::baud, [](const QByteArray&) { return Outcome::end(); }},
    };
}

} // namespace tq31e
