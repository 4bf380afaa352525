#pragma once
// The fields of the TQ52E settings frames from what the engineer typed, or
// nothing when the text does not fit its field (the window then refuses the
// write): nothing is ever wrapped or cut to fit.
#include <QByteArray>
#include <QString>
#include <optional>

namespace tq52e {

// A project digit P and three site digits S1 S2 S3 (hexadecimal, each by
// hex_char_value) as the two bytes P*16+S1, S2*16+S3; nothing when a box
// holds a double-byte character.
std::optional<QByteArray> packed_address(const QString& project, const QString& site);
// The heartbeat in whole seconds, 0 to 65535, high byte first.
std::optional<QByteArray> heartbeat_bytes(const QString& seconds);
// A number as typed (no sign or fraction needed, "." as the point), made a
// whole number to the nearest, halves to the even neighbour.
std::optional<qint64> whole_number(const QString& text);
// The restart count, 0 to 255.
std::optional<quint8> restart_count(const QString& text);
// A wake-up time in milliseconds as units of 0.4 s (the milliseconds made
// whole, divided by 400 and made whole again), 0 to 65535, high byte first.
std::optional<QByteArray> wake_time_units(const QString& milliseconds);
// The passive-mode address, 0 to 99, as two characters: "5" goes out as "05".
std::optional<QByteArray> passive_address_chars(const QString& text);

} // namespace tq52e
