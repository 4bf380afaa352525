#pragma once
// Placing a window's controls: where a control stands (in twips), its program
// name (the object name code and tests find it by) and its accessible name
// (what a screen reader says), in one call.
#include "geometry.h"
#include <QWidget>

class QLabel;

namespace platform {

// A control's place in its parent, in twips. A place without width and
// height ({left, top}) sizes the control to its text.
struct Place {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The object name of an item of a control array: "Text1(4)".
QString itemName(const QString& array, int index);

// Puts the control at its place and gives it the object name and the
// accessible name that are not empty.
void placeWidget(QWidget* control, const Place& at, const QString& name, const QString& accessibleName);

template <class W> W* place(W* control, const Place& at, const QString& name = {}, const QString& accessibleName = {})
{
    placeWidget(control, at, name, accessibleName);
    return control;
}

// Names a control after the caption beside it (its text without the closing
// colon). The first control named after a caption is the one the caption
// labels for assistive tools (a box, before the spin beside it).
void nameAfterCaption(QWidget* control, QLabel* caption);

} // namespace platform
