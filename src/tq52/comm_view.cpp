#include "comm_view.h"
#include "shell/windows.h"

namespace legacy {

CommView* comm_view() { return shell::find_view<CommView>(QStringLiteral("Form8")); }

} // namespace legacy
