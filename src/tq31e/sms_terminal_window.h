#pragma once
// The TQ31E short-message terminal: the engineer plays the module's field
// device, sends short messages in the module's work mode (and, in passive
// mode, asks for a stored message or the send status), sees each received
// message decoded by the chosen manner, and reads the module's parameters
// back into the frame 系统设置.
#include "sms_text.h"
#include "tq31e/tq31e_terminal_view.h"
#include "platform/form.h"
#include "platform/timer.h"
#include "shell/clearable_text.h"
#include "widgets/text_area.h"
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <array>

class QGroupBox;
class QPushButton;

namespace tq31e {

class SmsTerminalWindow : public platform::Form, public tq31e::Tq31eTerminalView, public shell::ClearableText {
    Q_OBJECT
public:
    // Text1(i) by role.
    enum TextItem : int {
        log_text = 0,     // 源码区: the frame log
        send_text = 1,    // 发送区: the message to send
        receive_text = 2, // 接收区: the latest message received
        sender_box = 3,   // 发送方电话号码
        receiver_box = 4, // 接收方电话号码
    };
    // Command1(i) by what it does.
    enum ButtonItem : int {
        read_button = 0,   // 读取短信
        status_button = 1, // 发送状态
        send_button = 2,   // 发送短信
        reset_button = 3,  // 复位
        exit_button = 4,   // 退出
    };

    // The load: the layout by the module's work mode and transmission,
    // receive mode 18, the boxes emptied, the port panel.
    SmsTerminalWindow();

    std::array<QWidget*, 5> Text1{};
    widgets::TextArea* area(int item) const { return static_cast<widgets::TextArea*>(Text1[size_t(item)]); }
    QPlainTextEdit* send_area() const { return static_cast<QPlainTextEdit*>(Text1[send_text]); }
    QLineEdit* box(int item) const { return static_cast<QLineEdit*>(Text1[size_t(item)]); }
    // Empties an area or a box (a new manner empties the send area).
    void clear_text(int item) override;
    // 模块地址: the module's address for passive requests, "AA:BB:".
    QLineEdit* Text2;

    // (0) and (6) the title and its white shadow; (1) 接收区, (2) 源码区,
    // (3) 发送区, (4) 发送方电话号码, (5) 接收方电话号码.
    std::array<QLabel*, 7> Label1{};
    // The prompts of 系统设置.
    std::array<QLabel*, 16> Label2{};
    // The caption of Text2.
    QLabel* Label11;
    // The value labels of 系统设置 by their number (Label3 to Label10,
    // Label12 to Label20); the other items are empty.
    std::array<QLabel*, 21> value{};

    std::array<QPushButton*, 5> Command1{};
    QGroupBox* Frame2;
    // 刷新: the parameter read-back.
    QPushButton* Command2;
    // Shows a received block once the line has been quiet.
    platform::Timer* rTimer;
    // The read-back, one query per tick.
    platform::Timer* Timer5;

    // The manner whose menu item carries the check mark (汉字 first, then
    // 英文, else 十六进制).
    static Manner checked_manner();

    // The frame log: a line at the log's end, "接收  " or "发射  " and the
    // frame's hex_colon_text, cut after 45 characters.
    void log_line(const QString& prefix, const QString& hex_text);
    // Shows the block gathered in rx_hex_text: its log line, the sender and
    // the message, then empties it.
    void show_block();
    // Shows what rx_hex_text holds of a block that has grown too long, but
    // for its last bytes, which stay there to carry on.
    void show_block_part() override;
    void begin_block() override;

    // The receiver's view: 系统设置's value labels and the traffic.
    void show_work_mode(const QString& word) override { value[3]->setText(word); }
    void show_transmission(const QString& word) override { value[4]->setText(word); }
    void show_receiver_number(const QString& number) override { value[6]->setText(number); }
    void show_password_required(const QString& word) override { value[10]->setText(word); }
    void show_password(const QString& hex_text) override { value[5]->setText(hex_text); }
    void show_version(const QString& rate, const QString& version) override;
    void show_passive_address(const QString& hex_text) override;
    void show_restart_time(const QString& bytes, const QString& seconds) override;
    void show_address_rules(const QString& start, const QString& length, const QString& largest,
                            const QString& type) override;
    void show_power_saving(const QString& word) override { value[18]->setText(word); }
    void show_wake_times(const QString& times) override { value[19]->setText(times); }
    void show_wake_mode(const QString& word) override { value[20]->setText(word); }
    void log_received(const QString& hex_text) override;
    void restart_block_timer() override;

protected:
    void onUnload() override;

private:
    void build_layout();
    void build_settings_frame();
    void lay_out_for_mode();
    void update_byte_count();
    void reset_value_labels();

    // The opening of every command button and the commands.
    void command_click(int index);
    void read_click();
    void status_click();
    void send_click();
    void exit_click();
    // A passive request to the module-address box's address.
    void send_request(bool read);

    void readback_click();
    void readback_tick();
    void end_readback();

    // Logs and shows gathered text: a part of a block, or its end.
    void show_gathered(const QString& text, bool ends);
    // The block being gathered carries on one whose first part is shown.
    bool block_continues_ = false;
};

} // namespace tq31e
