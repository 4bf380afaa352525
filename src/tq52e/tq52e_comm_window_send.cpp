// The window's commands to the module: user data in each work mode, and the
// passive read and memory check. Each is preceded by a pause of 2 s with DTR
// low, during which the program does nothing else, and ends with DTR high.
#include "tq52e_comm_window.h"
#include "block_cut.h"
#include "protocol/frames.h"
#include "protocol/hex_text.h"
#include "protocol/tq52e_data_reader.h"
#include "shell/frame_log.h"
#include "shell/receive_mode.h"
#include "shell/send_checks.h"
#include "shell/shared.h"
#include "platform/clock.h"
#include "platform/dialogs.h"

namespace tq52e {

using shell::shared;

namespace {

namespace passive_request = protocol::tq52e::passive_request;

// The pause before every command, with DTR low.
constexpr int command_pause_ms = 2000;
// The longest data a two-byte length field describes; passive format carries
// six more bytes (the inner head) in its outer length.
constexpr qsizetype max_length = 65535;
constexpr qsizetype inner_head = 6;

void system_box(const QString& text)
{
    platform::msgBox(text, platform::Buttons::Ok, platform::Icon::None, QStringLiteral("系统提示"));
}

// The two bytes of an address box ("12:34:").
quint8 address_byte(const QString& text, int i) { return protocol::hex_group_byte(text, i); }

} // namespace

platform::CommPort* Tq52eCommWindow::pause_before_command()
{
    platform::CommPort* port = shell::open_port();
    if (!port)
        return nullptr;
    port->setDTREnable(false);
    platform::clock().pause(command_pause_ms);
    return port;
}

void Tq52eCommWindow::send_data()
{
    const QString data = send_area()->toPlainText();
    const QString module = box(module_box)->text();
    const QString receiver = box(receiver_box)->text();
    const WorkMode mode = found_work_mode();
    const bool passive = mode == WorkMode::passive_format || mode == WorkMode::passive_transparent;
    const bool format = mode == WorkMode::passive_format || mode == WorkMode::active_format;
    if (data.size() <= 2) {
        system_box(QStringLiteral("您所发射的内容不符合要求， 请输入要发射的内容"));
        return;
    }
    if (passive && !shell::module_address_ok(module))
        return;
    if (format && receiver.size() != 6) {
        system_box(QStringLiteral("您接收方地址不符合要求， 请输入接收方地址"));
        return;
    }
    if (shell::refuse_double_byte({data, passive ? module : QString(), format ? receiver : QString()}))
        return;
    // A final pair without its ":" counts as a byte.
    const qsizetype n = (data.size() + 1) / 3;
    const qsizetype limit = mode == WorkMode::passive_format ? max_length - inner_head : max_length;
    if (mode != WorkMode::active_transparent && n > limit) {
        shell::error_box(QStringLiteral("发射区的数据超过%1字节，无法组成发射帧，请重新输入").arg(limit));
        return;
    }

    platform::CommPort* port = pause_before_command();
    if (!port)
        return;
    const QByteArray bytes = protocol::read_hex_colon_text(data, int(n));
    const QByteArray body =
        format ? protocol::format_data_frame(address_byte(receiver, 0), address_byte(receiver, 1), bytes, false)
               : bytes;
    shared.io_bytes =
        passive ? protocol::passive_write_frame(address_byte(module, 0), address_byte(module, 1), body, false) : body;
    const bool written = port->Output(shared.io_bytes);
    shared.param_read_active = false;
    if (written)
        log_sent(shared.io_bytes);
    port->setDTREnable(true);
    shared.passive_cmd = passive_request::data_sent;
}

void Tq52eCommWindow::read_data()
{
    const QString module = box(module_box)->text();
    send_request(protocol::passive_read_frame(address_byte(module, 0), address_byte(module, 1)), passive_request::read,
                 QStringLiteral("52:0D:"));
}

void Tq52eCommWindow::check_memory()
{
    const QString module = box(module_box)->text();
    send_request(protocol::passive_write_frame(address_byte(module, 0), address_byte(module, 1), {}, false),
                 passive_request::memory_check, QStringLiteral("57:00:00:0D:"));
}

void Tq52eCommWindow::send_request(const QByteArray& frame, qint16 kind, const QString& log_rest)
{
    const QString module = box(module_box)->text();
    if (!shell::module_address_ok(module) || shell::refuse_double_byte({module}))
        return;
    platform::CommPort* port = pause_before_command();
    if (!port)
        return;
    const bool written = port->Output(frame);
    shared.passive_cmd = kind;
    if (written)
        log_request(module, log_rest);
    shared.param_read_active = false;
    shell::expect_field(0, 1);
    port->setDTREnable(true);
}

} // namespace tq52e
