/*
 * Converts text to and from code page 936, through Qt's GBK converter, and UTF-16 big-endian, and
 * rounds doubles to whole numbers with halves going to the even neighbour.
 */
#include "text.h"
#include <QStringDecoder>
#include <QStringEncoder>
#include <cmath>

namespace platform {

QByteArray toCp936(const QString& text)
{
    QStringEncoder enc("GBK");
    return enc.encode(text);
}

QString fromCp936(const QByteArray& bytes)
{
    QStringDecoder dec("GBK");
    return dec.decode(bytes);
}

QByteArray toUtf16Be(const QString& text)
{
    QStringEncoder enc(QStringConverter::Utf16BE);
    return enc.encode(text);
}

QString fromUtf16Be(const QByteArray& bytes)
{
    QStringDecoder dec(QStringConverter::Utf16BE);
    return dec.decode(bytes);
}

qint64 roundHalfEven(double value)
{
    const double lower = std::floor(value);
    const double frac = value - lower;
    if (frac > 0.5)
        return qint64(lower) + 1;
    if (frac < 0.5)
        return qint64(lower);
    // For an exact half the floor decides: 2.5 has floor 2, even, so 2; 3.5 has floor 3, odd, so
    // 4; -2.5 has floor -3, whose fmod is -1, so -2.
    return std::fmod(lower, 2.0) == 0.0 ? qint64(lower) : qint64(lower) + 1;
}

} // namespace platform
