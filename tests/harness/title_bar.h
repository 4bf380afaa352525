#pragma once
// The title bar of a window of the workspace, used as the user uses it: the
// pointer comes over a spot first, which tells the frame what lies under it,
// then the click or double-click.
#include <QPoint>
#include <QStyle>

class QMdiSubWindow;

namespace harness {

// Where the frame's title bar shows the button, as its style places it.
QPoint title_bar_button(QMdiSubWindow* frame, QStyle::SubControl button);
// A spot of the title bar off its buttons, on its caption.
QPoint title_bar_caption(QMdiSubWindow* frame);

void click_title_bar(QMdiSubWindow* frame, QPoint at);
void double_click_title_bar(QMdiSubWindow* frame, QPoint at);

} // namespace harness
