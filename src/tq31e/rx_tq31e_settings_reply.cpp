/*
 * Registers the reply handler of the TQ31E parameter window. It uses the read-back's readers from
 * read_back_readers plus a phone-table reader. A table frame is read in three states: the
 * operation byte, then either the record's head and tail or the write answer. The pieces are
 * copied into one shared record at their line offsets, so the CRC check sees the whole record.
 * Each frame's effect runs as the action given to Outcome::end.
 */
#include "rx_tq31e_settings_reply.h"
#include "phone_table.h"
#include "preamble_family/preamble_handler.h"
#include "read_back_replies.h"
#include "tq31e_settings_view.h"
#include "protocol/frames.h"
#include "protocol/hex_text.h"
#include "protocol/phone_record.h"
#include "protocol/tq31e_codes.h"
#include "shell/shared.h"
#include "shell/windows.h"
#include "platform/dialogs.h"

namespace tq31e {

namespace {

using namespace protocol::preamble;
using protocol::byte_to_hex;
using protocol::Outcome;

// Looked up on each call, so a closed window gives null and the actions below skip their display.
Tq31eSettingsView* view() { return shell::find_view<Tq31eSettingsView>(QStringLiteral("Form17")); }

quint8 b(const QByteArray& p, int i) { return quint8(p.at(i)); }

// The record of the table entry or write answer being read, as on the line.
QByteArray& record()
{
    // One record shared by every frame: each frame writes its head at offset 0, the head reader's
    // bytes at 10 and the tail's at 14, so the record is whole only once the tail state has run.
    static QByteArray r(phone_record_length, '\0');
    return r;
}

Outcome phone_operation(const QByteArray& p)
{
    // The head is rebuilt as it came on the line (preamble, table code, operation byte) because
    // the CRC check reads the whole record.
    const QByteArray head = protocol::sync_preamble() + char(code::phone_table) + p.at(0);
    record().replace(0, head.size(), head);
    if (b(p, 0) == phone::record)
        return Outcome::next(phone_record_head_state);
    if (b(p, 0) == phone::write_answer)
        return Outcome::next(phone_write_answer_state);
    return Outcome::stay();
}

Outcome phone_entry_tail(const QByteArray& p)
{
    record().replace(14, p.size(), p);
    // A record that fails its CRC check ends the frame with no action.
    if (!phone_record_valid(record()))
        return Outcome::end();
    const QString address = phone_entry_address(record());
    const QString number = phone_entry_number(record());
    return Outcome::end([address, number] {
        // The bulk-read flag is read when the action runs, not when the frame was parsed.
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
        store_phone_entry(address, number);
    });
}

// The module's answer to a table write: confirmed when it echoes the address
// that was written; the pair that was written is then stored and shown.
Outcome phone_write_answer(const QByteArray& p)
{
    const QString echoed = byte_to_hex(b(p, 0)) + QLatin1Char(':') + byte_to_hex(b(p, 1)) + QLatin1Char(':');
    return Outcome::end([echoed] {
        const Tq31eSettingsView* v = view();
        // With the window closed there is no written pair, so the error box shows.
        const std::optional<std::pair<QString, QString>> sent = v ? v->last_written_entry() : std::nullopt;
        const QString title = QStringLiteral("正确提示！！");
        if (!sent || sent->first != echoed) {
            platform::msgBox(QStringLiteral("模块的电话号码与地址配置错误"), platform::Buttons::Ok,
                             platform::Icon::Exclamation, title);
            return;
        }
        platform::msgBox(QStringLiteral("模块的电话号码与地址配置正确"), platform::Buttons::Ok,
                         platform::Icon::Information, title);
        store_phone_entry(sent->first, sent->second);
        // The window may have gone while the box was open.
        if (Tq31eSettingsView* after = view())
            after->append_entry(sent->first, sent->second);
    });
}

protocol::preamble::PreambleTable table()
{
    // Unlike the terminal's rules, any nonzero byte means power saving is on, and an off answer
    // ends the read-back instead of going on to the wake-mode query. The work-mode and
    // transmission answers are not kept as link settings.
    std::vector<CodeReader> readers = read_back_readers({
        .view = []() -> Tq31eReadBackView* { return view(); },
        .initialised_text = QStringLiteral("模块初始化已经完成，您可以设置参数了"),
        .power_saving_on = [](quint8 value) { return value != 0; },
        .after_power_saving_off = read_back_over,
        .keeps_link_settings = false,
    });
    readers.push_back({code::phone_table, phone_operation});
    std::vector<protocol::Field> further = {
        {phone_record_head_state, phone_record_head_length,
         [](const QByteArray& p) {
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
    preamble_family::register_preamble_handler(QStringLiteral("rx_tq31e_settings_reply"), table());
}

} // namespace tq31e
