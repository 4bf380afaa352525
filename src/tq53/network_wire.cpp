/*
 * Registers Form7, built as a continuous send dialog over the network tab of the Form2 window.
 */
#include "network_wire.h"
#include "continuous_send_dialog.h"
#include "network_tab.h"
#include "shell/windows.h"

namespace tq53 {

void wire_network_test()
{
    shell::register_window(QStringLiteral("Form7"), [] {
        return new ContinuousSendDialog(NetworkTab::of(platform::findForm(QStringLiteral("Form2"))));
    });
}

} // namespace tq53
