/*
 * Turns reply bytes into label texts: byte strings are decoded one byte at a time, baud codes go
 * through protocol::baud_code_rate, and address type numbers become fixed words.
 */
#include "value_texts.h"
#include "protocol/baud_code.h"
#include "platform/text.h"

namespace family_common {

QString single_byte_text(const QByteArray& bytes)
{
    QString text;
    for (char c : bytes) {
        const QString ch = platform::fromCp936(QByteArray(1, c));
        text += ch.isEmpty() ? QString(QChar::ReplacementCharacter) : ch.left(1);
    }
    return text;
}

QString baud_rate_text(quint8 code)
{
    const int rate = protocol::baud_code_rate(code);
    // A rate of 0 marks an unknown code and gives an empty string.
    return rate ? QString::number(rate) + QStringLiteral("bps") : QString();
}

QString address_type_word(quint8 type)
{
    switch (type) {
    case 0:
        return QStringLiteral("16进制ASCII");
    case 1:
        return QStringLiteral("二进制");
    case 2:
        return QStringLiteral("BCD码");
    default:
        return QStringLiteral("P83模式");
    }
}

} // namespace family_common
