// The window's send paths: user data in each work mode, and the passive
// read and memory-check requests.
#include "tq52_comm_window.h"
#include "protocol/frames.h"
#include "protocol/hex_text.h"
#include "shell/frame_log.h"
#include "shell/send_checks.h"
#include "shell/shared.h"
#include "shell/status.h"

namespace tq52 {

using shell::error_box;
using shell::refuse_double_byte;
using shell::shared;

using shell::error_box;
using shell::module_address_ok;
using shell::open_port;
using shell::refuse_double_byte;

// Handles the send button. It first trims the send text to whole "XX:" groups, then checks the
// length limit for the length form, then hands off to the send path of the current receive mode.
void Tq52CommWindow::send_data_click()
{
    QPlainTextEdit* send = send_area();
    const QString text = send->toPlainText();
    // Each byte takes three characters. For example, "12:34:5" (7 characters) gives whole = 6, so
    // the area is cut back to "12:34:".
    const qsizetype whole = text.size() / 3 * 3;
    if (whole != text.size())
        send->setPlainText(text.left(whole));
    // An area holding fewer than three characters ends up empty and is refused here.
    if (whole == 0) {
        error_box(QStringLiteral("发射区没有需要发射的数据，请重新输入"));
        return;
    }
    // The limit uses shared.send_byte_count, not the trimmed text. It is 240 bytes when the length
    // fields are one byte and 1000 otherwise.
    const bool one_byte = one_byte_lengths_();
    if (one_byte && shared.send_byte_count > 240) {
        error_box(QStringLiteral("发射区的数据超过240字节，模块将无法正确传送，请重新输入"));
        return;
    }
    if (!one_byte && shared.send_byte_count > 1000) {
        error_box(QStringLiteral("发射区的数据超过1000字节，模块将无法正确传送，请重新输入"));
        return;
    }
    // Mode 12 means the refresh has taken the port, so a send click does nothing until end_refresh
    // restores the mode.
    switch (shared.receive_mode) {
    case 4:
        // passive_cmd records the last passive request that went out: 1 for data, 2 for read, 3
        // for memory check. It is set only after the address check and the write both succeed.
        if (module_address_ok(box(module_box)->text()) && send_passive())
            shared.passive_cmd = 1;
        break;
    case 5:
        send_format();
        break;
    case 6:
        send_transparent();
        break;
    default: // a parameter refresh is running
        break;
    }
}

namespace {

// Writes a data frame and, once it has gone out, logs it and shows 发射数据.
// False when the write failed.
bool write_data_frame(platform::CommPort* port, widgets::TextArea* log, const QByteArray& frame)
{
    // On a failed write nothing is logged and the state line is left as it was.
    if (!port->Output(frame))
        return false;
    shell::append_log_line(log, shell::log_tx_data, protocol::to_hex_colon_text(frame));
    shell::show_module_state(QStringLiteral("发射数据"));
    return true;
}

} // namespace

bool Tq52CommWindow::send_format()
{
    const QString data = send_area()->toPlainText();
    const QString receiver = box(receiver_box)->text();
    // At least five characters are needed for the two groups "XX:XX" that hex_group_byte reads as
    // the receiver's two bytes (groups 0 and 1).
    if (receiver.size() < 5 || refuse_double_byte({data, receiver}))
        return false;
    platform::CommPort* port = open_port();
    if (!port)
        return false;
    // Converts at most shared.send_byte_count bytes from the hex-colon text.
    const QByteArray bytes = protocol::read_hex_colon_text(data, shared.send_byte_count);
    return write_data_frame(port, area(source_text),
                            protocol::format_data_frame(protocol::hex_group_byte(receiver, 0),
                                                        protocol::hex_group_byte(receiver, 1), bytes,
                                                        one_byte_lengths_()));
}

bool Tq52CommWindow::send_passive()
{
    const QString data = send_area()->toPlainText();
    const QString receiver = box(receiver_box)->text();
    const QString module = box(module_box)->text();
    if (receiver.size() < 5 || refuse_double_byte({data, receiver, module}))
        return false;
    platform::CommPort* port = open_port();
    if (!port)
        return false;
    const QByteArray bytes = protocol::read_hex_colon_text(data, shared.send_byte_count);
    const bool one_byte = one_byte_lengths_();
    // The passive write nests a complete format data frame, addressed to the receiver, inside a
    // frame addressed to the module. Both layers use the same length form.
    const QByteArray body = protocol::format_data_frame(protocol::hex_group_byte(receiver, 0),
                                                        protocol::hex_group_byte(receiver, 1), bytes, one_byte);
    return write_data_frame(port, area(source_text),
                            protocol::passive_write_frame(protocol::hex_group_byte(module, 0),
                                                          protocol::hex_group_byte(module, 1), body, one_byte));
}

bool Tq52CommWindow::send_transparent()
{
    const QString data = send_area()->toPlainText();
    // Transparent data carries no address, so only the data text is checked, and it goes out as
    // raw bytes.
    if (refuse_double_byte({data}))
        return false;
    platform::CommPort* port = open_port();
    if (!port)
        return false;
    return write_data_frame(port, area(source_text), protocol::read_hex_colon_text(data, shared.send_byte_count));
}

namespace {

// The port for a passive request to the module-address box's address, once
// the address has passed its checks; nullptr when the request must stop.
platform::CommPort* request_port(const QString& module)
{
    // The double-byte check runs only when the module address has passed module_address_ok.
    if (!module_address_ok(module) || refuse_double_byte({module}))
        return nullptr;
    return open_port();
}

} // namespace

void Tq52CommWindow::read_click()
{
    const QString module = box(module_box)->text();
    platform::CommPort* port = request_port(module);
    if (!port)
        return;
    // A failed write leaves passive_cmd and the log unchanged.
    if (!port->Output(
            protocol::passive_read_frame(protocol::hex_group_byte(module, 0), protocol::hex_group_byte(module, 1))))
        return;
    shared.passive_cmd = 2;
    // The log line is rebuilt from the module box's text around the read code, not from the frame
    // bytes.
    shell::append_log_line(area(source_text), shell::log_tx_cmd,
                           QStringLiteral("24:") + module + QStringLiteral("52:0D:"));
}

void Tq52CommWindow::memory_check_click()
{
    const QString module = box(module_box)->text();
    platform::CommPort* port = request_port(module);
    if (!port)
        return;
    const bool one_byte = one_byte_lengths_();
    // A passive write with an empty body asks for the memory check. The logged length is one or
    // two zero bytes, following the length form.
    if (!port->Output(protocol::passive_write_frame(protocol::hex_group_byte(module, 0),
                                                    protocol::hex_group_byte(module, 1), {}, one_byte)))
        return;
    shared.passive_cmd = 3;
    shell::append_log_line(area(source_text), shell::log_tx_cmd,
                           QStringLiteral("24:") + module +
                               (one_byte ? QStringLiteral("57:00:0D:") : QStringLiteral("57:00:00:0D:")));
}

} // namespace tq52
