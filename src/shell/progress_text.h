#pragma once
// The progress text of a wait window: one more ">" at each tick of the
// window's timer, shown at once; once it has reached 30 characters it starts
// afresh at the next tick.
#include <QString>

class QLabel;

namespace shell {

void advance_progress(QString& text, QLabel* label);

} // namespace shell
