#pragma once
// The classic edition on the virtual clock, with a simulated older TQ52 (one-
// byte length fields) on the line.
#include "classic/profile.h"
#include "classic/wiring.h"
#include "harness/program.h"
#include "modsim/tq52.h"
#include <QAbstractButton>
#include <ostream>

// Texts in failure messages as the user reads them.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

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

    modsim::Tq52* module = nullptr;
};
