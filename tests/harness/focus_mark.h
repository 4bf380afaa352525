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

} // namespace harness
