#pragma once
// What the TQ53 handlers need of the TQ53 test window Form2: the value labels
// of its settings tab (rx_tq53_settings_reply) and the receive side of its
// serial data test (rx_tq53_data).

class QString;

namespace tq53 {

class Tq53SettingsView {
public:
    virtual void show_version(const QString& text) = 0;
    virtual void show_password(const QString& text) = 0;
    virtual void show_protocol(const QString& text) = 0;
    virtual void show_port(const QString& text) = 0;
    virtual void show_server_ip(const QString& text) = 0;

protected:
    ~Tq53SettingsView() = default;
};

class Tq53DataView {
public:
    // The receive option: received bytes shown as hex_colon_text, else as
    // characters.
    virtual bool receives_hex() const = 0;
    // Data came: the window shows what has gathered once the line has been
    // quiet for quiet_ms.
    virtual void restart_display_timer(int quiet_ms) = 0;

protected:
    ~Tq53DataView() = default;
};

} // namespace tq53
