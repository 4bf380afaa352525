#pragma once
// A model's window on the open port, in either edition, for the tests of what
// the program does once the module has been pulled out.
#include "harness/program.h"
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

namespace closed_port {

// The box of a command to the closed port, and the title of the box that
// reports the device's failure.
inline const QString closed_port_text = QStringLiteral("串口没有打开，无法与模块通信，请重新连接模块");
inline const QString port_error_title = QStringLiteral("端口错误");

enum class Model { tq52, tq53, tq54, tq52e, tq31e };

// The state that a window's opener leaves before it shows the window.
using Opener = std::function<void()>;
// Inputs that make the command go out when the port is open.
using Inputs = std::function<void(QWidget*)>;

// A line or multi-line box of the window takes the text.
void type(QWidget* w, const char* box, const QString& text);
// A list of the window takes the item, as a click on it does.
void pick(QWidget* w, const char* list, const QString& item);

// Text and enabled state of every button of a window.
QStringList buttons_shown(QWidget* w);
// The names of the window's timers that run.
QStringList timers_running(QWidget* w);

// The task that the TQ53's dialog hands to its window.
Opener tq53_task(qint16 work_mode);
// The module's work mode and transmission as a handshake found them.
Opener module_mode(quint8 work_mode, quint8 transmission);
Opener receive_mode(qint16 mode);

class ClosedPortTest : public harness::ProgramTest {
protected:
    explicit ClosedPortTest(bool classic);

    void plug(Model m);
    // The window as its opener shows it, on the open port; with a dialog,
    // that dialog shown over it.
    QWidget* open_window(Model model, const char* window, const Opener& opener, const char* dialog = nullptr);
    // The device goes away: the port closes and the port-error box shows.
    void hang_up();
};

} // namespace closed_port
