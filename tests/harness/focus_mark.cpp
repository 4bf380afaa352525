#include "focus_mark.h"
#include "platform/readable_colours.h"
#include <QColor>

namespace harness {

double outline_change(const QImage& focused, const QImage& unfocused, double ratio, int depth)
{
    if (focused.size() != unfocused.size() || focused.isNull())
        return 0;
    const int w = focused.width();
    const int h = focused.height();
    auto changed = [&](int x, int y) {
        return platform::contrast_ratio(QColor(focused.pixel(x, y)), QColor(unfocused.pixel(x, y))) >= ratio;
    };
    // Each place of the outline with the direction that leads inward.
    int places = 0;
    int marked = 0;
    auto place = [&](int x, int y, int dx, int dy) {
        ++places;
        for (int d = 0; d < depth; ++d) {
            const int px = x + d * dx;
            const int py = y + d * dy;
            if (px < 0 || py < 0 || px >= w || py >= h)
                break;
            if (changed(px, py)) {
                ++marked;
                return;
            }
        }
    };
    for (int x = 0; x < w; ++x) {
        place(x, 0, 0, 1);
        place(x, h - 1, 0, -1);
    }
    for (int y = 1; y < h - 1; ++y) {
        place(0, y, 1, 0);
        place(w - 1, y, -1, 0);
    }
    return places ? double(marked) / places : 0;
}

} // namespace harness
