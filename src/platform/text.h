#pragma once
// Text conversions of the program: the PC's code page 936 both ways,
// UTF-16 big-endian for Chinese short messages, and rounding half to even.
#include <QByteArray>
#include <QString>

namespace platform {

QByteArray toCp936(const QString& text);
QString fromCp936(const QByteArray& bytes);
QByteArray toUtf16Be(const QString& text);
QString fromUtf16Be(const QByteArray& bytes);

// The nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
qint64 roundHalfEven(double value);

} // namespace platform
