#pragma once
// What the reply handler rx_tq54_reply needs of the TQ54 test window Form12:
// the value boxes of its read-back and its receive area with the display
// timer that ends a line once the data have stopped.
#include <QString>

namespace tq54 {

class Tq54View {
public:
    // The read-back's values: domain name, protocol, port, software version,
    // and the PC port's settings text beside "波特率".
    virtual void show_domain(const QString& text) = 0;
    virtual void show_protocol(const QString& text) = 0;
    virtual void show_port(const QString& text) = 0;
    virtual void show_version(const QString& text) = 0;
    virtual void show_port_settings(const QString& text) = 0;
    // Received data as hex_colon_text, put at the end of the receive area.
    virtual void append_received(const QString& text) = 0;
    // Data came: a line break follows once the line has been quiet for
    // quiet_ms.
    virtual void restart_display_timer(int quiet_ms) = 0;

protected:
    ~Tq54View() = default;
};

// The loaded test window, or nullptr.
Tq54View* tq54_view();

} // namespace tq54
