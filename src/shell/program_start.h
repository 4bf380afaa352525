#pragma once
// What an edition's main() does: Qt with its Chinese texts, the wall clock,
// Qt's boxes and serial ports, the edition's windows and handlers wired, and
// its main window shown until it closes.
#include "main_window_profile.h"
#include <functional>

namespace shell {

// Returns the program's exit code once the main window has closed.
int run_program(int argc, char* argv[], const QString& name, const std::function<void()>& wire,
                const MainWindowProfile& main_window);

} // namespace shell
