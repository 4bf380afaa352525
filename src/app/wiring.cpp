#include "wiring.h"
#include "power_saving_windows.h"
#include "shell/preamble/wire.h"
#include "shell/form3.h"
#include "shell/windows.h"

namespace app {

void wire_termbench()
{
    shell::register_window(QStringLiteral("Form3"), [] { return new shell::Form3; });
    shell::preamble::wire();
    wire_power_saving_windows();
}

} // namespace app
