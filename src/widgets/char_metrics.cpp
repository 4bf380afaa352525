/*
 * Measures with QFontMetricsF and caches the results: ASCII fills an array when the font is set,
 * other characters fill a hash on first use, and pair advances fill a 128×128 table as they are
 * met.
 */
#include "char_metrics.h"
#include <QFontMetricsF>

namespace widgets {

void CharMetrics::setFont(const QFont& font)
{
    font_ = font;
    for (char16_t c = 0; c < 128; ++c)
        ascii_[c] = measure(QString(QChar(c)));
    // Both lazy caches are reset here, so no width measured in the previous font survives a font
    // change.
    pairs_.assign(128 * 128, unknown);
    others_.clear();
}

CharMetrics::Measure CharMetrics::measure(const QString& chars) const
{
    const QFontMetricsF m(font_);
    const qreal bearing = chars.size() == 1 ? m.rightBearing(chars.at(0)) : 0;
    return {fixed(m.horizontalAdvance(chars)), fixed(qMax<qreal>(0, -bearing))};
}

const CharMetrics::Measure& CharMetrics::other(char32_t c) const
{
    auto it = others_.constFind(c);
    if (it == others_.constEnd()) {
        const char32_t code[] = {c};
        it = others_.insert(c, measure(QString::fromUcs4(code, 1)));
    }
    return *it;
}

qint32 CharMetrics::measurePair(char32_t a, char32_t b) const
{
    const QChar pair[] = {QChar(a), QChar(b)};
    const QFontMetricsF m(font_);
    // The width of the pair minus the second character's own advance leaves the first character's
    // advance with the kerning applied.
    return qint32(fixed(m.horizontalAdvance(QString(pair, 2))) - ascii_[b].advance);
}

} // namespace widgets
