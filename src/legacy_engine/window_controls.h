#pragma once
// The reply handlers write the controls of windows that live in libraries
// above them; they find a loaded window's controls by their names.
#include "platform/form.h"
#include <QLabel>

namespace legacy {

// The control of that name in the loaded window, or nullptr when the window
// is not loaded or has no such control.
template <class T> T* control(const QString& form, const QString& name)
{
    platform::Form* f = platform::findForm(form);
    return f ? f->findChild<T*>(name) : nullptr;
}

// Sets a label's caption when the label is there.
inline void set_caption(const QString& form, const QString& label, const QString& text)
{
    if (auto* l = control<QLabel>(form, label))
        l->setText(text);
}

} // namespace legacy
