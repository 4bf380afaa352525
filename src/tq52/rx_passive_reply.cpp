// Passive mode: the module's answers to the window's requests. "!" answers
// the last request (passive_cmd: 1 data sent, 2 read, 3 memory check) with the
// module's address and what that request asks for; "%" (sent), "@" (not on the
// network) and "?" (format error) carry three bytes that are not examined.
// The layouts after the address follow the module's length form.
#include "comm_view.h"
#include "tq52_comm_handlers.h"
#include "protocol/d7_codes.h"
#include "protocol/frames.h"
#include "protocol/hex_text.h"
#include "d7_family/d7_handler.h"
#include "shell/frame_log.h"
#include "shell/shared.h"
#include "shell/status.h"

namespace tq52 {

using namespace protocol::d7;
using protocol::to_hex_colon_text;

namespace {

// Payload states (0 and 1 are the engine's own).
enum : qint16 {
    read_data = 2,      // the stored bytes of a read and the end byte
    empty_read_end = 3, // the end byte of a read that found nothing
    sent = 4,
    offline = 5,
    format_error = 6,
    check_end = 7, // the end byte of a one-byte-form memory check
    sent_rest = 8, // what follows the address after a data send
    read_length = 9,
    check_state = 10, // the memory check's state byte (and one more, long form)
    address = 11,     // the module's address after "!"
};

struct Answer {
    QByteArray address;
    QByteArray length_field;
    // The one-byte-form memory check's text and state byte until its end byte.
    QString kept;
    quint8 state_byte = 0;
    bool one_byte = true;
};

void log_command(const QString& text, const QString& word)
{
    if (CommView* v = comm_view())
        v->log_frame(shell::log_rx_cmd, text);
    shell::show_module_state(word);
}

QString head_and_address(const Answer& a) { return QStringLiteral("21:") + to_hex_colon_text(a.address); }

// The stored bytes (a format data frame) and the end byte of a read.
void show_read(const Answer& a, const QByteArray& bytes)
{
    const QString rx = to_hex_colon_text(bytes);
    // The log text carries its own line end, so a blank line follows it.
    const QString log = head_and_address(a) + to_hex_colon_text(a.length_field) + rx + QStringLiteral("\r\n");
    const int data_from = a.one_byte ? 5 : 6;
    const qsizetype data_count = bytes.size() - 1 - data_from;
    if (CommView* v = comm_view()) {
        v->log_frame(shell::log_rx_data, log);
        // The stored frame's sender address: its third and fourth bytes.
        v->show_sender(log.mid(a.one_byte ? 18 : 21, 6));
        v->show_received(data_count > 0 ? to_hex_colon_text(bytes.mid(data_from, data_count)) : QString());
    }
    shell::show_module_state(QStringLiteral("接收数据"));
}

Outcome three_bytes(const QString& head, const QString& word, const QByteArray& b)
{
    return Outcome::end([head, word, b] { log_command(head + to_hex_colon_text(b), word); });
}

} // namespace

void register_rx_passive_reply(const CommReceivers& receivers)
{
    auto answer = std::make_shared<Answer>();
    const LengthForm one_byte = receivers.one_byte_lengths;
    D7Table t;
    t.no_head = true;
    t.codes = {{passive::answer, address},
               {passive::sent, sent},
               {passive::offline, offline},
               {passive::format_error, format_error}};
    t.fields = {
        {address, 2,
         [answer, one_byte](const QByteArray& b) {
             answer->address = b;
             answer->one_byte = one_byte();
             const int form = answer->one_byte ? 1 : 2;
             switch (shell::shared.passive_cmd) {
             case 1:
                 return Outcome::next(sent_rest, form);
             case 2:
                 return Outcome::next(read_length, form);
             case 3:
                 return Outcome::next(check_state, form);
             default:
                 // No request is known: the answer is dropped and the next
                 // byte is looked at as the head of a new answer.
                 return Outcome::end();
             }
         }},
        {sent_rest, 0,
         [answer](const QByteArray&) {
             return Outcome::end([answer] {
                 log_command(head_and_address(*answer) + QStringLiteral("0D:"), QStringLiteral("发送数据"));
             });
         }},
        // Lengths are unsigned: two bytes give 0 to 65535.
        {read_length, 0,
         [answer](const QByteArray& b) {
             answer->length_field = b;
             const int n = protocol::length_value(b);
             return n == 0 ? Outcome::next(empty_read_end, 1) : Outcome::next(read_data, n + 1);
         }},
        {read_data, 0, [answer](const QByteArray& b) { return Outcome::end([answer, b] { show_read(*answer, b); }); }},
        {empty_read_end, 1,
         [answer](const QByteArray& b) {
             if (b.at(0) != passive::end)
                 return Outcome::stay();
             return Outcome::end([answer] {
                 log_command(head_and_address(*answer) + to_hex_colon_text(answer->length_field) +
                                 QStringLiteral("0D:"),
                             QStringLiteral("内存为空"));
             });
         }},
        // The two forms test the state byte differently: one-byte "1" means
        // data held, two-byte "0" means empty.
        {check_state, 0,
         [answer](const QByteArray& b) {
             const QString text = head_and_address(*answer) + to_hex_colon_text(b);
             if (!answer->one_byte)
                 return Outcome::end([text, s = quint8(b.at(0))] {
                     log_command(text,
                                 s == passive::memory_empty ? QStringLiteral("内存已空") : QStringLiteral("内存不空"));
                 });
             answer->kept = text;
             answer->state_byte = quint8(b.at(0));
             return Outcome::next(check_end, 1);
         }},
        {check_end, 1,
         [answer](const QByteArray& b) {
             if (b.at(0) != passive::end)
                 return Outcome::end(); // ends silently
             return Outcome::end([text = answer->kept, s = answer->state_byte] {
                 log_command(text + QStringLiteral("0D:"),
                             s == passive::memory_held ? QStringLiteral("内存不空") : QStringLiteral("内存已空"));
             });
         }},
        {sent, 3,
         [](const QByteArray& b) { return three_bytes(QStringLiteral("25:"), QStringLiteral("发送成功"), b); }},
        {offline, 3,
         [](const QByteArray& b) { return three_bytes(QStringLiteral("40:"), QStringLiteral("没有上网"), b); }},
        {format_error, 3,
         [](const QByteArray& b) { return three_bytes(QStringLiteral("3F:"), QStringLiteral("格式错误"), b); }},
    };
    d7_family::register_d7_handler(QStringLiteral("rx_passive_reply"), std::move(t));
}

} // namespace tq52
