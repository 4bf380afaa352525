/*
 * Builds the reply table for the TQ31E settings window (Form17). Each reader takes the payload of
 * one preamble code and returns an Outcome: stay, move to a further field state, or end the reply
 * with an action. During the read-back each end action fills a label and stores the next step in
 * sms_param_step, which the window's timer turns into the next query. The chain therefore branches
 * on the module's answers. Phone-table replies are gathered in one static record, piece by piece,
 * before they are checked.
 */
#include "rx_tq31e_settings_reply.h"
#include "legacy_engine/tq52_values.h"
#include "phone_table.h"
#include "preamble_handler.h"
#include "preamble_values.h"
#include "tq31e_settings_view.h"
#include "protocol/frames.h"
#include "protocol/hex_text.h"
#include "protocol/phone_record.h"
#include "protocol/tq31e_codes.h"
#include "shell/main_window.h"
#include "shell/shared.h"
#include "shell/windows.h"
#include "platform/dialogs.h"

namespace preamble {

namespace {

using namespace protocol::preamble;
using protocol::byte_to_hex;
using protocol::Outcome;

// Null when Form17 is not open. Every use checks for this.
Tq31eSettingsView* view() { return shell::find_view<Tq31eSettingsView>(QStringLiteral("Form17")); }

quint8 b(const QByteArray& p, int i) { return quint8(p.at(i)); }

// The reply ends; the label is filled and the read-back goes on from `next`.
Outcome show(std::function<void(Tq31eSettingsView&)> fill, qint16 next)
{
    // The step is stored even when the view has gone, so the read-back still moves on.
    return Outcome::end([fill, next] {
        if (Tq31eSettingsView* v = view())
            fill(*v);
        shell::shared.sms_param_step = next;
    });
}

// Steps of the read-back (Form17.Timer2 sends the query of the step stored).
enum Step : qint16 {
    restart_step = 1,
    password_required_step = 2,
    password_step = 3,
    work_mode_step = 4,
    passive_address_step = 5,
    transmission_step = 6,
    method_step = 7,
    receiver_step = 8,
    address_rules_step = 9,
    power_saving_step = 10,
    wake_times_step = 11,
    wake_mode_step = 12,
    // last_answer_in marks that the wake mode, the final answer, has arrived. read_back_over is
    // where the chain stops when power saving is off.
    last_answer_in = 13,
    read_back_over = 100,
};

// The record of the table entry or write answer being read, as on the line.
QByteArray& record()
{
    // One buffer shared by the phone-table readers and kept between replies. The head goes at
    // offset 0, the head fields at 10 and the tail at 14.
    static QByteArray r(phone_record_length, '\0');
    return r;
}

Outcome phone_operation(const QByteArray& p)
{
    // The sync preamble, the phone_table code and the operation byte rebuild the record's start as
    // it was on the line.
    const QByteArray head = protocol::sync_preamble() + char(code::phone_table) + p.at(0);
    record().replace(0, head.size(), head);
    if (b(p, 0) == phone::record)
        return Outcome::next(phone_record_head_state);
    if (b(p, 0) == phone::write_answer)
        return Outcome::next(phone_write_answer_state);
    // Any other operation byte leaves the reader where it is.
    return Outcome::stay();
}

Outcome phone_entry_tail(const QByteArray& p)
{
    record().replace(14, p.size(), p);
    // A record that fails the check ends the reply with no action.
    if (!phone_record_valid(record()))
        return Outcome::end();
    const QString address = phone_entry_address(record());
    const QString number = phone_entry_number(record());
    return Outcome::end([address, number] {
        const bool range_read = shell::shared.phone_bulk_read;
        // A range read passes over empty entries; a single read shows them.
        if (range_read && number == QStringLiteral("FFFFFFFFFFFF"))
            return;
        if (Tq31eSettingsView* v = view()) {
            if (range_read)
                v->append_entry(address, number);
            else
                v->show_single_entry(address, number);
        }
        // Stored even when the view is closed, and stored for single reads of empty entries as
        // well.
        store_phone_entry(address, number);
    });
}

// The module's answer to a table write: confirmed when it echoes the address
// that was written; the pair that was written is then stored and shown.
Outcome phone_write_answer(const QByteArray& p)
{
    // Each address byte is written as hex followed by a colon. The text is then compared with the
    // first part of the pair that was written.
    const QString echoed = byte_to_hex(b(p, 0)) + QLatin1Char(':') + byte_to_hex(b(p, 1)) + QLatin1Char(':');
    return Outcome::end([echoed] {
        const Tq31eSettingsView* v = view();
        // No view, or no written pair, counts as a mismatch.
        const std::optional<std::pair<QString, QString>> sent = v ? v->last_written_entry() : std::nullopt;
        const QString title = QStringLiteral("正确提示！！");
        if (!sent || sent->first != echoed) {
            platform::msgBox(QStringLiteral("模块的电话号码与地址配置错误"), platform::Buttons::Ok,
                             platform::Icon::Exclamation, title);
            return;
        }
        platform::msgBox(QStringLiteral("模块的电话号码与地址配置正确"), platform::Buttons::Ok,
                         platform::Icon::Information, title);
        // The pair is stored before the view is looked up again, so the store does not depend on
        // the window.
        store_phone_entry(sent->first, sent->second);
        // The window may have gone while the box was open.
        if (Tq31eSettingsView* after = view())
            after->append_entry(sent->first, sent->second);
    });
}

protocol::preamble::PreambleTable table()
{
    std::vector<CodeReader> readers = {
        {code::status,
         [](const QByteArray& p) {
             // Byte 0 of the status payload chooses the case.
             switch (b(p, 0)) {
             case status::initialised:
                 return Outcome::end([] {
                     platform::msgBox(QStringLiteral("模块初始化已经完成，您可以设置参数了"), platform::Buttons::Ok,
                                      platform::Icon::None, QStringLiteral("提示信息"));
                 });
             case status::fault:
             case status::failure:
                 // Fault and failure end the reply silently. Other status values keep reading.
                 return Outcome::end();
             default:
                 return Outcome::stay();
             }
         }},
        {code::version,
         [](const QByteArray& p) {
             // The PC port's rate, "9600,n,8,1" less ",n,8,1".
             const QString settings = shell::mainWin()->MSComm1.Settings();
             // For example, "9600,n,8,1" keeps "9600" and becomes "9600bps".
             const QString rate = settings.left(settings.size() - 6) + QStringLiteral("bps");
             // Bytes 1 to 11 carry the version text.
             const QString version = legacy::version_text(p.mid(1, 11)).trimmed();
             return show(
                 [rate, version](Tq31eSettingsView& v) {
                     v.show_port_rate(rate);
                     v.show_version(version);
                 },
                 restart_step);
         }},
        {code::silence_restart,
         [](const QByteArray& p) {
             QStringList hex;
             // Bytes 1 to 4 are shown spaced, and again as one hex count of 0.005 s units.
             for (int i = 1; i <= 4; ++i)
                 hex << byte_to_hex(b(p, i));
             return show(
                 [hex](Tq31eSettingsView& v) {
                     v.show_restart_time(hex.join(QLatin1Char(' ')),
                                         QStringLiteral("(") + hex.join(QString()) + QStringLiteral(") * 0.005 s"));
                 },
                 password_required_step);
         }},
        {code::password_required,
         [](const QByteArray& p) {
             // With no password, the password query is skipped.
             const bool yes = b(p, 1) != 0;
             return show(
                 [yes](Tq31eSettingsView& v) {
                     v.show_password_required(yes ? QStringLiteral("有密码") : QStringLiteral("无密码"));
                 },
                 yes ? password_step : work_mode_step);
         }},
        {code::password,
         [](const QByteArray& p) {
             const QString text = protocol::to_hex_colon_text(QByteArrayView(p).sliced(1, 4));
             return show([text](Tq31eSettingsView& v) { v.show_sms_password(text); }, work_mode_step);
         }},
        {code::work_mode,
         [](const QByteArray& p) {
             const bool active = b(p, 1) != 0;
             // An active module skips the passive-address query.
             return show(
                 [active](Tq31eSettingsView& v) {
                     v.show_work_mode(active ? QStringLiteral("主动方式") : QStringLiteral("被动方式"));
                 },
                 active ? transmission_step : passive_address_step);
         }},
        {code::passive_address,
         [](const QByteArray& p) {
             const QString text = protocol::to_hex_colon_text(QByteArrayView(p).sliced(1, 2));
             return show([text](Tq31eSettingsView& v) { v.show_passive_address(text); }, transmission_step);
         }},
        {code::transmission,
         [](const QByteArray& p) {
             const bool format = b(p, 1) != 0;
             // Format transmission skips the method, receiver and address-rule queries and goes
             // straight to power saving.
             return show(
                 [format](Tq31eSettingsView& v) {
                     v.show_transmission(format ? QStringLiteral("格式传输") : QStringLiteral("透明传输"));
                 },
                 format ? power_saving_step : method_step);
         }},
        {code::method,
         [](const QByteArray& p) {
             // Method 1 reads the receiver number next, method 2 the address rules. Both then lead
             // to power saving.
             const bool first = b(p, 1) != 0;
             return show(
                 [first](Tq31eSettingsView& v) {
                     v.show_transmission(first ? QStringLiteral("透明方式1") : QStringLiteral("透明方式2"));
                 },
                 first ? receiver_step : address_rules_step);
         }},
        {code::receiver_number,
         [](const QByteArray& p) {
             // The first digit always shows as 1.
             QString text = QStringLiteral("1");
             // Bytes 2 to 6 follow the leading 1 as hex digits.
             for (int i = 2; i <= 6; ++i)
                 text += byte_to_hex(b(p, i));
             return show([text](Tq31eSettingsView& v) { v.show_receiver_number(text); }, power_saving_step);
         }},
        {code::address_rules,
         [](const QByteArray& p) {
             // Bytes 1 to 3 are shown in decimal; byte 4 is a code turned into a word.
             const QString start = QString::number(b(p, 1));
             const QString length = QString::number(b(p, 2));
             const QString max = QString::number(b(p, 3));
             const QString type = tq31e_address_type_word(b(p, 4));
             return show([=](Tq31eSettingsView& v) { v.show_address_settings(start, length, max, type); },
                         power_saving_step);
         }},
        {code::power_saving,
         [](const QByteArray& p) {
             const bool on = b(p, 1) != 0;
             // With power saving off, the read-back ends here.
             return show(
                 [on](Tq31eSettingsView& v) {
                     v.show_power_saving(on ? QStringLiteral("有省电") : QStringLiteral("无省电"));
                 },
                 on ? wake_times_step : read_back_over);
         }},
        {code::wake_times,
         [](const QByteArray& p) {
             const QString text = wake_times_text(p);
             return show([text](Tq31eSettingsView& v) { v.show_wake_delays(text); }, wake_mode_step);
         }},
        {code::wake_mode,
         [](const QByteArray& p) {
             const QString text = b(p, 1) != 0 ? QStringLiteral("模式2") : QStringLiteral("模式1");
             return show([text](Tq31eSettingsView& v) { v.show_wake_mode(text); }, last_answer_in);
         }},
        // The baud write's answer: what waits is read and dropped.
        {code::baud, [](const QByteArray&) { return Outcome::end(); }},
        {code::phone_table, phone_operation},
    };
    // Further states are reached only through Outcome::next from the phone-table readers above.
    std::vector<protocol::Field> further = {
        {phone_record_head_state, phone_record_head_length,
         [](const QByteArray& p) {
             // The head fields go in at offset 10, after the 10 bytes that phone_operation wrote.
             record().replace(10, p.size(), p);
             return Outcome::next(phone_record_tail_state);
         }},
        {phone_record_tail_state, phone_record_tail_length, phone_entry_tail},
        {phone_write_answer_state, phone_write_answer_length, phone_write_answer},
    };
    return preamble_table(tq31e_settings_replies, std::move(readers), std::move(further));
}

} // namespace

void register_rx_tq31e_settings_reply()
{
    // The table is registered under the handler name that the window's receive mode selects.
    register_preamble_handler(QStringLiteral("rx_tq31e_settings_reply"), table());
}

} // namespace preamble
