#pragma once
// How clearly a control shows that it has the focus: its rendering with the
// focus against its rendering without, along its outline.
#include <QImage>

namespace harness {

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

} // namespace harness
