#include "settings_window_controls.h"
#include "shell/main_window.h"
#include "shell/send_checks.h"
#include "shell/windows.h"

namespace family_common {

QString SettingsControls::list_text(const QComboBox* l)
{
    return l->currentIndex() < 0 ? l->placeholderText() : l->currentText();
}

bool SettingsControls::write(const QByteArray& frame) { return shell::mainWin()->MSComm1.Output(frame); }

void SettingsControls::write_identity_address() { send_identity_frame(false); }

void SettingsControls::forced_write_tick()
{
    Timer3->setEnabled(false);
    // A port that closed since the answer: the port-error box has said why,
    // and the identity boxes are not even checked.
    if (!shell::open_port())
        return;
    send_identity_frame(true);
}

void SettingsControls::send_identity_frame(bool forced)
{
    const std::optional<QByteArray> frame = identity_frame(forced);
    // Nothing waits for an answer to a frame that did not go out (the port
    // may have closed under the boxes of identity_frame).
    if (!frame || !write(*frame))
        return;
    shell::show_modal(QStringLiteral("Form10"));
}

} // namespace family_common
