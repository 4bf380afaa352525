#pragma once
// Form15: the TQ52E settings window. The engineer writes the module's
// settings with its buttons, single frames or timed sequences, and reads them
// all back; the reply handler rx_tq52e_settings_reply fills the value labels
// and steers the read-back.
//
// tq52e_settings_window.cpp: load and unload, the button lock, the cascade
// of the work-mode lists, the scroll bars and the second identity pair.
// tq52e_settings_window_layout.cpp: the frames and their controls.
// tq52e_settings_window_commands.cpp: the buttons that write one frame.
// tq52e_settings_window_sequences.cpp: the timed sequences.
#include "tq52e/tq52e_settings_view.h"
#include "family_common/parameter_labels.h"
#include "platform/form.h"
#include "platform/timer.h"
#include "widgets/hex_box.h"
#include <QButtonGroup>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <map>
#include <optional>

namespace tq52e {

// The value labels Label1(i) stand at the indices of the TQ52 windows'
// display (tq52::ValueLabel); the other Label1 items are captions.
class Tq52eSettingsWindow : public platform::Form, public tq52::ParameterLabels<preamble::Tq52eSettingsView> {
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
    Tq52eSettingsWindow();

    QLabel* Label3;
    QGroupBox* Frame1;
    QGroupBox* Frame2;
    QGroupBox* Frame3;
    QGroupBox* Frame4;
    QGroupBox* Frame5;
    QGroupBox* Frame6;
    QGroupBox* Frame7;
    QGroupBox* Frame9;

    // Work mode, serial data format, transparent sub-mode, address type; the
    // module's baud rate. A list with nothing picked reads "无".
    shell::KeylessCombo* Combo1;
    shell::KeylessCombo* Combo2;
    shell::KeylessCombo* Combo3;
    shell::KeylessCombo* Combo4;
    shell::KeylessCombo* Combo7;

    // Address rules: start position, length, group maximum, each with its bar.
    shell::ReadOnlyKeysBox* Text5;
    shell::ReadOnlyKeysBox* Text6;
    shell::ReadOnlyKeysBox* Text7;
    QScrollBar* VScroll3;
    QScrollBar* VScroll4;
    QScrollBar* VScroll5;

    // Identity address (project, site), target address (project, site),
    // heartbeat in seconds, restart count.
    shell::FilteredKeyBox* Text2;
    shell::FilteredKeyBox* Text3;
    shell::FilteredKeyBox* Text8;
    shell::FilteredKeyBox* Text1;
    shell::FilteredKeyBox* Text4;
    QLineEdit* Text10;

    // Passive-mode address, 0 to 255 in decimal, set by its bar only.
    QLabel* Label6;
    shell::ReadOnlyKeysBox* Text9;
    QScrollBar* VScroll8;

    QLabel* Label2;
    QLabel* Label4;

    // Power saving: on or off, mode after wake-up, data and idle time after
    // wake-up in milliseconds.
    QRadioButton* Option3;
    QRadioButton* Option4;
    QRadioButton* Option7;
    QRadioButton* Option8;
    std::map<int, QLabel*> Label9;
    QLineEdit* Text11;
    QLineEdit* Text12;
    QPushButton* Command4;

    // Buttons 0, 2, 4, 5, 6, 8 and 10; Command2 has 0 only.
    std::map<int, QPushButton*> Command1;
    std::map<int, QPushButton*> Command2;
    // The value labels and the captions, by index.
    std::map<int, QLabel*> Label1;
    QLabel* Label5;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label10;

    // Heartbeat and restart count, read-back, forced identity-address write,
    // work mode, power saving, the DTR drop after loading.
    platform::Timer* Timer1;
    platform::Timer* Timer2;
    platform::Timer* Timer3;
    platform::Timer* Timer4;
    platform::Timer* Timer5;
    platform::Timer* Timer6;

    // The text a list shows ("无" while nothing is picked).
    static QString list_text(const QComboBox* list);

    void disable_mode_cascade();
    void write_identity_address();
    void write_target_address();
    void write_baud_rate();
    // The button lock: the buttons' enabled states saved, then all disabled;
    // and given back.
    void lock_buttons();
    void unlock_buttons();

    // The settings view beyond the TQ52 windows' display.
    void show_restart_count(const QString& t) override;
    void show_power_saving(const QString& t) override;
    void show_wake_times(const QString& t) override;
    void show_wake_mode(const QString& t) override;
    void start_forced_identity_write() override;

protected:
    void onUnload() override;
    QLabel* value_label(int index) const override { return Label1.at(index); }

private:
    void build_work_mode_frame();
    void build_address_frames();
    void build_heartbeat_frame();
    void build_display_frame();
    void build_baud_and_passive_frames();
    void build_power_saving_frame();
    void connect_controls();
    void load();

    // A caption of the Label1 array beside a control, which it names.
    QLabel* caption(QWidget* parent, int index, const QString& text, int left, int top, QWidget* of = nullptr);
    // Enables or disables a control with its caption; the lists and boxes of
    // the cascade also take the white or the grey background.
    void set_usable(QWidget* w, bool on);
    void set_cascade_usable(std::initializer_list<QWidget*> controls, bool on);
    void clear_rule_boxes();
    // Every value label back to its mask; the second identity pair keeps its text.
    void show_all_masks();

    void on_combo1();
    void on_combo2();
    void on_combo3();
    void on_combo4();
    void on_length_bar(int value);
    void toggle_second_pair();

    void write(const QByteArray& frame);
    void write_passive_address();
    // The address frame of a project and a site box, or nothing after the
    // box that tells what is wrong.
    std::optional<QByteArray> address_frame(quint8 code, quint8 sub, const QLineEdit* project, const QLineEdit* site);
    void refuse_incomplete();

    void start_heartbeat_write();
    void heartbeat_tick();
    void start_refresh();
    void refresh_tick();
    void start_work_mode_write();
    void work_mode_tick();
    void start_power_saving_write();
    void power_saving_tick();
    void forced_write_tick();
    // Restarts a sequence's timer at its working interval.
    static void keep_interval(platform::Timer* timer, int ms);
    void end_sequence(platform::Timer* timer);

    QHash<QWidget*, QLabel*> captions_;
    QButtonGroup* saving_group_;
    QButtonGroup* wake_group_;
    // The buttons of the lock and their saved states.
    std::vector<QPushButton*> locked_buttons_;
    std::vector<bool> saved_enabled_;
    // The write sequences' own step, apart from the read-back's param_step,
    // which the module's answers write.
    qint16 write_step_ = 0;
};

} // namespace tq52e
