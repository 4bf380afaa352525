#pragma once
// What rx_settings_reply needs of the TQ52 settings window Form1 beyond its
// parameter display.
#include "family_common/parameter_view.h"

namespace tq52 {

class SettingsView : public family_common::ParameterView {
public:
    // The identity address the user asked for is held by another module and
    // the user wants it anyway: the window writes it again, forced.
    virtual void start_forced_identity_write() = 0;

protected:
    ~SettingsView() = default;
};

} // namespace tq52
