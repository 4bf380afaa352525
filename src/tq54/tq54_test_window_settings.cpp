// The setting writes: domain name, baud rate, protocol and port, each one
// frame in one write, or a box that says why nothing was sent.
#include "tq54_test_window.h"
#include "protocol/baud_code.h"
#include "protocol/tq54_codes.h"
#include "protocol/frames.h"
#include "shell/main_window.h"
#include "shell/receive_mode.h"
#include "shell/shared.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace tq54 {

using namespace protocol::d7;
using shell::shared;

namespace {

void notice(const QString& text)
{
    platform::msgBox(text, platform::Buttons::Ok, platform::Icon::Information, QStringLiteral("系统提示"));
}

// The text in code page 936, one byte per character; nullopt, after a box,
// when a character takes two bytes there and so has no place in the frame.
std::optional<QByteArray> single_bytes(const QString& text)
{
    const QByteArray bytes = platform::toCp936(text);
    if (bytes.size() == text.size())
        return bytes;
    notice(QStringLiteral("输入的数据中有汉字等双字节字符，无法组成发射帧，请重新输入"));
    return std::nullopt;
}

void write(const QByteArray& frame) { shell::mainWin()->MSComm1.Output(frame); }

} // namespace

void Tq54TestWindow::write_domain()
{
    const QString name = Text1->text();
    if (name.isEmpty()) {
        notice(QStringLiteral("域名长度不可以为0，请重新输入"));
        return;
    }
    if (name.size() > tq54_codes::domain_max) {
        notice(QStringLiteral("域名长度不可以大于64，请重新输入"));
        return;
    }
    const std::optional<QByteArray> chars = single_bytes(name);
    if (!chars)
        return;
    // The frame is built in the shared buffer: the head, then the name.
    shared.io_bytes = protocol::d7_command_frame(tq54_codes::domain, sub::write, QByteArray(1, char(chars->size())));
    shared.io_bytes.append(*chars);
    write(shared.io_bytes);
}

void Tq54TestWindow::write_baud_rate()
{
    // The answer is read by a parser between frames.
    shell::expect_field(0, 1);
    write(protocol::d7_short_frame(code::baud).append(char(protocol::baud_code(Combo1->currentText()))));
    shared.param_read_active = true;
    awaiting_baud_ = true;
    Timer3->setEnabled(false);
    Timer3->setEnabled(true);
}

void Tq54TestWindow::end_baud_answer_wait()
{
    Timer3->setEnabled(false);
    awaiting_baud_ = false;
    shared.param_read_active = false;
    shell::expect_field(0, 1);
}

void Tq54TestWindow::write_protocol()
{
    const QString text = Combo2->currentText();
    quint8 value;
    if (text == QStringLiteral("TCP协议"))
        value = tq54_codes::tcp;
    else if (text == QStringLiteral("UDP协议"))
        value = tq54_codes::udp;
    else {
        notice(QStringLiteral("协议选择错误，请重新选择"));
        return;
    }
    write(protocol::d7_command_frame(tq54_codes::protocol, sub::write, QByteArray(1, char(value))));
}

void Tq54TestWindow::write_port()
{
    const QString text = Text4->text();
    if (text.isEmpty() || text.size() > tq54_codes::port_digits) {
        notice(QStringLiteral("输入端口错误，请重新输入"));
        return;
    }
    const std::optional<QByteArray> digits =
        single_bytes(text.rightJustified(tq54_codes::port_digits, QLatin1Char('0')));
    if (!digits)
        return;
    write(protocol::d7_command_frame(tq54_codes::port, sub::write, *digits));
}

} // namespace tq54
