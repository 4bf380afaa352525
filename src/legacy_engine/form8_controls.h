#pragma once
// The controls of the TQ52 communication window that its reply handlers
// write, found by name in the loaded window (nullptr while it is closed).
#include <QString>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace platform {
class Timer;
}

namespace legacy {

// Text1(0) source area, (1) receive area.
QPlainTextEdit* form8_area(int item);
// Text1(4) sender address.
QLineEdit* form8_box(int item);
// A value label Label1(item).
QLabel* form8_label(int item);
platform::Timer* form8_timer(const QString& name);
// Ends the window's parameter refresh (its receive mode comes back).
void form8_end_refresh();

} // namespace legacy
