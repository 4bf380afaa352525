#pragma once
// The TQ52 settings window opened as the connect handshake leaves it: the
// port open, receive mode 1, Form1 shown as a child of the main window, and a
// simulated TQ52 at the far end of the line.
#include "harness/program.h"
#include "modsim/tq52.h"
#include "shell/receive_mode.h"
#include "shell/windows.h"
#include "tq52/tq52_settings_window.h"

class Tq52SettingsWindowTest : public harness::ProgramTest {
protected:
    enum class Task { OtherParams, AddressSetup };

    void open_tq52_settings_window(Task task = Task::OtherParams,
                                   const QString& settings = QStringLiteral("9600,n,8,1"))
    {
        module = &line.plug<modsim::Tq52>();
        module->baud = platform::CommPort::baudOf(settings);
        start();
        shell::shared.want_other_params = task == Task::OtherParams;
        shell::shared.want_address_setup = task == Task::AddressSetup;
        platform::CommPort& port = main()->MSComm1;
        port.setSettings(settings);
        port.setRThreshold(1);
        port.setInputLen(1);
        port.setPortOpen(true);
        shell::set_receive_mode(1);
        shell::show_child(QStringLiteral("Form1"), 0, 0, 8280, 11820);
        f = form<tq52::Tq52SettingsWindow>(QStringLiteral("Form1"));
        ASSERT_NE(f, nullptr);
        line.clear_writes();
    }

    // The frames the program wrote, as upper-case hex without spaces.
    std::vector<QString> written() const { return line.written_hex(); }
    std::vector<qint64> write_times() const { return line.write_times(); }

    QString value(int index) const { return f->Label1.at(index)->text(); }

    // Bytes from the module, now, whatever it was asked.
    void receive(const char* hex) { line.inject(QByteArray::fromHex(hex)); }

    modsim::Tq52* module = nullptr;
    tq52::Tq52SettingsWindow* f = nullptr;
};
