/*
 * Writes status panels 1 to 3 of the main window, each as a resource string followed by the text
 * the caller gives.
 */
#include "status.h"
#include "main_window.h"
#include "platform/status_bar.h"

namespace shell {

void show_port_text(const QString& rest) { mainWin()->StatusBar1->setPanel(1, platform::loadResString(101) + rest); }

void show_port_in_use()
{
    const platform::CommPort& p = mainWin()->MSComm1;
    // The port number and its settings string: port 1 at "9600,n,8,1" gives "COM1--9600,n,8,1".
    show_port_text(QStringLiteral("COM%1--%2").arg(p.CommPortNumber()).arg(p.Settings()));
}

void show_port_unused() { show_port_text(QStringLiteral("未使用")); }

void show_module_state(const QString& word) { mainWin()->StatusBar1->setPanel(2, platform::loadResString(103) + word); }

void show_send_count(int count)
{
    mainWin()->StatusBar1->setPanel(3, platform::loadResString(104) + QString::number(count));
}

} // namespace shell
