/*
 * Registers the TQ52E settings window as Form15 and the TQ31E parameter window as Form17, with the
 * TQ52E settings reply handler registered between them.
 */
#include "power_saving_windows.h"
#include "tq52e/rx_tq52e_settings_reply.h"
#include "shell/windows.h"
#include "tq31e/tq31e_param_window.h"
#include "tq52e/tq52e_settings_window.h"

namespace app {

void wire_power_saving_windows()
{
    // TQ52E settings.
    shell::register_window(QStringLiteral("Form15"), [] { return new tq52e::Tq52eSettingsWindow; });
    tq52e::register_rx_tq52e_settings_reply();
    // TQ31E parameters.
    shell::register_window(QStringLiteral("Form17"), [] { return new tq31e::Tq31eParamWindow; });
}

} // namespace app
