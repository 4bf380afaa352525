#pragma once
// Colours that stay readable: the contrast of two colours as the web's
// accessibility guidelines measure it (1 to 21; text a user must read needs
// at least 4.5), a highlight that keeps its text readable, and text colours
// that leave a control's disabled look alone.
#include <QColor>

class QWidget;

namespace platform {

inline constexpr double readable_contrast = 4.5;

double contrast_ratio(const QColor& a, const QColor& b);

// Darkens the application's highlight (the highlighted row of an open list,
// selected text) until its light text stands out by readable_contrast with a
// margin for thin strokes; a highlight that already does, or one under dark
// text, stays as the system gives it. Call at start, before any window is
// built; calling it again changes nothing.
void installReadableHighlight();

// Draws the control's text in the colour while it is usable; disabled, it
// looks as every disabled control does. (A style sheet's "color" would
// colour the disabled text too, and reach the control's popup.)
void setTextColour(QWidget* control, const QColor& colour);

} // namespace platform
