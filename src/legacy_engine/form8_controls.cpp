/*
 * Looks up the controls of the Form8 window by object name. Each lookup gives null when Form8 is
 * not loaded or has no matching child.
 */
#include "form8_controls.h"
#include "platform/form.h"
#include "platform/timer.h"
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace legacy {

namespace {
template <class T> T* form8_child(const QString& name)
{
    platform::Form* f = platform::findForm(QStringLiteral("Form8"));
    return f ? f->findChild<T*>(name) : nullptr;
}
} // namespace

// Text1(n) may be a multi-line or a single-line edit. findChild matches the type as well as the
// name, so asking for the wrong type gives null.
QPlainTextEdit* form8_area(int item) { return form8_child<QPlainTextEdit>(QStringLiteral("Text1(%1)").arg(item)); }

QLineEdit* form8_box(int item) { return form8_child<QLineEdit>(QStringLiteral("Text1(%1)").arg(item)); }

QLabel* form8_label(int item) { return form8_child<QLabel>(QStringLiteral("Label1(%1)").arg(item)); }

platform::Timer* form8_timer(const QString& name) { return form8_child<platform::Timer>(name); }

void form8_end_refresh()
{
    // end_refresh is called by name, so Form8's class need not be known here. A direct connection
    // runs it before this returns.
    if (platform::Form* f = platform::findForm(QStringLiteral("Form8")))
        QMetaObject::invokeMethod(f, "end_refresh", Qt::DirectConnection);
}

} // namespace legacy
