#pragma once
// Window and control geometry is given in twips: 15 twips a pixel at 96 dpi.
#include <QFont>
#include <QRect>
#include <QString>

namespace platform {

constexpr int twipsPerPixel = 15;
constexpr int twips(int tw) { return tw / twipsPerPixel; }
inline QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

// A font by name; where the named face is missing, a CJK face installed with
// the program stands in so that the Chinese texts still render.
QFont font(const QString& family, double points, bool bold = false, bool italic = false, bool underline = false);

// The font at the largest size, up to its own and in half points, at which
// the text fits the width in pixels; not below 5 points.
QFont fittingFont(const QFont& font, const QString& text, int width);

} // namespace platform
