#pragma once
// What rx_tq52e_settings_reply needs of the TQ52E settings window Form15: the
// values it shares with the TQ52 windows' display (its hidden baud-rate label
// also shows the four bytes of an F7 answer), the power-saving values, and
// the forced identity-address write.
#include "family_common/parameter_view.h"

namespace tq52e {

class Tq52eSettingsView : public family_common::ParameterDisplay {
public:
    virtual void show_restart_count(const QString& text) = 0;
    virtual void show_power_saving(const QString& text) = 0;
    virtual void show_wake_times(const QString& text) = 0;
    virtual void show_wake_mode(const QString& text) = 0;
    // The identity address asked for is held by another module and the user
    // wants it anyway: the window writes it again, forced.
    virtual void start_forced_identity_write() = 0;

protected:
    ~Tq52eSettingsView() = default;
};

} // namespace tq52e
