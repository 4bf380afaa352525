/*
 * Turns settings text into TQ52E field bytes, refusing rather than clamping: numbers go through
 * whole_number, then in_range, then two_bytes for two-byte fields.
 */
#include "tq52e_settings_values.h"
#include "protocol/hex_text.h"
#include "platform/text.h"
#include <QLocale>
#include <cmath>

namespace tq52e {

namespace {

// High byte first: 300 gives 0x01, 0x2C; callers keep v within 0 to 65535.
QByteArray two_bytes(qint64 v) { return QByteArray().append(char(v / 256)).append(char(v % 256)); }

std::optional<qint64> in_range(std::optional<qint64> v, qint64 high)
{
    // A failed parse and an out-of-range number are refused alike.
    if (!v || *v < 0 || *v > high)
        return std::nullopt;
    return v;
}

} // namespace

std::optional<QByteArray> packed_address(const QString& project, const QString& site)
{
    if (protocol::has_double_byte(project) || protocol::has_double_byte(site))
        return std::nullopt;
    const auto digit = [](const QString& text, int i) {
        return protocol::hex_char_value(protocol::char_code(text, i));
    };
    QByteArray a;
    // Project "A" and site "0B3" give 0xA0, 0xB3; the window checks the lengths first, since only
    // these four characters are read.
    a.append(char(digit(project, 0) * 16 + digit(site, 0)));
    a.append(char(digit(site, 1) * 16 + digit(site, 2)));
    return a;
}

std::optional<QByteArray> heartbeat_bytes(const QString& seconds)
{
    // Signs, points and spaces fail here although whole_number would take them.
    for (QChar c : seconds)
        if (!c.isDigit() || c.unicode() > 127)
            return std::nullopt;
    const std::optional<qint64> v = in_range(whole_number(seconds), 65535);
    return v ? std::optional(two_bytes(*v)) : std::nullopt;
}

std::optional<qint64> whole_number(const QString& text)
{
    bool ok = false;
    // The C locale keeps "." as the point on any system.
    const double v = QLocale::c().toDouble(text.trimmed(), &ok);
    // Far beyond every field: no conversion to a whole number can overflow.
    if (!ok || !std::isfinite(v) || std::abs(v) > 1e12)
        return std::nullopt;
    // 2.5 gives 2, 3.5 gives 4.
    return platform::roundHalfEven(v);
}

std::optional<quint8> restart_count(const QString& text)
{
    const std::optional<qint64> v = in_range(whole_number(text), 255);
    return v ? std::optional(quint8(*v)) : std::nullopt;
}

std::optional<QByteArray> wake_time_units(const QString& milliseconds)
{
    const std::optional<qint64> ms = whole_number(milliseconds);
    if (!ms)
        return std::nullopt;
    // 1000 ms gives 2.5, made 2; 10000 ms gives 25; a negative time is refused.
    const std::optional<qint64> units = in_range(platform::roundHalfEven(double(*ms) / 400), 65535);
    return units ? std::optional(two_bytes(*units)) : std::nullopt;
}

std::optional<QByteArray> passive_address_chars(const QString& text)
{
    const std::optional<qint64> v = in_range(whole_number(text), 99);
    if (!v)
        return std::nullopt;
    return QString::number(*v).rightJustified(2, QLatin1Char('0')).toLatin1();
}

} // namespace tq52e
