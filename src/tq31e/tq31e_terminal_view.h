#pragma once
// What the short-message terminal's receiver (rx_tq31e_terminal) fills in its
// window: the values of 系统设置 read back, and the received traffic.
#include <QString>

namespace preamble {

class Tq31eTerminalView {
public:
    virtual ~Tq31eTerminalView() = default;

    // ---- The read-back's answers, one per value of 系统设置 ----
    virtual void show_work_mode(const QString& word) = 0;
    // The transmission, or the transparent method that follows it.
    virtual void show_transmission(const QString& word) = 0;
    virtual void show_receiver_number(const QString& number) = 0;
    virtual void show_password_required(const QString& word) = 0;
    virtual void show_password(const QString& hex_text) = 0;
    virtual void show_version(const QString& rate, const QString& version) = 0;
    // The passive address, in its value label and in the module-address box.
    virtual void show_passive_address(const QString& hex_text) = 0;
    virtual void show_restart_time(const QString& bytes, const QString& seconds) = 0;
    virtual void show_address_rules(const QString& start, const QString& length, const QString& largest,
                                    const QString& type) = 0;
    virtual void show_power_saving(const QString& word) = 0;
    virtual void show_wake_times(const QString& times) = 0;
    virtual void show_wake_mode(const QString& word) = 0;

    // ---- Traffic ----
    // A frame log line "接收  " and the frame's hex_colon_text.
    virtual void log_received(const QString& hex_text) = 0;
    // The block gathered in rx_hex_text ends 200 ms after its last byte.
    virtual void restart_block_timer() = 0;
    // Shows the gathered block now and empties it (a block that never ends).
    virtual void show_block() = 0;
};

} // namespace preamble
