/*
 * Builds the TQ53 setting-command frames from the settings tab's texts. Each function turns its
 * text into a data part and hands it, with its command code, to d7_command_frame. Every function
 * except baud_frame passes sub::write as the sub-code. The constants below fix the data lengths,
 * so the texts never change them. No state is shared, and each call stands alone.
 */
#include "setting_frames.h"
#include "protocol/baud_code.h"
#include "protocol/frames.h"
#include "protocol/hex_text.h"
#include "protocol/tq53_codes.h"
#include "platform/text.h"

namespace tq53 {

using namespace protocol::d7;
using protocol::d7_command_frame;

namespace {
// Data lengths: four password bytes, five port characters, and four decimal digits per IP octet,
// read as two groups of two.
constexpr int password_bytes = 4;
constexpr int port_digits = 5;
constexpr int octet_digits = 4;
} // namespace

QByteArray password_frame(const QString& text)
{
    return d7_command_frame(tq53_codes::sms_password, sub::write, protocol::read_hex_colon_text(text, password_bytes));
}

QByteArray baud_frame(const QString& rate_text)
{
    // The code stands where the sub-code would.
    return d7_command_frame(code::baud, protocol::baud_code(rate_text));
}

QByteArray protocol_frame(const QString& protocol_text)
{
    QByteArray data;
    // The protocol code and then a zero byte. Only the exact list text "TCP协议" picks tcp, so any
    // other text, empty included, picks udp.
    data.append(char(protocol_text == QStringLiteral("TCP协议") ? tq53_codes::tcp : tq53_codes::udp)).append('\0');
    return d7_command_frame(tq53_codes::net_protocol, sub::write, data);
}

QByteArray port_frame(const QString& port_text)
{
    // Five zero bytes, which an empty text sends unchanged.
    QByteArray digits(port_digits, '\0');
    if (!port_text.isEmpty()) {
        // Only the last five characters count, and a shorter text is filled with '0' on the left:
        // "2020" becomes "02020", and "123456" becomes "23456".
        const QString text = port_text.right(port_digits).rightJustified(port_digits, QLatin1Char('0'));
        for (int i = 0; i < port_digits; ++i) {
            // One byte per character, never the second byte of a double-byte code.
            const QByteArray code = platform::toCp936(text.at(i));
            // A character with no code on the code page gives a zero byte.
            digits[i] = code.isEmpty() ? '\0' : code.at(0);
        }
    }
    return d7_command_frame(tq53_codes::server_port, sub::write, digits);
}

QByteArray server_ip_frame(const std::array<QString, 4>& octets)
{
    QByteArray data;
    for (const QString& octet : octets) {
        // "192" becomes "0192" and goes out as the groups "01" and "92"; "1" becomes "0001",
        // giving "00" and "01".
        const QString bcd = octet.right(octet_digits).rightJustified(octet_digits, QLatin1Char('0'));
        data.append(char(protocol::hex_group_byte(bcd.left(2), 0)));
        data.append(char(protocol::hex_group_byte(bcd.mid(2), 0)));
    }
    return d7_command_frame(tq53_codes::server_ip, sub::write, data);
}

} // namespace tq53
