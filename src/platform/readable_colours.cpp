#include "readable_colours.h"
#include <QApplication>
#include <QPalette>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {

double linear(int channel)
{
    const double s = channel / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c)
{
    return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}

constexpr QPalette::ColorGroup usable_groups[] = {QPalette::Active, QPalette::Inactive};

// What the highlight aims at: a margin over readable_contrast, since the thin
// strokes of small glyphs blend into the highlight and never reach the full
// colour of their text.
constexpr double highlight_contrast = 5.5;

} // namespace

double contrast_ratio(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void installReadableHighlight()
{
    QPalette p = QApplication::palette();
    bool changed = false;
    for (QPalette::ColorGroup g : usable_groups) {
        QColor highlight = p.color(g, QPalette::Highlight);
        const QColor text = p.color(g, QPalette::HighlightedText);
        // Light text on a highlight too light for it: darker in steps of a
        // tenth, keeping the hue, until the text reads (black at the latest).
        const bool light_text = luminance(text) > luminance(highlight);
        while (light_text && contrast_ratio(highlight, text) < highlight_contrast && highlight.value() > 0) {
            highlight = highlight.darker(110);
            changed = true;
        }
        p.setColor(g, QPalette::Highlight, highlight);
    }
    if (changed)
        QApplication::setPalette(p);
}

void setTextColour(QWidget* control, const QColor& colour)
{
    QPalette p = control->palette();
    for (QPalette::ColorGroup g : usable_groups)
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            p.setColor(g, role, colour);
    control->setPalette(p);
}

} // namespace platform
