#pragma once
// The checks that the windows make before a command goes to the module or a
// frame is built from what the user typed; a failed check shows its box and
// nothing is written.
#include "platform/comm_port.h"
#include <QAbstractButton>
#include <QString>
#include <initializer_list>
#include <utility>

namespace shell {

// A box titled "错误提示" with OK and no icon.
void error_box(const QString& text);

// A character outside the single-byte range has no place in a frame: true,
// after the box that says why, when one of the texts holds one.
bool refuse_double_byte(std::initializer_list<QString> texts);

// The module-address box holds a whole address ("12:34:"); otherwise its box
// is shown.
bool module_address_ok(const QString& text);

// A command to the module needs the open port: true, after the box that says
// the port is closed, when it is not open (never opened, or closed when its
// device failed).
bool refuse_closed_port();

// A button's command to the module, run only while the port is open: with
// the port closed the click shows refuse_closed_port's box, and nothing of
// the command is done (no value blanked, no timer started, no window opened).
template <class Command> auto port_command(Command command)
{
    return [command = std::move(command)] {
        if (!refuse_closed_port())
            command();
    };
}

// Connects each button to its command to the module through port_command.
template <class Window>
void connect_port_commands(Window* window,
                           std::initializer_list<std::pair<QAbstractButton*, void (Window::*)()>> commands)
{
    for (const auto& [button, command] : commands)
        QObject::connect(button, &QAbstractButton::clicked, window,
                         port_command([window, command = command] { (window->*command)(); }));
}

// The port when it is open, or nullptr: a command under way whose port has
// closed meanwhile (the port-error box said why) ends silently.
platform::CommPort* open_port();

} // namespace shell
