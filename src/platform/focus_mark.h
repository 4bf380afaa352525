#pragma once
// The focus mark: once the keyboard has moved the focus, the control that has
// it shows a solid frame in the highlight colour, two pixels wide, along its
// outline. The highlight is dark enough for light text on it
// (installReadableHighlight), so the frame stands out from the window's ground
// and from a control's grey edges. The style draws its own mark faintly (a
// pale blue-grey on the options, check boxes and spins), around the caption
// alone, or not at all (text areas, grids); the frame takes the place of its
// focus rectangle, for every control that asks for one, and is drawn over the
// frame of a text area or grid that has the focus.
namespace platform {

// Installs the mark over the application's style; call once at start, before
// installReadableHighlight (a new style brings its own palette) and before any
// window is built. Calling it again does nothing.
void installFocusMark();

} // namespace platform
