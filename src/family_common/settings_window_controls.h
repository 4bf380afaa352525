#pragma once
// The controls that the settings windows of the TQ52 (Form1) and the TQ52E
// (Form15) share by name and item, the frames they write, the forced
// identity-address write, which both run alike on Timer3, and the cascade of
// the work-mode lists after the first (settings_mode_cascade.cpp).
#include "parameter_labels.h"
#include "widgets/display_box.h"
#include "widgets/hex_box.h"
#include "widgets/read_only_box.h"
#include "widgets/spin.h"
#include "platform/timer.h"
#include <QByteArray>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <initializer_list>
#include <map>
#include <optional>

namespace family_common {

class SettingsControls {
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

    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QGroupBox* Frame4 = nullptr;
    QGroupBox* Frame5 = nullptr;
    QGroupBox* Frame6 = nullptr;
    QGroupBox* Frame7 = nullptr;

    // Work mode, serial data format, transparent method, address type; the
    // module's baud rate. A list with nothing picked reads "无".
    widgets::KeylessCombo* Combo1 = nullptr;
    widgets::KeylessCombo* Combo2 = nullptr;
    widgets::KeylessCombo* Combo3 = nullptr;
    widgets::KeylessCombo* Combo4 = nullptr;
    widgets::KeylessCombo* Combo7 = nullptr;

    // Address rules: start position, length, group maximum, each with its spin.
    widgets::ReadOnlyBox* Text5 = nullptr;
    widgets::ReadOnlyBox* Text6 = nullptr;
    widgets::ReadOnlyBox* Text7 = nullptr;
    widgets::Spin* VScroll3 = nullptr;
    widgets::Spin* VScroll4 = nullptr;
    widgets::Spin* VScroll5 = nullptr;

    // Identity address (project, site), target address (project, site),
    // heartbeat in seconds.
    widgets::FilteredKeyBox* Text2 = nullptr;
    widgets::FilteredKeyBox* Text3 = nullptr;
    widgets::FilteredKeyBox* Text8 = nullptr;
    widgets::FilteredKeyBox* Text1 = nullptr;
    widgets::FilteredKeyBox* Text4 = nullptr;

    // Passive-mode address, set by its spin only (Form1 shows it in
    // hexadecimal, Form15 in decimal from 0 to 255).
    QLabel* Label6 = nullptr;
    widgets::DisplayBox* Text9 = nullptr;
    widgets::Spin* VScroll8 = nullptr;

    // Buttons 0, 2, 4, 5, 6, 8 and 10; Command2 has 0 only.
    std::map<int, QPushButton*> Command1;
    std::map<int, QPushButton*> Command2;
    // The value labels of the parameter display (and in Form15 the captions),
    // by index.
    std::map<int, QLabel*> Label1;

    // Refresh, forced identity-address write, work-mode write.
    platform::Timer* Timer2 = nullptr;
    platform::Timer* Timer3 = nullptr;
    platform::Timer* Timer4 = nullptr;

    // The text a list shows ("无" while nothing is picked).
    static QString list_text(const QComboBox* list);

    // 确定 of the identity address: its write goes out, if the identity boxes
    // make a frame, and the wait window Form10 opens.
    void write_identity_address();

    // The lists after the work mode and the address-rule boxes and spins
    // disabled with their captions, the lists and boxes greyed; their
    // contents stay.
    void disable_mode_cascade();

protected:
    ~SettingsControls() = default;

    // A frame out on main.MSComm1; false when it did not go out (closed
    // port, failed device).
    static bool write(const QByteArray& frame);

    // Timer3's tick: the forced identity-address write goes out once, as
    // write_identity_address does the plain write.
    void forced_write_tick();
    // The identity boxes' frame of a write or a forced write, or nothing.
    virtual std::optional<QByteArray> identity_frame(bool forced) = 0;

    // Enables or disables a control with its caption.
    void enable(QWidget* w, bool on);
    // The same for a control of the work-mode cascade: its list or box also
    // takes the usable or the grey background.
    void set_usable(QWidget* w, bool on);
    void set_cascade_usable(std::initializer_list<QWidget*> controls, bool on);
    // The style sheet of a usable list or box of the cascade.
    virtual QString usable_style() const { return {}; }
    void clear_rule_boxes();

    // The lists after the work mode and the address-rule spins connected, for
    // as long as window lives.
    void connect_mode_cascade(QObject* window);
    // A double click on the identity address shows or hides its second pair.
    void toggle_second_pair();

    // The caption beside each control that has one.
    QHash<QWidget*, QLabel*> captions_;

private:
    void send_identity_frame(bool forced);

    // A choice in the serial data format, the transparent method or the
    // address type: the lists and boxes after it follow.
    void on_combo2();
    void on_combo3();
    void on_combo4();
    // The length spin's number in Text6; while no address type is picked the
    // box is left alone and a box says that a type comes first.
    void show_length(int length);
};

// A settings window's parameter display on the value labels of Label1, and
// the start of its forced identity-address write, for the window's view.
template <class View> class SettingsWindowControls : public ParameterLabels<View>, public SettingsControls {
public:
    void start_forced_identity_write() override { Timer3->setEnabled(true); }

protected:
    ~SettingsWindowControls() = default;
    QLabel* value_label(int index) const override { return Label1.at(index); }
};

} // namespace family_common
