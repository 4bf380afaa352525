#pragma once
// How readable drawn text is: the text's ink against its ground in a rendered
// picture, measured as platform::contrast_ratio measures two colours.
#include <QColor>
#include <QImage>
#include <QRect>
#include <utility>
#include <vector>

class QComboBox;
class QWidget;

namespace harness {

// The ground is the colour that covers most of the area; the ink is the
// pixel of the area farthest from it in contrast. An area without text has
// a ratio of 1.
struct InkOnGround {
    QColor ground;
    QColor ink;
    double ratio = 1;
};
InkOnGround ink_on_ground(const QImage& image, const QRect& area);
// The same within a widget's rendering (an offscreen grab), its frame left
// out by the margin.
InkOnGround ink_on_ground(QWidget* w, int margin = 3);
// The same in the row an open list highlights (its view's current row), as
// its popup draws it; a ratio of 1 when no row is highlighted.
InkOnGround highlighted_row(QComboBox* list);
// The same in the first usable item of a box's context menu (a one-line or
// multi-line box), as the menu draws it with that item highlighted.
InkOnGround highlighted_menu_item(QWidget* box);

// The runs of columns that hold ink (anything much darker than the ground,
// the colour at the middle of the right edge) in a rendering, first and last
// column of each: one per mark of a line of separate marks.
std::vector<std::pair<int, int>> ink_columns(const QImage& image);

} // namespace harness
