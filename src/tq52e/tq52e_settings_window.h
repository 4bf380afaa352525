#pragma once
// Form15: the TQ52E settings window. The engineer writes the module's
// settings with its buttons, single frames or timed sequences, and reads them
// all back; the reply handler rx_tq52e_settings_reply fills the value labels
// and steers the read-back.
//
// tq52e_settings_window.cpp: load and unload, the button lock, the
// work-mode list and the spins (the lists after it and the second identity
// pair are family_common's).
// tq52e_settings_window_layout.cpp: the frames and their controls.
// tq52e_settings_window_commands.cpp: the buttons that write one frame.
// tq52e_settings_window_sequences.cpp: the timed sequences.
#include "tq52e/tq52e_settings_view.h"
#include "family_common/settings_window_controls.h"
#include "platform/form.h"
#include "platform/timer.h"
#include <QButtonGroup>
#include <QRadioButton>

namespace tq52e {

// The value labels Label1(i) stand at the indices of the TQ52 windows'
// display (family_common::ValueLabel); the other Label1 items are captions.
class Tq52eSettingsWindow : public platform::Form,
                            public family_common::SettingsWindowControls<tq52e::Tq52eSettingsView> {
    Q_OBJECT
public:
    Tq52eSettingsWindow();

    QGroupBox* Frame9;

    // Restart count.
    QLineEdit* Text10;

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

    QLabel* Label5;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label10;

    // Heartbeat and restart count, power saving, the DTR drop after loading.
    platform::Timer* Timer1;
    platform::Timer* Timer5;
    platform::Timer* Timer6;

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

protected:
    void onUnload() override;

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
    // The cascade's usable lists and boxes are white.
    QString usable_style() const override;
    // Every value label back to its mask; the second identity pair keeps its text.
    void show_all_masks();

    // The work mode: the cascade's first list, which also offers the
    // transparent methods that the mode allows.
    void on_combo1();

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
    std::optional<QByteArray> identity_frame(bool forced) override;
    // Restarts a sequence's timer at its working interval.
    static void keep_interval(platform::Timer* timer, int ms);
    void end_sequence(platform::Timer* timer);
    // A port closed under a sequence (the port-error box has said why) ends
    // it at its next tick, nothing written and the buttons given back: true
    // when it did.
    bool end_on_closed_port(platform::Timer* timer);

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
