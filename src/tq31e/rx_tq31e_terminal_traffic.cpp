// The traffic half of rx_tq31e_terminal: what the module sends about short
// messages, read by its work mode and transmission. Message bytes are
// gathered in rx_hex_text, whatever they are, until the terminal's
// end-of-block timer shows the block 200 ms after the last of them; answers
// are logged and named in status panel 2. A parse state this half does not
// know (one the read-back left) counts as between frames, and a block that
// never pauses is shown in parts, each time it reaches 64 KB.
#include "rx_tq31e_terminal.h"
#include "tq31e_terminal_view.h"
#include "protocol/d7_codes.h"
#include "protocol/reply_fields.h"
#include "protocol/hex_text.h"
#include "protocol/sms_frame.h"
#include "shell/shared.h"
#include "shell/status.h"
#include "shell/windows.h"

namespace tq31e {

using protocol::byte_to_hex;
using protocol::ReplyInput;
using shell::shared;

namespace {

namespace d7 = protocol::d7;
namespace passive = protocol::d7::passive;

Tq31eTerminalView* view() { return shell::find_view<Tq31eTerminalView>(QStringLiteral("TQ31E")); }

void log(const QString& hex_text)
{
    if (Tq31eTerminalView* v = view())
        v->log_received(hex_text);
}

QString hh(quint8 b) { return byte_to_hex(b) + QLatin1Char(':'); }

// A message's head starts a new block, replacing what was gathered.
void begin_block(const QString& head)
{
    shared.rx_hex_text = head;
    if (Tq31eTerminalView* v = view())
        v->begin_block();
}

// Every waiting byte joins the block; the block ends 200 ms after the last.
void gather(ReplyInput& in)
{
    const QByteArray bytes = *in.take(in.waiting());
    Tq31eTerminalView* v = view();
    constexpr qsizetype largest_text = qsizetype(largest_block) * 3;
    qsizetype done = 0;
    while (done < bytes.size()) {
        const qsizetype room = qMax<qsizetype>(1, (largest_text - shared.rx_hex_text.size()) / 3);
        const qsizetype n = qMin(room, bytes.size() - done);
        shared.rx_hex_text += protocol::to_hex_colon_text(QByteArrayView(bytes).sliced(done, n));
        done += n;
        if (shared.rx_hex_text.size() >= largest_text) {
            // What came so far is shown; the block goes on, and so does the
            // parser.
            if (v)
                v->show_block_part();
            else
                shared.rx_hex_text.clear();
        }
    }
    if (v)
        v->restart_block_timer();
}

// ---- Active transparent: every byte is data ----
void read_transparent(ReplyInput& in)
{
    gather(in);
    in.expect(protocol::between_frames, 1);
}

// ---- Active format: send results D7 FA/FC/FF, messages D7 01 and D8 01 ----
enum FormatState : qint16 { format_head = 0, format_after_d7 = 1, format_message = 2 };

void read_format(ReplyInput& in)
{
    while (in.waiting() > 0) {
        const qint16 state = in.state();
        if (state == format_message) {
            gather(in);
            continue;
        }
        const quint8 b = quint8(in.take(1)->at(0));
        if (state != format_after_d7) {
            if (b == d7::head)
                in.expect(format_after_d7, 1);
            else if (b == protocol::sms::type_single) {
                begin_block(hh(b));
                in.expect(format_message, 1);
            } else
                in.expect(format_head, 1);
            continue;
        }
        const auto result = [&](const char* word) {
            log(QStringLiteral("D7:") + hh(b));
            shell::show_module_state(QString::fromUtf8(word));
            in.expect(format_head, 1);
        };
        if (b == d7::code::sent)
            result("发送成功");
        else if (b == d7::code::send_failed)
            result("发送失败");
        else if (b == d7::code::not_on_network)
            result("没有上网");
        else if (b == protocol::sms::marker) {
            shell::show_module_state(QStringLiteral("接收短信"));
            begin_block(QStringLiteral("D7:01:"));
            in.expect(format_message, 1);
        }
        // Any other byte is dropped; the next is read as the byte after D7.
    }
}

// ---- Passive: answers "!" to the last request and "?" ----
enum PassiveState : qint16 {
    passive_head = 0,
    passive_address = 1,
    passive_first = 2,
    passive_second = 3,
    passive_empty = 4,
    passive_message = 5,
    passive_status = 6,
    passive_error = 7,
};

struct PassiveAnswer {
    quint8 b1 = 0, b2 = 0, b3 = 0, b4 = 0;
    QString head() const { return hh(passive::answer) + hh(b1) + hh(b2); }
};
PassiveAnswer answer;

void read_passive(ReplyInput& in)
{
    while (in.waiting() > 0) {
        switch (in.state()) {
        case passive_address: {
            const auto a = in.take(2);
            if (!a)
                return;
            answer.b1 = quint8(a->at(0));
            answer.b2 = quint8(a->at(1));
            in.expect(passive_first, 1);
            break;
        }
        case passive_first: {
            const quint8 x = quint8(in.take(1)->at(0));
            if (shared.passive_cmd == 1 || shared.passive_cmd == 2) {
                answer.b3 = x;
                in.expect(shared.passive_cmd == 1 ? passive_second : passive_status, shared.passive_cmd == 1 ? 1 : 2);
            } else if (shared.passive_cmd == 3) {
                log(answer.head() + hh(x));
                shell::show_module_state(QStringLiteral("格式正确"));
                in.expect(passive_head, 1);
            }
            // No request of these waits: the byte is dropped.
            break;
        }
        case passive_second:
            answer.b4 = quint8(in.take(1)->at(0));
            if (answer.b3 || answer.b4) {
                begin_block(answer.head() + hh(answer.b3) + hh(answer.b4));
                in.expect(passive_message, 1);
            } else
                in.expect(passive_empty, 1);
            break;
        case passive_empty: {
            const quint8 x = quint8(in.take(1)->at(0));
            log(answer.head() + hh(answer.b3) + hh(answer.b4) + hh(x));
            shell::show_module_state(QStringLiteral("读短信空"));
            in.expect(passive_head, 1);
            break;
        }
        case passive_message:
            gather(in);
            shell::show_module_state(QStringLiteral("接收短信"));
            break;
        case passive_status: {
            const auto c = in.take(2);
            if (!c)
                return;
            const quint8 c0 = quint8(c->at(0));
            log(answer.head() + hh(answer.b3) + hh(c0) + hh(quint8(c->at(1))));
            if (c0 == 0)
                shell::show_module_state(QStringLiteral("发送成功"));
            else if (c0 == 1)
                shell::show_module_state(QStringLiteral("发送失败"));
            else if (c0 == 2)
                shell::show_module_state(QStringLiteral("正在发送"));
            in.expect(passive_head, 1);
            break;
        }
        case passive_error: {
            const auto c = in.take(3);
            if (!c)
                return;
            log(hh(passive::format_error) + protocol::to_hex_colon_text(*c));
            shell::show_module_state(QStringLiteral("格式错误"));
            in.expect(passive_head, 1);
            break;
        }
        default: { // between frames, or a state this half does not know
            const quint8 b = quint8(in.take(1)->at(0));
            if (b == passive::answer)
                in.expect(passive_address, 2);
            else if (b == passive::format_error)
                in.expect(passive_error, 3);
            else
                in.expect(passive_head, 1);
            break;
        }
        }
    }
}

} // namespace

void read_sms_traffic(ReplyInput& in)
{
    if (shared.module_work_mode[0] == 0)
        read_passive(in);
    else if (shared.module_transmission[0] == 0)
        read_transparent(in);
    else
        read_format(in); // a transmission byte of 2 reads as format
}

} // namespace tq31e
