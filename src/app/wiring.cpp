#include "wiring.h"
#include "legacy_engine/form8_handlers.h"
#include "shell/form3.h"
#include "shell/windows.h"
#include "tq52_windows/form8.h"

namespace app {

void wire_termbench()
{
    shell::register_window(QStringLiteral("Form3"), [] { return new shell::Form3; });
    shell::register_window(QStringLiteral("Form8"), [] { return new tq52::Form8; });
    legacy::register_rx_passive_reply();
    legacy::register_rx_format_data();
    legacy::register_rx_transparent_data();
    legacy::register_rx_refresh_reply();
}

} // namespace app
