#include "wiring.h"
#include "legacy_engine/rx_settings_reply.h"
#include "shell/form3.h"
#include "shell/wait_windows.h"
#include "shell/windows.h"
#include "tq52_windows/form1.h"

namespace app {

void wire_termbench()
{
    shell::register_window(QStringLiteral("Form3"), [] { return new shell::Form3; });
    shell::register_wait_windows();
    shell::register_window(QStringLiteral("Form1"), [] { return new tq52::Form1; });
    legacy::register_rx_settings_reply();
}

} // namespace app
