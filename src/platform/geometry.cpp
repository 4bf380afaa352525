/*
 * Builds fonts with CJK fallback faces, and shrinks a copy of a font until a text fits a pixel
 * width.
 */
#include "geometry.h"
#include <QFontMetricsF>
#include <QStringList>

namespace platform {

QFont font(const QString& family, double points, bool bold, bool italic, bool underline)
{
    QFont f;
    f.setFamilies(QStringList{family, QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC")});
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    return f;
}

QFont fittingFont(const QFont& font, const QString& text, int width)
{
    constexpr double smallest_points = 5;
    QFont f = font;
    // Each pass takes off half a point, so a 9-point text that is still too wide at 5 points stays
    // at 5 points and is wider than the width.
    while (QFontMetricsF(f).horizontalAdvance(text) > width && f.pointSizeF() > smallest_points)
        f.setPointSizeF(f.pointSizeF() - 0.5);
    return f;
}

} // namespace platform
