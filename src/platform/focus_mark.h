#pragma once
// The focus mark: once the keyboard has moved the focus in a window, or in a
// window opened from the keyboard (opened_by_key.h), the control that has it
// shows a solid frame in the highlight colour, two pixels wide. The
// highlight is dark enough for light text on it (installReadableHighlight),
// so the frame stands out from the window's ground and from a control's grey
// edges. The style draws its own mark faintly (a pale blue-grey on the
// options, check boxes and spins, a one-pixel outline on the boxes), around
// the caption alone, or not at all (text areas, grids); the frame takes the
// place of its focus rectangle, for every control that asks for one. It runs
// along the outline of a button, a tab, a list box, a one-line box and a text
// area, list or grid, whose frame is as wide as the mark so that their text
// and viewport leave it whole. On an option or a check box it frames the
// caption, from beside the indicator to the control's edges, and covers
// neither: where a control lacks the room, it is as wide there as the room
// there is.
namespace platform {

// Installs the mark over the application's style; call once at start, before
// installReadableHighlight (a new style brings its own palette) and before any
// window is built. Calling it again does nothing.
void installFocusMark();

} // namespace platform
