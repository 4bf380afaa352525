/*
 * Measures how clearly a control marks its focus by comparing its rendering with the focus against
 * its rendering without it. Both outline_change and two_pixel_share come down to share_of_edge,
 * which walks a rectangle's edge and asks a test about each place and the direction that leads
 * inward. shows_mark grabs both renderings, gives the focus back, and holds the two shares against
 * the thresholds in the header.
 */
#include "focus_mark.h"
#include "widget_print.h"
#include "platform/readable_colours.h"
#include <QApplication>
#include <QColor>
#include <QHash>
#include <QPainter>
#include <QRect>
#include <QTabBar>
#include <QWidget>
#include <algorithm>
#include <functional>

namespace harness {

namespace {

// Whether the pixel's colour changed by at least `ratio`.
auto changed(const QImage& focused, const QImage& unfocused, double ratio)
{
    // The images are captured by reference, so the returned test must not outlive them.
    return [&focused, &unfocused, ratio](int x, int y) {
        return platform::contrast_ratio(QColor(focused.pixel(x, y)), QColor(unfocused.pixel(x, y))) >= ratio;
    };
}

// The share of the places along the edge of r that `marked` accepts, given
// each place and the direction that leads inward.
double share_of_edge(const QRect& r, const std::function<bool(int x, int y, int dx, int dy)>& marked)
{
    // Top and bottom rows run the full width and the sides skip those rows, so each corner counts
    // once: a 4x3 rectangle gives 8 places from the rows and 2 from the sides, 10 in all.
    int places = 0;
    int count = 0;
    auto place = [&](int x, int y, int dx, int dy) {
        ++places;
        if (marked(x, y, dx, dy))
            ++count;
    };
    for (int x = r.left(); x <= r.right(); ++x) {
        place(x, r.top(), 0, 1);
        place(x, r.bottom(), 0, -1);
    }
    for (int y = r.top() + 1; y < r.bottom(); ++y) {
        place(r.left(), y, 1, 0);
        place(r.right(), y, -1, 0);
    }
    // An empty rectangle has no places and gives 0.
    return places ? double(count) / places : 0;
}

} // namespace

double outline_change(const QImage& focused, const QImage& unfocused, double ratio, int depth)
{
    // Renderings of different sizes, or null ones, give 0, so the check fails.
    if (focused.size() != unfocused.size() || focused.isNull())
        return 0;
    const QRect whole = focused.rect();
    const auto differs = changed(focused, unfocused, ratio);
    return share_of_edge(whole, [&](int x, int y, int dx, int dy) {
        // Looks up to `depth` pixels inward from the edge place, stopping at the image's border.
        for (int d = 0; d < depth && whole.contains(x + d * dx, y + d * dy); ++d)
            if (differs(x + d * dx, y + d * dy))
                return true;
        return false;
    });
}

double two_pixel_share(const QImage& focused, const QImage& unfocused, double ratio)
{
    if (focused.size() != unfocused.size() || focused.isNull())
        return 0;
    const auto differs = changed(focused, unfocused, ratio);
    QHash<QRgb, int> colours;
    // Tallies the focused colour of every pixel that changed by at least `ratio`.
    for (int y = 0; y < focused.height(); ++y)
        for (int x = 0; x < focused.width(); ++x)
            if (differs(x, y))
                ++colours[focused.pixel(x, y)];
    if (colours.isEmpty())
        return 0;
    // On a QHash, max_element compares the counts, so this picks the most frequent changed colour.
    const QRgb colour = std::max_element(colours.cbegin(), colours.cend()).key();
    const auto in_mark = [&](int x, int y) { return focused.pixel(x, y) == colour; };
    // The box covers every pixel of that colour, changed or not.
    QRect mark;
    for (int y = 0; y < focused.height(); ++y)
        for (int x = 0; x < focused.width(); ++x)
            if (in_mark(x, y))
                mark |= QRect(x, y, 1, 1);
    // A box under two pixels wide or high cannot hold a two-pixel mark.
    if (mark.width() < 2 || mark.height() < 2)
        return 0;
    return share_of_edge(mark, [&](int x, int y, int dx, int dy) { return in_mark(x, y) && in_mark(x + dx, y + dy); });
}

QImage whole_rendering(QWidget* control)
{
    QRect area = control->rect();
    if (auto* bar = qobject_cast<QTabBar*>(control))
        area = bar->tabRect(bar->currentIndex());
    // Filling with the window colour first puts that ground where the control draws nothing.
    QImage image(area.size(), QImage::Format_RGB32);
    image.fill(control->palette().color(QPalette::Window));
    QPainter painter(&image);
    painter.drawPixmap(0, 0, control->grab(area));
    return image;
}

::testing::AssertionResult shows_mark(QWidget* control)
{
    // A control without the focus fails at once, with no renderings taken.
    if (!control || QApplication::focusWidget() != control)
        return ::testing::AssertionFailure() << widget_text(control) << " has not the focus";
    const QImage focused = whole_rendering(control);
    // The focus is cleared for the second grab and then set again, so the control ends as it
    // began.
    control->clearFocus();
    const QImage unfocused = whole_rendering(control);
    control->setFocus(Qt::OtherFocusReason);
    const double outline = outline_change(focused, unfocused, focus_contrast);
    const double two_pixel = two_pixel_share(focused, unfocused, focus_contrast);
    // Both shares must reach their thresholds; the message gives them as rounded percentages.
    auto result = outline >= marked_share && two_pixel >= two_pixel_least ? ::testing::AssertionSuccess()
                                                                          : ::testing::AssertionFailure();
    return result << widget_text(control) << ": the focus changes " << qRound(outline * 100)
                  << "% of its outline, the mark is two pixels wide on " << qRound(two_pixel * 100) << "%";
}

} // namespace harness
