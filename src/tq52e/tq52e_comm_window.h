#pragma once
// The TQ52E communication window: the engineer plays the field device and
// sends user data as the module's work mode wants them, each command after a
// pause of 2 s with DTR low; asks a module in passive mode for its data or
// its memory state; reads the module's parameters back; and sees what the
// module delivers, gathered into blocks that show once the line has been
// quiet. Its receiver (rx_tq52e_comm) fills it through tq52e::CommView.
#include "shell/received_bytes.h"
#include "platform/comm_port.h"
#include "platform/form.h"
#include "platform/timer.h"
#include "shell/comm_window_controls.h"
#include "family_common/parameter_labels.h"
#include "tq52e/comm_view.h"
#include <array>

class QGroupBox;
class QLabel;
class QPushButton;

namespace tq52e {

class Tq52eCommWindow : public platform::Form,
                        public shell::CommWindowControls,
                        public family_common::ParameterLabels<CommView> {
    Q_OBJECT
public:
    // Label2(i): the captions and the title.
    enum CaptionItem : int {
        receive_caption = 0,
        sender_caption = 1,
        send_caption = 2,
        module_caption = 3,
        receiver_caption = 4,
        source_caption = 5,
        title_caption = 6,
    };

    // The load: takes the port over (receive mode 15) and shows the controls
    // of the module's work mode.
    Tq52eCommWindow();

    std::array<QLabel*, 7> Label2{};
    // Value labels 0-9, 27, 30, 33, 34 and their caption labels; the other
    // items are empty.
    std::array<QLabel*, 36> Label1{};
    // Restart count, wake-up delays, power saving, mode after wake-up.
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QGroupBox* Frame5 = nullptr;
    // Ends a received block once the line has been quiet.
    platform::Timer* rTimer = nullptr;
    // The parameter read-back, one query per tick.
    platform::Timer* Timer3 = nullptr;

    // The rest of the comm view: the passive-mode address goes into the
    // module-address box too; the labels of the power-saving settings.
    void show_passive_address(const QString& text) override;
    void show_restart_count(const QString& text) override;
    void show_power_saving(const QString& text) override;
    void show_wake_times(const QString& text) override;
    void show_wake_mode(const QString& text) override;
    // Ends a running read-back.
    void end_refresh() override;
    void log_answer(const QByteArray& frame) override;
    void start_block(const QByteArray& head) override;
    void add_to_block(const QByteArray& bytes) override;

protected:
    void onUnload() override;
    QLabel* value_label(int index) const override { return Label1[size_t(index)]; }

private:
    void build_layout();
    void build_parameter_panel();
    void lay_out_for_mode();
    void toggle_second_pair();
    // Every value label back to its mask; the second address pair keeps its
    // text.
    void show_all_masks();

    // A button's click: the button is disabled while its command runs.
    void on_click(int button, void (Tq52eCommWindow::*command)());
    void send_data();
    void read_data();
    void check_memory();
    // A passive request to the module-address box's address: the kind of
    // request as passive_cmd, the rest of its log line after the address.
    void send_request(const QByteArray& frame, qint16 kind, const QString& log_rest);
    // DTR low, then the pause before a command: the port, or nullptr when it
    // is closed (the command then ends silently, with nothing written).
    platform::CommPort* pause_before_command();
    void exit_window();

    void start_read_back();
    void read_back_tick();
    void end_read_back();

    void end_block();
    // The frame log's line of bytes sent or received.
    void log_sent(const QByteArray& frame);
    // The line of a passive request: "$", the module-address box's text as
    // typed, the rest of the request.
    void log_request(const QString& module, const QString& rest);
    void restart_block_timer();

    // The block being received.
    shell::ReceivedBytes block_;
    bool reading_back_ = false;
};

} // namespace tq52e
