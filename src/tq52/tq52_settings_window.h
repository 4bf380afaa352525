#pragma once
// Form1: the TQ52 settings window. The engineer writes the module's settings
// with its buttons and reads them back with the parameter refresh; the reply
// handler rx_settings_reply fills the value labels and steers the refresh.
//
// tq52_settings_window.cpp: layout, load and unload, the cascade of the
// work-mode lists, the spins and the second identity-address pair.
// tq52_settings_window_commands.cpp: the buttons that write one setting each.
// tq52_settings_window_sequences.cpp: the timed sequences (refresh, work-mode
// write, forced identity-address write).
#include "family_common/parameter_labels.h"
#include "refresh_steps.h"
#include "tq52/settings_view.h"
#include "platform/form.h"
#include "platform/timer.h"
#include "widgets/hex_box.h"
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <map>
#include <optional>

namespace tq52 {

class Tq52SettingsWindow : public platform::Form, public ParameterLabels<legacy::SettingsView> {
    Q_OBJECT
public:
    // Command1(i) by what it does.
    enum ButtonItem : int {
        identity_button = 0,
        heartbeat_button = 2,
        refresh_button = 4,
        exit_button = 5,
        target_button = 6,
        baud_button = 8,
        work_mode_button = 10,
    };
    // Command2(i) by what it does.
    enum PassiveButtonItem : int { passive_address_button = 0 };

    // own_refresh: the refresh's queries besides those both TQ52 windows ask.
    explicit Tq52SettingsWindow(std::vector<RefreshStep> own_refresh = settings_refresh_steps());

    QLabel* Label3;
    QGroupBox* Frame1;
    QGroupBox* Frame2;
    QGroupBox* Frame3;
    QGroupBox* Frame4;
    QGroupBox* Frame5;
    QGroupBox* Frame6;
    QGroupBox* Frame7;

    // Work mode, serial data format, transparent method, address type; the
    // module's baud rate. A list with nothing picked reads "无".
    shell::KeylessCombo* Combo1;
    shell::KeylessCombo* Combo2;
    shell::KeylessCombo* Combo3;
    shell::KeylessCombo* Combo4;
    shell::KeylessCombo* Combo7;
    QLabel* Label2;

    // Address rules: start position, length, group maximum, each with its spin.
    shell::ReadOnlyKeysBox* Text5;
    shell::ReadOnlyKeysBox* Text6;
    shell::ReadOnlyKeysBox* Text7;
    QScrollBar* VScroll3;
    QScrollBar* VScroll4;
    QScrollBar* VScroll5;

    // Identity address (project, site), target address (project, site),
    // heartbeat in seconds.
    shell::FilteredKeyBox* Text2;
    shell::FilteredKeyBox* Text3;
    shell::FilteredKeyBox* Text8;
    shell::FilteredKeyBox* Text1;
    shell::FilteredKeyBox* Text4;

    // Passive-mode address, in hexadecimal, set by its spin only.
    QLabel* Label6;
    shell::ReadOnlyKeysBox* Text9;
    QScrollBar* VScroll8;

    // Buttons 0, 2, 4, 5, 6, 8 and 10; Command2 has 0 only.
    std::map<int, QPushButton*> Command1;
    std::map<int, QPushButton*> Command2;
    // The value labels of the parameter display, by index.
    std::map<int, QLabel*> Label1;

    // Refresh, forced identity-address write, work-mode write.
    platform::Timer* Timer2;
    platform::Timer* Timer3;
    platform::Timer* Timer4;

    // The text a list shows ("无" while nothing is picked).
    static QString list_text(const QComboBox* list);

    void disable_mode_cascade();
    void write_identity_address();
    void write_target_address();
    void write_heartbeat();
    void write_baud_rate();

    // The settings view: the refresh timer off and "参数刷新" enabled; the
    // forced identity-address write started.
    void end_refresh() override;
    void start_forced_identity_write() override;

protected:
    void onUnload() override;
    QLabel* value_label(int index) const override { return Label1.at(index); }

private:
    void build_work_mode_frame();
    void build_address_frames();
    void build_display_frame();
    void build_baud_and_passive_frames();
    void load();
    void connect_controls();

    QLabel* caption(QWidget* parent, const QString& text, int left, int top, QWidget* of = nullptr);
    // Enables or disables a control with its caption label.
    void enable(QWidget* w, bool on);
    // The same for the work-mode cascade: lists and boxes also take the
    // normal or the light grey background.
    void set_usable(QWidget* w, bool on);
    void clear_rule_boxes();

    void on_combo1();
    void on_combo2();
    void on_combo3();
    void on_combo4();
    void on_length_spin(int value);
    void toggle_second_pair();

    void write(const QByteArray& frame);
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
    void forced_write_tick();

    QHash<QWidget*, QLabel*> captions_;
    // The work-mode write's own step, apart from the refresh's param_step.
    qint16 mode_write_step_ = 0;
    std::vector<RefreshStep> own_refresh_;
};

} // namespace tq52
