#pragma once
// Opening windows by name. The shell opens windows that other libraries
// provide (the TQ52 windows from the connect parser, the test windows from the
// work-mode dialogs); each library registers a factory for its windows.
#include "platform/form.h"
#include <functional>

namespace shell {

using WindowFactory = std::function<platform::Form*()>;

void register_window(const QString& name, WindowFactory factory);
void clear_windows();
// The names of the registered windows, in no particular order.
QStringList registered_windows();

// Loads the window (or takes the loaded one) without showing it; nullptr for
// a name nobody registered.
platform::Form* load_window(const QString& name);

// Loads the window (or takes the loaded one) and shows it as a child of the
// main window at the given place and size in twips.
platform::Form* show_child(const QString& name, int top, int left, int height, int width);
// Loads the window and shows it modal; returns once it has unloaded.
void show_modal(const QString& name);
// Unloads the window of that name if it is loaded.
void unload_window(const QString& name);

// The loaded window of that name as the view a reply handler fills (an
// interface declared beside the handler), or nullptr when it is not loaded.
template <class View> View* find_view(const QString& name) { return dynamic_cast<View*>(platform::findForm(name)); }

} // namespace shell
