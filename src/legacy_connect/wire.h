#pragma once
// Registers the legacy work-mode dialogs (Form4, Form5), the connect reply
// handlers (receive modes 9 and 10) and the link timers main.Timer2 to
// main.Timer7, which attach to the main window as it loads.
namespace shell {
void wire_legacy_connect();
}
