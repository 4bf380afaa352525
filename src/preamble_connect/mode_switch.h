#pragma once
// Choosing a task with the mouse in the work-mode dialog may also switch the
// module to the other network mode (GPRS or short messages) or a TQ52E to the
// other of its GPRS modes; the module then restarts.
#include <QString>
#include <optional>

namespace preamble_connect {

class PreambleModeDialog;

struct ModeSwitch {
    // The frame's code (D1 network mode, DA GPRS mode) and data byte.
    quint8 code;
    quint8 value;
    QString notice;
};

// The switch that releasing option (1 to 5) asks for, given whether the
// previous choice lay in the option's group and the module's reported mode
// (0 setting, other values communication); none when the module is already
// where the task needs it.
std::optional<ModeSwitch> mode_switch_for(int option, bool previous_in_group, quint8 link_mode);

// A mouse button released over an option.
void option_released(PreambleModeDialog& dialog, int option);

} // namespace preamble_connect
