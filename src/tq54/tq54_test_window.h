#pragma once
// The TQ54 test window: its left half writes the module's domain name, baud
// rate, protocol and port and reads the settings back; its right half sends
// raw bytes typed as hex_colon_text, framed by DTR, and shows every byte the
// module delivers. Its reply handler rx_tq54_reply writes it through its
// Tq54View.
#include "tq54_boxes.h"
#include "tq54_view.h"
#include "platform/form.h"
#include "platform/timer.h"
#include <QPlainTextEdit>
#include <array>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tq54 {

class Tq54TestWindow : public platform::Form, public Tq54View {
    Q_OBJECT
public:
    Tq54TestWindow();

    // The settings frame (left) and the data frame (right).
    QGroupBox* Frame1;
    QGroupBox* Frame2;
    // Captions: (0) 用户域名, (3) 波特率, (4) 通信协议, (5) 通信端口 of the
    // input rows; (6) 用户域名, (8) 通信协议, (9) 通信端口, (10) 版本号,
    // (7) 波特率 of the read-back rows; (1) 发射区, (2) 接收区.
    std::array<QLabel*, 11> Label1{};
    // Inputs: the domain name, the rate list, the protocol list, the port.
    LimitedTextBox* Text1;
    QComboBox* Combo1;
    QComboBox* Combo2;
    QLineEdit* Text4;
    // Their "确定" buttons.
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;
    QPushButton* Command4;
    QFrame* Line1;
    // Read-back values: the domain name, the port settings, the protocol,
    // the port, the version.
    QPlainTextEdit* Text5;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    // "读  取  参  数".
    QPushButton* Command5;
    // The send area, "发射数据", "退出", the receive area.
    QPlainTextEdit* Text2;
    QPushButton* Command6;
    QPushButton* Command7;
    ClearedByDoubleClickArea* Text3;

    // The read-back, one query per tick.
    platform::Timer* Timer2;
    // Ends the wait for the answer to a baud-rate write.
    platform::Timer* Timer3;
    // Writes the send area, then endtimer ends the send.
    platform::Timer* Timer1;
    platform::Timer* endtimer;
    // Ends the line of received data once the line has been quiet.
    platform::Timer* Timer4;

    // Tq54View.
    void show_domain(const QString& text) override;
    void show_protocol(const QString& text) override;
    void show_port(const QString& text) override;
    void show_version(const QString& text) override;
    void show_port_settings(const QString& text) override;
    void append_received(const QString& text) override;
    void restart_display_timer(int quiet_ms) override;

protected:
    void onUnload() override;

private:
    void build_layout();

    // The setting writes (tq54_test_window_settings.cpp).
    void write_domain();
    void write_baud_rate();
    void write_protocol();
    void write_port();
    void end_baud_answer_wait();

    // The read-back (tq54_test_window_read_back.cpp).
    void start_read_back();
    void read_back_tick();
    void end_read_back();

    // The send (tq54_test_window_send.cpp).
    void start_send();
    void write_send_area();
    void end_send();

    void end_received_line();
    void exit_click();

    // Answers are awaited: the read-back runs, or the baud-rate write's 200 ms.
    bool reading_back_ = false;
    bool awaiting_baud_ = false;
};

} // namespace tq54
