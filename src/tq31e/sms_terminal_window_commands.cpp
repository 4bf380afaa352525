// The row of command buttons: the passive read and status requests, the
// short message in each work mode and transmission, 复位 and 退出. Every
// frame goes out with DTR low, after a pause of 2000 ms in which nothing
// else runs.
#include "sms_terminal_window.h"
#include "protocol/frames.h"
#include "protocol/hex_text.h"
#include "protocol/sms_frame.h"
#include "shell/frame_log.h"
#include "shell/send_checks.h"
#include "shell/main_window.h"
#include "shell/receive_mode.h"
#include "shell/shared.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPushButton>

namespace tq31e {

using shell::shared;

namespace {

constexpr int dtr_pause_ms = 2000;

void notice(const QString& text)
{
    platform::msgBox(text, platform::Buttons::Ok, platform::Icon::None, QStringLiteral("系统提示"));
}

// The module-address box holds the two address bytes as "AA:BB:".
bool module_address_given(const QString& address)
{
    if (address.size() != 6) {
        notice(QStringLiteral("您输入的模块地址不正确，请重新输入"));
        return false;
    }
    return !shell::refuse_double_byte({address});
}

bool message_given(const QString& text, Manner manner)
{
    if (!message_text_given(text, manner)) {
        notice(QStringLiteral("您所发射的内容不符合要求， 请输入要发射的内容"));
        return false;
    }
    return manner == Manner::chinese || !shell::refuse_double_byte({text});
}

bool phone_given(const QString& number)
{
    if (number.size() != 11) {
        notice(QStringLiteral("您接收方地址不符合要求， 请输入接收方地址"));
        return false;
    }
    return !shell::refuse_double_byte({number});
}

// A length field holds at most a signed 16-bit value.
bool length_fits(qsizetype length)
{
    if (length <= protocol::sms::largest_length)
        return true;
    shell::error_box(
        QStringLiteral("发射区的数据超过%1字节，模块将无法正确传送，请重新输入").arg(protocol::sms::largest_length));
    return false;
}

platform::CommPort& port() { return shell::mainWin()->MSComm1; }

} // namespace

void SmsTerminalWindow::command_click(int index)
{
    // 复位 and 退出 need no port.
    if (index != reset_button && index != exit_button && shell::refuse_closed_port())
        return;
    shared.sms_param_read_active = false;
    // The parser waits for the head of a new frame.
    shared.parse_state = 0;
    shell::set_read_length(1);
    QCoreApplication::processEvents();
    if (isUnloaded())
        return;
    QPushButton* button = Command1[size_t(index)];
    button->setEnabled(false);
    switch (index) {
    case read_button:
        send_request(true);
        break;
    case status_button:
        send_request(false);
        break;
    case send_button:
        send_click();
        break;
    case exit_button:
        exit_click();
        return;
    default: // 复位 has no frame.
        break;
    }
    if (!isUnloaded())
        button->setEnabled(true);
}

void SmsTerminalWindow::send_request(bool read)
{
    const QString address = Text2->text();
    if (!module_address_given(address))
        return;
    const quint8 a1 = protocol::hex_group_byte(address, 0);
    const quint8 a2 = protocol::hex_group_byte(address, 1);
    const QByteArray frame =
        read ? protocol::passive_read_frame(a1, a2) : protocol::passive_write_frame(a1, a2, {}, false);
    port().setDTREnable(false);
    platform::clock().pause(dtr_pause_ms);
    // A write that fails closes the port, and the port-error box says why.
    const bool sent = port().Output(frame);
    shared.passive_cmd = read ? 1 : 2;
    if (sent)
        log_line(shell::log_sent, protocol::to_hex_colon_text(frame));
    port().setDTREnable(true);
}

void SmsTerminalWindow::send_click()
{
    const Manner manner = checked_manner();
    const bool passive = shared.module_work_mode[0] == 0;
    const bool format = shared.module_transmission[0] != 0;
    const QString text = message_text(send_area()->toPlainText());
    const QString address = Text2->text();
    const QString number = box(receiver_box)->text();
    if (!message_given(text, manner) || (passive && !module_address_given(address)) || (format && !phone_given(number)))
        return;
    const Message message = encode_message(text, manner);
    // The passive format frame's outer length counts the short message's head.
    if (!length_fits(message.bytes.size() + (passive && format ? protocol::sms::head_length : 0)))
        return;

    port().setDTREnable(false);
    shared.passive_cmd = 3;
    platform::clock().pause(dtr_pause_ms);
    QByteArray frame =
        format ? protocol::sms::sms_data_frame(message.type, phone_bytes(number), message.bytes) : message.bytes;
    if (passive)
        frame = protocol::passive_write_frame(protocol::hex_group_byte(address, 0),
                                              protocol::hex_group_byte(address, 1), frame, false);
    if (port().Output(frame))
        log_line(shell::log_sent, protocol::to_hex_colon_text(frame));
    port().setDTREnable(true);
}

void SmsTerminalWindow::exit_click()
{
    shell::MainWindow* w = shell::mainWin();
    w->sms_Manner->menuAction()->setVisible(false);
    w->StatusBar1->setPanel(1, QStringLiteral("未使用"));
    if (w->MSComm1.PortOpen())
        w->MSComm1.setPortOpen(false);
    unload();
}

} // namespace tq31e
