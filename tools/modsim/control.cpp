/*
 * Parses one command line from the simulator's standard input and applies it to the served module,
 * its line, or the TQ52-only hooks in ControlTarget. Each verb checks its word count and its
 * arguments, then returns a message on failure or an empty text when done, so the caller prints
 * only failures. Every hex argument goes through parse_hex, which accepts only a non-empty,
 * even-length run of hex digits.
 */
#include "control.h"
#include <QStringList>
#include <cctype>

namespace modsim {

namespace {
// Hex digits, with or without spaces between the bytes; false for anything else.
bool parse_hex(const QString& text, QByteArray& out)
{
    // Characters outside Latin-1 become '?' here, and '?' then fails the digit check.
    const QByteArray digits = text.toLatin1();
    for (char c : digits)
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
    // Each byte needs two digits, so "0A1" and an empty word are refused.
    if (digits.isEmpty() || digits.size() % 2 != 0)
        return false;
    out = QByteArray::fromHex(digits);
    return true;
}
} // namespace

QString run_command(const QString& line, ControlTarget& target)
{
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return {};
    const QString& verb = words.first();
    if (verb == QStringLiteral("send") && words.size() >= 2) {
        QByteArray bytes;
        // The words after send are joined first, so "send 0A 0B" and "send 0A0B" write the same
        // two bytes in one send.
        if (!parse_hex(words.mid(1).join(QString()), bytes))
            return QStringLiteral("send: not hex digits");
        target.line.send(bytes);
        return {};
    }
    if (verb == QStringLiteral("follow") && words.size() == 3) {
        QByteArray prefix, bytes;
        if (!parse_hex(words[1], prefix) || !parse_hex(words[2], bytes))
            return QStringLiteral("follow: not hex digits");
        target.module.follow(prefix, bytes);
        return {};
    }
    // Only a TQ52 target has tq52 set. A time of 0 ms is accepted; a negative or non-numeric time
    // is refused. A bad mode word returns before mode or power_cycle is touched.
    if (verb == QStringLiteral("power-cycle") && (words.size() == 2 || words.size() == 3)) {
        if (!target.tq52)
            return QStringLiteral("power-cycle: only a TQ52 restarts this way");
        bool ok = false;
        const int ms = words[1].toInt(&ok);
        if (!ok || ms < 0)
            return QStringLiteral("power-cycle: not a time in ms");
        if (words.size() == 3) {
            if (words[2] == QStringLiteral("setting"))
                target.tq52->mode = 0;
            else if (words[2] == QStringLiteral("communication"))
                target.tq52->mode = 1;
            else
                return QStringLiteral("power-cycle: the mode is setting or communication");
        }
        target.tq52->power_cycle(ms);
        return {};
    }
    if (verb == QStringLiteral("silent") && words.size() == 1) {
        target.module.answering = false;
        return {};
    }
    if (verb == QStringLiteral("identity-result") && words.size() == 2) {
        if (!target.identity_write_result)
            return QStringLiteral("identity-result: only a TQ52 or a TQ52E takes identity addresses");
        QByteArray result;
        // The argument must be exactly one byte: "FA" passes, and "FA00" is refused.
        if (!parse_hex(words[1], result) || result.size() != 1)
            return QStringLiteral("identity-result: not one hex byte");
        *target.identity_write_result = quint8(result.at(0));
        return {};
    }
    if (verb == QStringLiteral("hangup") && words.size() == 1) {
        target.hang_up();
        return {};
    }
    // Also reached by a known verb with the wrong word count, such as "silent now".
    return QStringLiteral("unknown command: ") + line;
}

} // namespace modsim
