// Sending the send area: DTR goes low, 50 ms later every byte goes out in a
// write of its own, and 50 ms after that DTR rises again and the button
// comes back.
#include "tq54_test_window.h"
#include "protocol/hex_text.h"
#include "shell/main_window.h"
#include "shell/send_checks.h"
#include <QPushButton>

namespace tq54 {

void Tq54TestWindow::start_send()
{
    Timer1->setEnabled(true);
    shell::mainWin()->MSComm1.setDTREnable(false);
    Command6->setEnabled(false);
    // Only whole groups of three characters are sent; the rest goes.
    const QString text = Text2->toPlainText();
    const qsizetype whole = text.size() / 3 * 3;
    if (whole != text.size())
        Text2->setPlainText(text.left(whole));
}

void Tq54TestWindow::write_send_area()
{
    Timer1->setEnabled(false);
    // A port closed since the click (the port-error box said why) ends the
    // send at once, without a write.
    platform::CommPort* port = shell::open_port();
    if (!port)
        return end_send();
    const QString text = Text2->toPlainText();
    // Every group that starts in the text; a character missing at its end
    // counts as 0. A write that fails leaves the rest unsent.
    for (char b : protocol::read_hex_colon_text(text, int((text.size() + 2) / 3)))
        if (!port->Output(QByteArray(1, b)))
            break;
    endtimer->setEnabled(true);
}

void Tq54TestWindow::end_send()
{
    endtimer->setEnabled(false);
    Command6->setEnabled(true);
    shell::mainWin()->MSComm1.setDTREnable(true);
}

} // namespace tq54
