#pragma once
// Where the parts of a scroll bar lie as its style draws them, and a click on
// one as the user makes it.
#include <QRect>
#include <QStyle>

class QScrollBar;

namespace spins {

// SC_ScrollBarSubLine is the upper arrow of a vertical bar,
// SC_ScrollBarAddLine the lower one, SC_ScrollBarSlider the handle.
QRect part_rect(const QScrollBar* bar, QStyle::SubControl part);
// A left click in the middle of that part.
void click_part(QScrollBar* bar, QStyle::SubControl part);

} // namespace spins
