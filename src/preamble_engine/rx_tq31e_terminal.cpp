// The read-back half of rx_tq31e_terminal: each answer fills its value of
// 系统设置 and stores the step of the read-back's next query.
#include "rx_tq31e_terminal.h"
#include "preamble_handler.h"
#include "preamble_values.h"
#include "tq31e_terminal_view.h"
#include "legacy_engine/tq52_values.h"
#include "protocol/hex_text.h"
#include "shell/dispatcher.h"
#include "shell/main_window.h"
#include "shell/reply_port.h"
#include "shell/shared.h"
#include "shell/windows.h"
#include "platform/dialogs.h"

namespace preamble {

using namespace protocol::preamble;
using protocol::byte_to_hex;
using protocol::Outcome;
using shell::shared;

namespace {

// Finds the open terminal view by the name "TQ31E"; fill shows nothing when this gives null.
Tq31eTerminalView* view() { return shell::find_view<Tq31eTerminalView>(QStringLiteral("TQ31E")); }

// Reads byte i as unsigned, so payload bytes from 0x80 up give 128 to 255 and not negative values.
quint8 byte(const QByteArray& p, int i) { return quint8(p.at(i)); }

// The reply ends: the view (if the terminal is open) is filled and the
// read-back's next step stored.
Outcome fill(std::function<void(Tq31eTerminalView&)> show, qint16 next_step)
{
    // The view and the step are both set inside the end action, so neither changes until the reply
    // has been read whole.
    return Outcome::end([show = std::move(show), next_step] {
        if (Tq31eTerminalView* v = view())
            show(*v);
        // The step is stored even when no view is open, so the read-back moves on either way.
        shared.sms_param_step = next_step;
    });
}

// Bytes b1 to bn as hh ":" each.
QString colon_bytes(const QByteArray& p, int from, int to)
{
    // Each byte gives two hex digits and a colon, the last one too: bytes 12 AB from 1 to 2 give
    // "12:AB:"; from above to gives an empty text.
    QString t;
    for (int i = from; i <= to; ++i)
        t += byte_to_hex(byte(p, i)) + QLatin1Char(':');
    return t;
}

// Byte 0 is the status: initialised ends the reply with a message box, fault and failure end it
// with no action, and any other value returns stay and does not end it.
Outcome status_report(const QByteArray& p)
{
    switch (byte(p, 0)) {
    case status::initialised:
        return Outcome::end([] {
            platform::msgBox(QStringLiteral("模块初始化已经完成，您可以接收和发射数据了"), platform::Buttons::Ok,
                             platform::Icon::None, QStringLiteral("提示信息"));
        });
    case status::fault:
    case status::failure:
        return Outcome::end();
    default:
        return Outcome::stay();
    }
}

// One reader per reply code: each decodes its payload, then hands fill a callback for the view and
// the read-back's next step, which often depends on the value read.
std::vector<CodeReader> readers()
{
    return {
        {code::status, status_report},
        {code::work_mode,
         [](const QByteArray& p) {
             const quint8 mode = byte(p, 1);
             // The mode goes into shared at once, not in the end action, so it is set even when no
             // view is open.
             shared.module_work_mode[0] = mode;
             // A nonzero mode leads to step 6, zero to step 5.
             return fill(
                 [mode](Tq31eTerminalView& v) {
                     v.show_work_mode(mode ? QStringLiteral("主动方式") : QStringLiteral("被动方式"));
                 },
                 mode ? 6 : 5);
         }},
        {code::transmission,
         [](const QByteArray& p) {
             const quint8 t = byte(p, 1);
             shared.module_transmission[0] = t;
             // A nonzero byte leads to step 10, zero to step 7.
             return fill(
                 [t](Tq31eTerminalView& v) {
                     v.show_transmission(t ? QStringLiteral("格式传输") : QStringLiteral("透明传输"));
                 },
                 t ? 10 : 7);
         }},
        {code::receiver_number,
         [](const QByteArray& p) {
             // A literal "1" is followed by bytes 2 to 6 as hex pairs: 38 01 23 45 67 give
             // "13801234567".
             QString number = QStringLiteral("1");
             for (int i = 2; i <= 6; ++i)
                 number += byte_to_hex(byte(p, i));
             return fill([number](Tq31eTerminalView& v) { v.show_receiver_number(number); }, 10);
         }},
        {code::password_required,
         [](const QByteArray& p) {
             const bool required = byte(p, 1) != 0;
             // Any nonzero byte counts as a password being set; that case goes on to step 3 to
             // read it, the other to step 4.
             return fill(
                 [required](Tq31eTerminalView& v) {
                     v.show_password_required(required ? QStringLiteral("有密码") : QStringLiteral("无密码"));
                 },
                 required ? 3 : 4);
         }},
        {code::password,
         [](const QByteArray& p) {
             // Four password bytes as "hh:hh:hh:hh:", trailing colon included.
             const QString text = colon_bytes(p, 1, 4);
             return fill([text](Tq31eTerminalView& v) { v.show_password(text); }, 4);
         }},
        {code::version,
         [](const QByteArray& p) {
             const QString version = legacy::version_text(p.mid(1, 11)).trimmed();
             return fill(
                 [version](Tq31eTerminalView& v) {
                     // The port settings are read when the view is filled; the last six characters
                     // are cut off and "bps" appended.
                     const QString settings = shell::mainWin()->MSComm1.Settings();
                     v.show_version(settings.left(settings.size() - 6) + QStringLiteral("bps"), version);
                 },
                 1);
         }},
        {code::passive_address,
         [](const QByteArray& p) {
             const QString text = colon_bytes(p, 1, 2);
             return fill([text](Tq31eTerminalView& v) { v.show_passive_address(text); }, 6);
         }},
        {code::baud, [](const QByteArray&) { return Outcome::end(); }},
        {code::silence_restart,
         [](const QByteArray& p) {
             QStringList groups;
             for (int i = 1; i <= 4; ++i)
                 groups << byte_to_hex(byte(p, i));
             const QString bytes = groups.join(QLatin1Char(' '));
             // The four bytes are shown twice: spaced, and run together in a formula: 00 00 01 F4
             // give "00 00 01 F4" and "(000001F4) * 0.005 s"; the product is not worked out.
             const QString seconds = QStringLiteral("(") + groups.join(QString()) + QStringLiteral(") * 0.005 s");
             return fill([bytes, seconds](Tq31eTerminalView& v) { v.show_restart_time(bytes, seconds); }, 2);
         }},
        {code::method,
         [](const QByteArray& p) {
             const bool first = byte(p, 1) != 0;
             return fill(
                 [first](Tq31eTerminalView& v) {
                     // The method is shown in the transmission label; a nonzero byte leads to step
                     // 8, zero to step 9.
                     v.show_transmission(first ? QStringLiteral("透明方式1") : QStringLiteral("透明方式2"));
                 },
                 first ? 8 : 9);
         }},
        {code::address_rules,
         [](const QByteArray& p) {
             const QString start = QString::number(byte(p, 1));
             const QString length = QString::number(byte(p, 2));
             const QString largest = QString::number(byte(p, 3));
             const QString type = tq31e_address_type_word(byte(p, 4));
             // The four texts are copied into the callback, so it does not depend on the payload
             // after the reply.
             return fill([=](Tq31eTerminalView& v) { v.show_address_rules(start, length, largest, type); }, 10);
         }},
        {code::power_saving,
         [](const QByteArray& p) {
             // Only the value 1 counts as power saving.
             const bool on = byte(p, 1) == 1;
             // A power-saving module goes on to step 11, any other value to step 12.
             return fill(
                 [on](Tq31eTerminalView& v) {
                     v.show_power_saving(on ? QStringLiteral("有省电") : QStringLiteral("无省电"));
                 },
                 on ? 11 : 12);
         }},
        {code::wake_times,
         [](const QByteArray& p) {
             // Bytes 1 to 4 are read as two 16-bit counts of 0.4 s each.
             const QString times = wake_times_text(p);
             return fill([times](Tq31eTerminalView& v) { v.show_wake_times(times); }, 12);
         }},
        {code::wake_mode,
         [](const QByteArray& p) {
             const bool second = byte(p, 1) != 0;
             // Both wake-up modes lead to step 13.
             return fill(
                 [second](Tq31eTerminalView& v) {
                     v.show_wake_mode(second ? QStringLiteral("模式2") : QStringLiteral("模式1"));
                 },
                 13);
         }},
    };
}

} // namespace

void register_rx_tq31e_terminal()
{
    // The engine is built once here and shared by every call of the handler.
    auto engine = make_engine(preamble_table(tq31e_terminal_replies, readers()));
    shell::register_reply_handler(QStringLiteral("rx_tq31e_terminal"), [engine] {
        // Replies go to the preamble engine only while a read-back is active; otherwise the bytes
        // go to read_sms_traffic through a new ReplyEvent.
        if (shared.sms_param_read_active) {
            run_preamble(*engine);
            return;
        }
        shell::ReplyEvent event;
        read_sms_traffic(event.input());
    });
}

} // namespace preamble
