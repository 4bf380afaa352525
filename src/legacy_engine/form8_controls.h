#pragma once
// The controls of the TQ52 communication window that its reply handlers
// write, found by name in the loaded window (nullptr while it is closed).
#include "window_controls.h"
#include "shell/text_area.h"
#include "platform/timer.h"
#include <QLineEdit>

namespace legacy {

inline const QString form8 = QStringLiteral("Form8");

// Text1(0) source area, (1) receive area.
inline shell::TextArea* form8_area(int item) { return control<shell::TextArea>(form8, QStringLiteral("Text1(%1)").arg(item)); }
// Text1(4) sender address.
inline QLineEdit* form8_box(int item) { return control<QLineEdit>(form8, QStringLiteral("Text1(%1)").arg(item)); }
// A value label Label1(item).
inline void form8_label(int item, const QString& text) { set_caption(form8, QStringLiteral("Label1(%1)").arg(item), text); }
inline platform::Timer* form8_timer(const QString& name) { return control<platform::Timer>(form8, name); }
// Ends the window's parameter refresh (its receive mode comes back).
inline void form8_end_refresh()
{
    if (platform::Form* f = platform::findForm(form8))
        QMetaObject::invokeMethod(f, "end_refresh", Qt::DirectConnection);
}

} // namespace legacy
