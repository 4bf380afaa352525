#pragma once
// The values of the TQ31E's settings that both of its windows read back (the
// parameter window Form17 and 系统设置 of the terminal), one method per value
// or group of values that one answer fills.
#include <QString>

namespace tq31e {

class Tq31eReadBackView {
public:
    virtual ~Tq31eReadBackView() = default;

    // The PC port's rate ("9600bps") and the module's version.
    virtual void show_version(const QString& rate, const QString& version) = 0;
    virtual void show_restart_time(const QString& bytes, const QString& seconds) = 0;
    virtual void show_password_required(const QString& word) = 0;
    virtual void show_password(const QString& hex_text) = 0;
    virtual void show_work_mode(const QString& word) = 0;
    virtual void show_passive_address(const QString& hex_text) = 0;
    // The transmission, or the transparent method that follows it.
    virtual void show_transmission(const QString& word) = 0;
    virtual void show_receiver_number(const QString& number) = 0;
    virtual void show_address_rules(const QString& start, const QString& length, const QString& largest,
                                    const QString& type) = 0;
    virtual void show_power_saving(const QString& word) = 0;
    virtual void show_wake_times(const QString& times) = 0;
    virtual void show_wake_mode(const QString& word) = 0;
};

} // namespace tq31e
