#pragma once
// The port and rate lists of the TQ52, TQ53 and TQ54 work-mode dialogs:
// editable lists, "COM1" to "COM8" showing "COM1" at first, and "1200bps" to
// "57600bps" showing "9600bps", labelled "串口号" and "波特率". Whatever text
// the user types is taken as it stands (see open_port_from_lists).
class QComboBox;
class QWidget;

namespace shell {

struct PortLists {
    QComboBox* port;
    QComboBox* rate;
};

// Puts the two lists with their labels into a frame, one below the other,
// the first at top (twips).
PortLists add_port_lists(QWidget* frame, int top);

} // namespace shell
