// Active mode with format transmission: the module's answers to a format send
// (D7 FA sent, D7 FF not on the network) and the format data frames in which
// it delivers data for the PC: D7 01, the sender's address, the data length
// (one byte or two, high first, as the edition's length form says) and the
// data.
#include "comm_view.h"
#include "tq52_comm_handlers.h"
#include "protocol/d7_codes.h"
#include "protocol/frames.h"
#include "protocol/hex_text.h"
#include "d7_family/d7_handler.h"
#include "shell/frame_log.h"
#include "shell/status.h"

namespace tq52 {

using namespace protocol::d7;
using protocol::to_hex_colon_text;

namespace {

enum : qint16 { address = 2, data = 3, length = 4 };

// The frame being read.
struct Frame {
    QByteArray address;
    QByteArray length_field;
    bool log_length = true;
};

void log_status(const QString& text, const QString& word)
{
    if (CommView* v = comm_view())
        v->log_frame(shell::log_rx_cmd, text);
    shell::show_module_state(word);
}

void show_frame(const Frame& f, const QByteArray& bytes)
{
    const QString rx = to_hex_colon_text(bytes);
    if (CommView* v = comm_view()) {
        v->show_sender(to_hex_colon_text(f.address));
        v->show_received(rx);
        const QByteArray head = f.log_length ? f.address + f.length_field : f.address;
        v->log_frame(shell::log_rx_data, QStringLiteral("D7:01:") + to_hex_colon_text(head) + rx);
    }
    shell::show_module_state(QStringLiteral("接收数据"));
}

} // namespace

void register_rx_format_data(const CommReceivers& receivers)
{
    auto frame = std::make_shared<Frame>();
    frame->log_length = receivers.format_log_shows_length;
    const LengthForm one_byte = receivers.one_byte_lengths;
    D7Table t;
    t.unknown_code_to_head = true;
    t.codes = {
        {code::sent, wait_head, [] { log_status(QStringLiteral("D7:FA:"), QStringLiteral("发送成功")); }},
        {code::not_on_network, wait_head, [] { log_status(QStringLiteral("D7:FF:"), QStringLiteral("没有上网")); }},
        {code::data, address},
    };
    t.fields = {
        {address, 2,
         [frame, one_byte](const QByteArray& b) {
             frame->address = b;
             return Outcome::next(length, one_byte() ? 1 : 2);
         }},
        // Lengths are unsigned: two bytes give 0 to 65535. A frame of length 0
        // has no data and is complete at once.
        {length, 0,
         [frame](const QByteArray& b) {
             frame->length_field = b;
             const int n = protocol::length_value(b);
             if (n == 0)
                 return Outcome::end([frame] { show_frame(*frame, {}); });
             return Outcome::next(data, n);
         }},
        {data, 0, [frame](const QByteArray& b) { return Outcome::end([frame, b] { show_frame(*frame, b); }); }},
    };
    d7_family::register_d7_handler(QStringLiteral("rx_format_data"), std::move(t));
}

} // namespace tq52
