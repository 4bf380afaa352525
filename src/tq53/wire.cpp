/*
 * Registers the TQ53 test window and its two continuous-send dialogs with the shell as named
 * factories, then registers the two TQ53 reply handlers.
 */
#include "wire.h"
#include "continuous_send_dialog.h"
#include "network_tab.h"
#include "serial_continuous_send_dialog.h"
#include "tq53_test_window.h"
#include "tq53/tq53_handlers.h"
#include "shell/windows.h"

namespace tq53 {

void wire_tq53_windows(ExitStyle exit_style)
{
    shell::register_window(QStringLiteral("Form2"), [exit_style] { return new Tq53TestWindow(exit_style); });
    shell::register_window(QStringLiteral("Form6"), [] { return new SerialContinuousSendDialog; });
    shell::register_window(QStringLiteral("Form7"), [] {
        // Form2 is looked up each time Form7 is built, not once here.
        return new ContinuousSendDialog(NetworkTab::of(platform::findForm(QStringLiteral("Form2"))));
    });
    tq53::register_rx_tq53_settings_reply();
    tq53::register_rx_tq53_data();
}

} // namespace tq53
