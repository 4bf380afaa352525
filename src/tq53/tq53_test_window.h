#pragma once
// Form2: the TQ53 test window. Its tab control SSTab1 holds the network test
// (tab 0, the PC plays the data centre), the module settings (tab 1) and the
// serial data test (tab 2). The work-mode dialog Form4 chooses the task and
// the window opens on its tab; the tab lock keeps it within the tabs of that
// task (tab 0 alone, or tabs 1 and 2) and gives each serial tab its receive
// handler and DTR line. The reply handlers rx_tq53_settings_reply and
// rx_tq53_data fill it through its views.
//
// tq53_test_window.cpp: the window, its load and unload, the tab lock.
// tq53_test_window_settings.cpp: tab 1, the five setting commands and the
// read-back. tq53_test_window_serial.cpp: tab 2, sending the send area and
// showing received data. tq53_test_window_network.cpp: tab 0.
#include "password_box.h"
#include "tq53/tq53_views.h"
#include "platform/form.h"
#include "platform/timer.h"
#include "widgets/hex_box.h"
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <array>
#include <map>

namespace tq53 {

class NetworkTab;

// What the window's exit buttons do. The main program closes the port and
// unloads the window, whose unload closes the port too; the classic edition
// ends the whole program at once, and its window's unload leaves the port
// alone.
enum class ExitStyle { close_window, end_program };

class Tq53TestWindow : public platform::Form, public tq53::Tq53SettingsView, public tq53::Tq53DataView {
    Q_OBJECT
public:
    // The tabs of SSTab1, which are also the tasks of tq53_work_mode.
    enum Tab : int { network_tab = 0, settings_tab = 1, serial_tab = 2 };
    // Command1(i) of tab 1 by what it does.
    enum SettingsButton : int {
        password_button = 0,
        baud_button = 1,
        protocol_button = 2,
        port_button = 3,
        ip_button = 4,
        read_back_button = 6,
    };
    // The value labels of tab 1, Label1(i).
    enum ValueLabel : int {
        version_label = 0,
        password_label = 1,
        rate_label = 2,
        protocol_label = 3,
        port_label = 4,
        ip_label = 5,
        port_name_label = 19,
    };
    // Command2(i) of tab 2 by what it does.
    enum SerialButton : int { continuous_button = 0, single_button = 1, exit_button = 2 };
    // Text4(i), Label2(i), and the items of Option1 and Option2.
    enum SerialArea : int { receive_area = 0, send_area = 1 };
    enum SerialTitle : int { receive_title = 0, send_title = 2 };
    enum Choice : int { hex_choice = 0, ascii_choice = 1 };

    // The load: the tab of tq53_work_mode, the sample send text, the port's
    // rate and name, the value masks; Timer2 and Timer6 on.
    explicit Tq53TestWindow(ExitStyle exit_style = ExitStyle::close_window);

    QTabWidget* SSTab1;
    // The page of a tab; tab 0's page is the network test's.
    QWidget* page(int tab) const { return SSTab1->widget(tab); }
    QWidget* network_page() const { return page(network_tab); }

    // ---- Tab 1: module settings ----
    QGroupBox* Frame1; // 短信密码设置
    QGroupBox* Frame2; // 波特率
    QGroupBox* Frame3; // 通信协议
    QGroupBox* Frame4; // 通信端口
    QGroupBox* Frame5; // 通信IP地址
    QGroupBox* Frame6; // 模块信息
    PasswordBox* Text1;
    widgets::KeylessCombo* Combo1;
    widgets::KeylessCombo* Combo2;
    widgets::FilteredKeyBox* Text2;
    std::array<widgets::FilteredKeyBox*, 4> Text3{};
    // Buttons 0 to 4 and 6.
    std::map<int, QPushButton*> Command1;
    // Value labels, their captions, the hints and the IP box captions.
    std::map<int, QLabel*> Label1;
    // The read-back, one query per tick.
    platform::Timer* Timer1;

    // ---- Tab 2: serial data test ----
    std::array<QLabel*, 3> Label2{}; // items 0 and 2
    std::array<QRadioButton*, 2> Option1{};
    std::array<QRadioButton*, 2> Option2{};
    // Text4(0) the receive area, a long-text area; Text4(1) the send area, a
    // multi-line box.
    std::array<QWidget*, 2> Text4{};
    widgets::TextArea* receive_text_area() const { return static_cast<widgets::TextArea*>(Text4[receive_area]); }
    QPlainTextEdit* send_text_area() const { return static_cast<QPlainTextEdit*>(Text4[send_area]); }
    std::array<QPushButton*, 3> Command2{};
    QProgressBar* ProgressBar1;
    // Shows received data once the line has been quiet.
    platform::Timer* Timer4;

    // ---- Tab 0: network test ----
    // On from the load, 50 ms: its one tick calls start().
    platform::Timer* Timer2;
    // Switched on by the load, 200 ms: its one tick locks the network send
    // controls (network_lock).
    platform::Timer* Timer6;
    // Fills the list of the PC's IPv4 addresses on tab 0.
    void start();
    // The controls, sockets and sends of tab 0.
    NetworkTab* network = nullptr;

    // The setting commands of tab 1: one frame each, in one write.
    void set_ip_tq53();
    void set_sms_tq53();
    void set_port_tq53();
    void set_baud_tq53();
    void set_pr_tq53();

    // Whether the send area holds hex_colon_text (else characters).
    bool sends_hex() const { return Option2[hex_choice]->isChecked(); }
    // Writes the send area once, one byte or one character per write; after
    // each write progress gets the position reached in the text. Stops at the
    // first write that fails; false then, and false on a closed port.
    bool write_send_area(const std::function<void(int)>& progress = {});

    // Tq53SettingsView.
    void show_version(const QString& text) override { Label1[version_label]->setText(text); }
    void show_password(const QString& text) override { Label1[password_label]->setText(text); }
    void show_protocol(const QString& text) override { Label1[protocol_label]->setText(text); }
    void show_port(const QString& text) override { Label1[port_label]->setText(text); }
    void show_server_ip(const QString& text) override { Label1[ip_label]->setText(text); }
    // Tq53DataView.
    bool receives_hex() const override { return Option1[hex_choice]->isChecked(); }
    void restart_display_timer(int quiet_ms) override;

protected:
    void onUnload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build_settings_tab(QWidget* tab);
    void build_setting_frames(QWidget* tab);
    void build_info_frame(QWidget* tab);
    void build_serial_tab(QWidget* tab);
    void build_network_tab(QWidget* tab);
    void load();

    // The tab control's click, after the new tab shows.
    void tab_changed(int tab);

    void start_read_back();
    void read_back_tick();
    void show_value_masks();

    void single_send();
    // The send area's sample text of a send mode.
    static QString send_sample(int choice);
    void show_received_block();
    // What the key filter gave back for a key or committed character in
    // either serial area while hexadecimal sending is chosen (null for one
    // it dropped); true when it has been handled.
    bool type_into_send_area(QChar c);

    void network_lock();
    // An exit button's click.
    void exit_click();

    ExitStyle exit_style_;
};

} // namespace tq53
