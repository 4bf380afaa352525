/*
 * Converts between the send area's text and short-message bytes in the three manners, packs and
 * unpacks phone numbers, and turns received message bytes back into text. encode_message and
 * message_text_given take the output of message_text, so CR LF line breaks count in every byte
 * length. decode_message clamps its range before it dispatches, so decode_wide only has to handle
 * the odd byte past the end.
 */
#include "sms_text.h"
#include "family_common/value_texts.h"
#include "protocol/hex_text.h"
#include "protocol/sms_frame.h"
#include "platform/text.h"

namespace tq31e {

namespace sms = protocol::sms;

QString message_text(const QString& area_text)
{
    // A copy, because replace changes the string it is called on.
    QString text = area_text;
    return text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

Message encode_message(const QString& text, Manner manner)
{
    switch (manner) {
    case Manner::chinese:
        return {sms::type_wide, platform::toUtf16Be(text)};
    case Manner::english:
        return {sms::type_single, platform::toCp936(text)};
    case Manner::hex:
        break;
    }
    // A pair at the end counts without its ":", a single character does not.
    return {sms::type_wide, protocol::read_hex_colon_text(text, int((text.size() + 1) / 3))};
}

bool message_text_given(const QString& text, Manner manner)
{
    return manner == Manner::hex ? text.size() >= 3 : !text.isEmpty();
}

QByteArray phone_bytes(const QString& number)
{
    QByteArray b;
    b.append(char(protocol::hex_char_value(protocol::char_code(number, 0))));
    // Example: "13812345678" gives the bytes 01, 38, 12, 34, 56, 78.
    for (int k = 1; k <= 5; ++k)
        b.append(char(16 * protocol::hex_char_value(protocol::char_code(number, 2 * k - 1)) +
                      protocol::hex_char_value(protocol::char_code(number, 2 * k))));
    return b;
}

QString sender_number(const QByteArray& phone)
{
    if (phone.isEmpty())
        return {};
    QString digits = QString::number(quint8(phone.at(0)), 16).toUpper();
    for (qsizetype i = 1; i < phone.size(); ++i)
        digits += protocol::byte_to_hex(quint8(phone.at(i)));
    // At least the last digit is kept: bytes 00 00 give "000", which is cut to "0".
    qsizetype zeros = 0;
    while (zeros + 1 < digits.size() && digits.at(zeros) == QLatin1Char('0'))
        ++zeros;
    return digits.mid(zeros);
}

namespace {

QString decode_wide(const QByteArray& block, qsizetype first, qsizetype last)
{
    QString text;
    text.reserve((last - first) / 2 + 1);
    for (qsizetype i = first; i <= last; i += 2) {
        // An odd last character's low byte would lie beyond the block.
        if (i + 1 >= block.size()) {
            text += QChar(QChar::ReplacementCharacter);
            break;
        }
        text += QChar(char16_t(quint8(block.at(i)) * 256 + quint8(block.at(i + 1))));
    }
    return text;
}

} // namespace

QString decode_message(const QByteArray& block, qsizetype first, qsizetype last, Manner manner)
{
    first = qMax<qsizetype>(first, 0);
    // Example: for a 10-byte block and range 2..12, last becomes 9 and eight bytes are decoded; an
    // empty block gives last -1 and so an empty text.
    last = qMin(last, block.size() - 1);
    if (last < first)
        return {};
    switch (manner) {
    case Manner::chinese:
        return decode_wide(block, first, last);
    case Manner::english:
        return family_common::single_byte_text(block.mid(first, last - first + 1));
    case Manner::hex:
        break;
    }
    return protocol::to_hex_colon_text(QByteArrayView(block).sliced(first, last - first + 1));
}

} // namespace tq31e
