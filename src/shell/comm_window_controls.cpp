#include "comm_window_controls.h"
#include "shared.h"
#include "status.h"

namespace shell {

void CommWindowControls::update_byte_count()
{
    // The document counts one character more than the text holds.
    shared.send_byte_count = (send_area()->document()->characterCount() - 1) / 3;
    show_send_count(shared.send_byte_count);
}

} // namespace shell
