#pragma once
// Form1: the TQ52 settings window. The engineer writes the module's settings
// with its buttons and reads them back with the parameter refresh; the reply
// handler rx_settings_reply fills the value labels and steers the refresh.
//
// tq52_settings_window.cpp: layout, load and unload, the work-mode list and
// the spins (the lists after it and the second identity-address pair are
// family_common's).
// tq52_settings_window_commands.cpp: the buttons that write one setting each.
// tq52_settings_window_sequences.cpp: the timed sequences (refresh, work-mode
// write, forced identity-address write).
#include "family_common/settings_window_controls.h"
#include "refresh_steps.h"
#include "tq52/settings_view.h"
#include "platform/form.h"
#include "platform/timer.h"

namespace tq52 {

class Tq52SettingsWindow : public platform::Form, public family_common::SettingsWindowControls<tq52::SettingsView> {
    Q_OBJECT
public:
    // own_refresh: the refresh's queries besides those both TQ52 windows ask.
    explicit Tq52SettingsWindow(std::vector<RefreshStep> own_refresh = settings_refresh_steps());

    void write_target_address();
    void write_heartbeat();
    void write_baud_rate();

    // The settings view: the refresh timer off and "参数刷新" enabled.
    void end_refresh() override;

protected:
    void onUnload() override;

private:
    void build_work_mode_frame();
    void build_address_frames();
    void build_display_frame();
    void build_baud_and_passive_frames();
    void load();
    void connect_controls();

    QLabel* caption(QWidget* parent, const QString& text, int left, int top, QWidget* of = nullptr);
    // The work mode: the cascade's first list, which also steers the passive
    // address.
    void on_combo1();

    void write_passive_address();
    // D7 code sub P S from a project and a site box; nothing when a box holds
    // neither one nor two characters, or a double-byte character.
    static std::optional<QByteArray> address_frame(quint8 code, quint8 sub, const QLineEdit* project,
                                                   const QLineEdit* site);

    void start_refresh();
    void refresh_tick();
    void start_work_mode_write();
    void work_mode_tick();
    void end_work_mode_write();
    std::optional<QByteArray> identity_frame(bool forced) override;

    // The work-mode write's own step, apart from the refresh's param_step.
    qint16 mode_write_step_ = 0;
    std::vector<RefreshStep> own_refresh_;
};

} // namespace tq52
