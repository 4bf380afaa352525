/*
 * Handles ActionLabel's mouse events, turning a left click or a double click, whichever the
 * label's gesture asks for, into activate().
 */
#include "action_label.h"
#include <QMouseEvent>

namespace platform {

ActionLabel::ActionLabel(Gesture gesture, QWidget* parent) : QLabel(parent), gesture_(gesture) {}

ActionLabel::ActionLabel(const QString& text, Gesture gesture, QWidget* parent)
    : QLabel(text, parent), gesture_(gesture)
{}

// A release dragged outside the label does not act, and the base handler still sees every release.
void ActionLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // A click is a left-button press and release over the label.
    if (gesture_ == Gesture::Click && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        activate();
    QLabel::mouseReleaseEvent(event);
}

void ActionLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (gesture_ == Gesture::DoubleClick)
        activate();
    QLabel::mouseDoubleClickEvent(event);
}

} // namespace platform
