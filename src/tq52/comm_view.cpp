/*
 * Looks the communication window up by its name Form8; the result is nullptr while it is not
 * loaded.
 */
#include "comm_view.h"
#include "shell/windows.h"

namespace tq52 {

CommView* comm_view() { return shell::find_view<CommView>(QStringLiteral("Form8")); }

} // namespace tq52
