#pragma once
// Registers the legacy work-mode dialogs (Form4, Form5), the connect reply
// handlers (receive modes 9 and 10) and the link timers main.Timer2 to
// main.Timer7, which attach to the main window as it loads together with the
// end of a handshake whose port's device fails.
#include "shell/port_lists_dialog.h"

namespace legacy_connect {

// How an edition's legacy connect goes.
struct LegacyConnectProfile {
    // The look of Form4 and Form5, their port list and their cancel.
    shell::DialogStyle dialogs;
    // The mode queries end with the version, whose answer opens the
    // communication window; without it the work-mode and transmission
    // answers open it at once.
    bool version_query = true;
};

void wire_legacy_connect(const LegacyConnectProfile& profile = {});

} // namespace legacy_connect
