#pragma once
// The classic edition on the virtual clock, with a simulated older TQ52 (one-
// byte length fields) on the line.
#include "classic/profile.h"
#include "classic/wiring.h"
#include "harness/program.h"
#include "modsim/tq52.h"
#include "shell/receive_mode.h"
#include "shell/windows.h"
#include "tq52/tq52_settings_window.h"
#include <QAbstractButton>

// The classic edition as the harness starts it.
inline harness::Edition classic_edition() { return {classic::wire, classic::main_window}; }

class ClassicTest : public harness::ProgramTest {
protected:
    ClassicTest() : harness::ProgramTest(classic_edition()) {}

    modsim::Tq52& plug_older_tq52()
    {
        module = &line.plug<modsim::Tq52>();
        module->version = modsim::Tq52::older_version;
        return *module;
    }

    // A TQ52 window as the handshake opens it: the program at its welcome
    // page, the port open, the work mode's receive mode set.
    template <class Window> Window* open_as_handshake_does(const QString& name, qint16 receive_mode)
    {
        start_to_welcome();
        main()->MSComm1.setPortOpen(true);
        shell::set_receive_mode(receive_mode);
        shell::show_child(name, 0, 0, 8280, 11820);
        return form<Window>(name);
    }
    tq52::Tq52SettingsWindow* open_settings_window()
    {
        return open_as_handshake_does<tq52::Tq52SettingsWindow>(QStringLiteral("Form1"), 1);
    }

    modsim::Tq52* module = nullptr;
};
