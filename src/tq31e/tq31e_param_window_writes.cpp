// The buttons of Form17 that write one parameter each: one whole frame per
// click, built in io_bytes; nothing waits for the module. A box too short for
// the characters its frame reads, or a value outside its field, is refused.
#include "leading_number.h"
#include "tq31e_param_window.h"
#include "protocol/baud_code.h"
#include "protocol/frames.h"
#include "protocol/hex_text.h"
#include "protocol/tq31e_codes.h"
#include "shell/main_window.h"
#include "shell/shared.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include <limits>

namespace tq31e {

using namespace protocol::preamble;

namespace {

// The byte of the character pair at position i (from 1) of a text: each
// character a hexadecimal digit's value, any other character 0.
char pair(const QString& text, int i)
{
    return char(protocol::hex_char_value(protocol::char_code(text, i - 1)) * 16 +
                protocol::hex_char_value(protocol::char_code(text, i)));
}

// The bytes of the pairs at these positions, or nothing when the text is too
// short for the last of them.
std::optional<QByteArray> pairs(const QString& text, std::initializer_list<int> at)
{
    QByteArray out;
    for (int i : at) {
        if (text.size() < i + 1)
            return std::nullopt;
        out.append(pair(text, i));
    }
    return out;
}

QByteArray one(quint8 v) { return QByteArray(1, char(v)); }

} // namespace

void Tq31eParamWindow::write(const QByteArray& frame)
{
    shell::shared.io_bytes = frame;
    shell::mainWin()->MSComm1.Output(shell::shared.io_bytes);
}

void Tq31eParamWindow::refuse()
{
    platform::msgBox(QStringLiteral("模块设置时参数不全"), platform::Buttons::Ok, platform::Icon::None,
                     QStringLiteral("系统提示"));
}

void Tq31eParamWindow::write_password_required()
{
    write(protocol::preamble_command_frame(code::password_required, sub::write, one(Option1->isChecked() ? 1 : 0)));
}

void Tq31eParamWindow::write_sms_password()
{
    const std::optional<QByteArray> password = pairs(Text1->text(), {1, 4, 7, 10});
    if (!password)
        return refuse();
    write(protocol::preamble_command_frame(code::password, sub::write, *password));
}

void Tq31eParamWindow::write_receiver_number()
{
    // The first digit always goes as 01; the other ten as packed decimal.
    const std::optional<QByteArray> digits = pairs(Text2->text(), {2, 4, 6, 8, 10});
    if (!digits)
        return refuse();
    write(protocol::preamble_command_frame(code::receiver_number, sub::write, one(phone_first_digit) + *digits));
}

void Tq31eParamWindow::write_passive_address()
{
    const std::optional<QByteArray> address = pairs(Text3->text(), {1, 4});
    if (!address)
        return refuse();
    write(protocol::preamble_command_frame(code::passive_address, sub::write, *address));
}

void Tq31eParamWindow::write_baud_rate()
{
    // The module's rate only: the PC's port keeps its settings.
    write(protocol::preamble_command_frame(code::baud, sub::write, one(protocol::baud_code(Combo3->currentText()))));
}

void Tq31eParamWindow::write_restart_time()
{
    // Seconds in units of 5 ms, a signed 32-bit count sent high byte first.
    const double units = leading_number(Text4->text()) / 0.005;
    if (!(units >= 0 && units <= double(std::numeric_limits<qint32>::max())))
        return refuse();
    const qint64 n = platform::roundHalfEven(units);
    if (n > std::numeric_limits<qint32>::max())
        return refuse();
    QByteArray count;
    for (int shift : {24, 16, 8, 0})
        count.append(char((n >> shift) & 0xFF));
    write(protocol::preamble_command_frame(code::silence_restart, sub::write, count));
}

void Tq31eParamWindow::write_module_type()
{
    if (Option3->isChecked())
        write(protocol::preamble_command_frame(code::net_mode, sub::write, one(value::short_message)));
    else if (Option4->isChecked())
        write(protocol::preamble_command_frame(code::net_mode, sub::write, one(value::gprs)));
}

} // namespace tq31e
