#pragma once
// What the TQ31E parameter replies fill in the parameter window Form17: one
// method per value label (or group of labels that one reply fills), and the
// grid of the address-to-phone table.
#include <QString>
#include <optional>
#include <utility>

namespace preamble {

class Tq31eSettingsView {
public:
    virtual ~Tq31eSettingsView() = default;

    virtual void show_port_rate(const QString& text) = 0;                             // Label7
    virtual void show_version(const QString& text) = 0;                               // Label8
    virtual void show_restart_time(const QString& bytes, const QString& product) = 0; // Label12, Label13
    virtual void show_password_required(const QString& text) = 0;                     // Label10
    virtual void show_sms_password(const QString& text) = 0;                          // Label5
    virtual void show_work_mode(const QString& text) = 0;                             // Label3
    virtual void show_passive_address(const QString& text) = 0;                       // Label9
    virtual void show_transmission(const QString& text) = 0;                          // Label4
    virtual void show_receiver_number(const QString& text) = 0;                       // Label6
    virtual void show_address_settings(const QString& start, const QString& length, const QString& max,
                                       const QString& type) = 0; // Label15 to Label18
    virtual void show_power_saving(const QString& text) = 0;     // Label19
    virtual void show_wake_delays(const QString& text) = 0;      // Label22
    virtual void show_wake_mode(const QString& text) = 0;        // Label30

    // The grid of the table: rebuilt for one entry (header, the entry, an
    // empty row), or one more row filled at phone_grid_row, which advances.
    virtual void show_single_entry(const QString& address, const QString& number) = 0;
    virtual void append_entry(const QString& address, const QString& number) = 0;
    // The address and number of the last table write that went out, if any.
    virtual std::optional<std::pair<QString, QString>> last_written_entry() const = 0;
};

} // namespace preamble
