/*
 * Registers factories for the two wait windows and the count-down dialog under the names their
 * callers use; a factory runs only when load_window finds no loaded window of that name.
 */
#include "wait_windows.h"
#include "identity_wait_window.h"
#include "power_cycle_dialog.h"
#include "power_cycle_wait_window.h"
#include "windows.h"

namespace shell {

void register_wait_windows()
{
    register_window(QStringLiteral("Form10"), [] { return new IdentityWaitWindow; });
    register_window(QStringLiteral("Form11"), [] { return new PowerCycleWaitWindow; });
    register_window(QStringLiteral("Dialog"), [] { return new PowerCycleDialog; });
}

} // namespace shell
