/*
 * Reads the main serial port for the receive mode in force when the port object is built; once
 * shared.receive_mode changes, bytes_waiting reports zero, so a handler of the old mode stops
 * reading.
 */
#include "reply_port.h"
#include "main_window.h"
#include "receive_mode.h"
#include "shared.h"

namespace shell {

ReplyPort::ReplyPort() : mode_(shared.receive_mode) {}

int ReplyPort::bytes_waiting() const
{
    MainWindow* w = mainWin();
    return w && shared.receive_mode == mode_ ? w->MSComm1.InBufferCount() : 0;
}

QByteArray ReplyPort::read(int n)
{
    platform::CommPort& port = mainWin()->MSComm1;
    port.setInputLen(n);
    return port.Input();
}

void ReplyPort::set_read_length(int n) { shell::set_read_length(n); }

ReplyEvent::ReplyEvent() : input_(port_, shared.parse_state) {}

} // namespace shell
