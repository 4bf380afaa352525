#include "wiring.h"
#include "shell/form3.h"
#include "shell/wait_windows.h"
#include "shell/windows.h"

namespace app {

void wire_termbench()
{
    shell::register_window(QStringLiteral("Form3"), [] { return new shell::Form3; });
    shell::register_wait_windows();
}

} // namespace app
