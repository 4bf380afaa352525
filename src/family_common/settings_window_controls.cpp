#include "settings_window_controls.h"
#include "shell/main_window.h"
#include "shell/windows.h"

namespace family_common {

QString SettingsControls::list_text(const QComboBox* l)
{
    return l->currentIndex() < 0 ? l->placeholderText() : l->currentText();
}

void SettingsControls::write(const QByteArray& frame) { shell::mainWin()->MSComm1.Output(frame); }

void SettingsControls::write_identity_address() { send_identity_frame(false); }

void SettingsControls::forced_write_tick()
{
    Timer3->setEnabled(false);
    send_identity_frame(true);
}

void SettingsControls::send_identity_frame(bool forced)
{
    const std::optional<QByteArray> frame = identity_frame(forced);
    if (!frame)
        return;
    write(*frame);
    shell::show_modal(QStringLiteral("Form10"));
}

} // namespace family_common
