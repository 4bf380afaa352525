#pragma once
// The TQ31E parameter window Form17 over the open port, as the work-mode
// dialog leaves it, against termbench-modsim --tq31e.
#include "production_fixture.h"
#include "shell/windows.h"
#include "tq31e/tq31e_param_window.h"

inline tq31e::Tq31eParamWindow* form17()
{
    return platform::findForm<tq31e::Tq31eParamWindow>(QStringLiteral("Form17"));
}

class Tq31eWindowProductionTest : public production::ProductionTest {
protected:
    void open_form17()
    {
        start_module({QStringLiteral("--tq31e")});
        start_program();
        platform::CommPort& port = main()->MSComm1;
        port.setCommPort(1);
        port.setSettings(QStringLiteral("9600,n,8,1"));
        port.setPortOpen(true);
        shell::show_child(QStringLiteral("Form17"), 0, 0, 9000, 11940);
    }
};
