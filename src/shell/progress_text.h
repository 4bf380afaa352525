#pragma once
// The progress text of a wait window: one more ">" at each tick of the
// window's timer, shown at once; once it has reached 30 characters it starts
// afresh at the next tick.
#include <QString>

class QLabel;

namespace shell {

void advance_progress(QString& text, QLabel* label);

// Gives the progress label the largest size of its font, up to the present
// one, in which the longest progress text fits its width.
void fit_progress(QLabel* label);

// The accessible name of a wait window's progress label (its text is the
// progress).
QString progress_name();

} // namespace shell
