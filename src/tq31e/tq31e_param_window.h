#pragma once
// Form17: the TQ31E parameter window. One button per parameter writes it at
// once; two buttons start timed write sequences (work mode with its address
// settings, power saving); 刷新 reads every parameter back into the value
// labels; the group 透明方式2设置 edits the module's address-to-phone table.
// The reply handler of receive mode 17 fills the labels and the grid through
// the settings view.
//
// tq31e_param_window.cpp: layout, load and exit, lists, spins and the
// button lock. tq31e_param_window_writes.cpp: the one-frame writes.
// tq31e_param_window_sequences.cpp: the work-mode and power-saving sequences
// and the read-back. phone_table_editor.cpp: the table's group.
#include "colon_hex_box.h"
#include "phone_grid_model.h"
#include "platform/form.h"
#include "platform/timer.h"
#include "tq31e/tq31e_settings_view.h"
#include "widgets/spin.h"
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <array>

namespace tq31e {

class Tq31eParamWindow : public platform::Form, public tq31e::Tq31eSettingsView {
    Q_OBJECT
public:
    Tq31eParamWindow();

    // Groups; Frame2(0) and Frame2(1) by index.
    QGroupBox* Frame1;
    std::array<QGroupBox*, 2> Frame2;
    QGroupBox* Frame3;
    QGroupBox* Frame4;
    QGroupBox* Frame5;
    QGroupBox* Frame6;
    QGroupBox* Frame7;
    QGroupBox* Frame8;
    QGroupBox* Frame9;
    QGroupBox* Frame10;

    // Work form, transmission, module baud rate, address type: lists that also
    // take typed text.
    QComboBox* Combo1;
    QComboBox* Combo2;
    QComboBox* Combo3;
    QComboBox* Combo4;
    // Address start, length, group maximum and their spins (1 to 255).
    QLineEdit* Text5;
    QLineEdit* Text6;
    QLineEdit* Text7;
    widgets::Spin* VS1;
    widgets::Spin* VS2;
    widgets::Spin* VS3;

    QRadioButton* Option1; // password required: 是
    QRadioButton* Option2; // 否
    QRadioButton* Option3; // module type TQ31 短信 (group never shown)
    QRadioButton* Option4; // TQ52 GPRS
    QRadioButton* Option5; // 省电
    QRadioButton* Option6; // 不省电
    QRadioButton* Option7; // 模式1
    QRadioButton* Option8; // 模式2

    ColonHexBox* Text1; // short-message password
    QLineEdit* Text2;   // receiver number
    ColonHexBox* Text3; // passive-mode address
    QLineEdit* Text4;   // restart time in seconds
    QLineEdit* Text11;  // data time after wake-up (ms)
    QLineEdit* Text13;  // idle time after wake-up (ms)

    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;
    QPushButton* Command4;
    QPushButton* Command5;
    QPushButton* Command6;
    QPushButton* Command7;
    QPushButton* Command8;
    QPushButton* Command9;
    QPushButton* Command10;
    QPushButton* Command11;
    QPushButton* Command12;
    QPushButton* Command13;
    QPushButton* Command14;

    // Value labels of the group 系统设置.
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label9;
    QLabel* Label10;
    QLabel* Label12;
    QLabel* Label13;
    QLabel* Label15;
    QLabel* Label16;
    QLabel* Label17;
    QLabel* Label18;
    QLabel* Label19;
    QLabel* Label22;
    QLabel* Label30;

    // The address-to-phone table: address and number to write, start and
    // stop index of a range read, its progress, the grid.
    ColonHexBox* Text8;
    widgets::FilteredKeyBox* Text9;
    QLineEdit* Text10;
    QLineEdit* Text12;
    QLabel* Label28;
    QTableView* Grid;
    PhoneGridModel* grid_model;

    // Work-mode sequence, read-back, power-saving sequence, table read, DTR.
    platform::Timer* Timer1;
    platform::Timer* Timer2;
    platform::Timer* Timer3;
    platform::Timer* Timer4;
    platform::Timer* Timer5;

    // The button lock: saves and disables Command1 to Command14, and gives
    // each its saved state back.
    void Disable_Command();
    void Enable_Command();

    // The grid's header row and two empty rows.
    void reset_grid();

    // The settings view.
    void show_version(const QString& rate, const QString& version) override;
    void show_restart_time(const QString& bytes, const QString& seconds) override;
    void show_password_required(const QString& word) override { Label10->setText(word); }
    void show_password(const QString& hex_text) override { Label5->setText(hex_text); }
    void show_work_mode(const QString& word) override { Label3->setText(word); }
    void show_passive_address(const QString& hex_text) override { Label9->setText(hex_text); }
    void show_transmission(const QString& word) override { Label4->setText(word); }
    void show_receiver_number(const QString& number) override { Label6->setText(number); }
    void show_address_rules(const QString& start, const QString& length, const QString& largest,
                            const QString& type) override;
    void show_power_saving(const QString& word) override { Label19->setText(word); }
    void show_wake_times(const QString& times) override { Label22->setText(times); }
    void show_wake_mode(const QString& word) override { Label30->setText(word); }
    void show_single_entry(const QString& address, const QString& number) override;
    void append_entry(const QString& address, const QString& number) override;
    std::optional<std::pair<QString, QString>> last_written_entry() const override { return last_written_; }

protected:
    void onUnload() override;

private:
    void build_work_mode_frame();
    void build_power_saving_frame();
    void build_write_frames();
    void build_value_frame();
    void build_phone_frame();
    void connect_controls();
    void load();
    QLabel* caption(QWidget* parent, const QString& text, int left, int top, QWidget* of = nullptr);
    std::array<QPushButton*, 14> buttons() const;

    void on_combo1();
    void on_combo2();

    // One-frame writes.
    void write(const QByteArray& frame);
    // The 系统提示 box of a value that cannot be written.
    static void refuse();
    void write_password_required();
    void write_sms_password();
    void write_receiver_number();
    void write_passive_address();
    void write_baud_rate();
    void write_restart_time();
    void write_module_type();

    // Sequences.
    // A tick that finds the port closed (it closed under the sequence, and
    // the port-error box said why) ends its sequence at once, quietly.
    void start_work_mode_write();
    void work_mode_tick();
    void end_work_mode_write();
    void ask_for_work_form();
    void start_power_saving_write();
    void power_saving_tick();
    void end_power_saving_write();
    void start_read_back();
    void read_back_tick();
    void end_read_back();
    void show_refresh_masks();

    // The table.
    void write_entry();
    void read_single_entry();
    void toggle_range_read();
    void range_read_tick();
    void end_range_read();

    // The write sequences' step (the work-mode sequence uses 0, 1, 4, 5, the
    // power-saving one 0 to 3).
    qint16 write_step_ = 0;
    std::array<bool, 14> saved_enabled_{};
    std::optional<std::pair<QString, QString>> last_written_;
};

} // namespace tq31e
