#pragma once
// How clearly a control shows that it has the focus: its rendering with the
// focus against its rendering without, along its outline.
#include <QImage>
#include <gtest/gtest.h>

class QWidget;

namespace harness {

// A control shows the focus clearly when at least `marked_share` of its
// outline changes by `focus_contrast` with it, and the mark is two pixels
// wide along `two_pixel_least` of its frame, give or take a corner.
constexpr double focus_contrast = 3.0;
constexpr double marked_share = 0.5;
constexpr double two_pixel_least = 0.9;

// The share (0 to 1) of the outline's places whose colour changes by at
// least `ratio` (platform::contrast_ratio) between the two renderings of one
// control. A place of the outline counts when any of the `depth` pixels from
// the edge inward changed that much, since a style draws its mark on the
// edge or just inside it.
double outline_change(const QImage& focused, const QImage& unfocused, double ratio, int depth = 4);

// The share (0 to 1) of the mark's outline where the mark is two pixels
// wide. The mark is solid: its colour is the one most of the pixels that
// change by at least `ratio` between the two renderings take with the focus,
// and its outline the edge of the box around the pixels of that colour; a
// place counts when the pixel on the edge and the one inward of it both have
// it.
double two_pixel_share(const QImage& focused, const QImage& unfocused, double ratio);

// The whole control on its own, also where its window cuts it, over the
// window's ground where it draws nothing (a model label); a tab control's bar
// on its current tab.
QImage whole_rendering(QWidget* control);

// Whether the control, which has the focus, shows it clearly as above: its
// whole rendering now against the one once the program has taken the focus
// from it (which leaves its window's keyboard state as it was). It has the
// focus again afterwards. The message gives both shares.
::testing::AssertionResult shows_mark(QWidget* control);

} // namespace harness
