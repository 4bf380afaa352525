#pragma once
// The TQ52 communication window: the engineer plays the field device, sends
// user data the way the module's work mode wants them, reads what the module
// delivers and reads the module's settings back (the parameter refresh). Its
// reply handlers write it through its CommView.
#include "family_common/parameter_labels.h"
#include "tq52/comm_view.h"
#include "tq52/length_form.h"
#include "platform/form.h"
#include "platform/timer.h"
#include "shell/comm_window_controls.h"
#include <QLineEdit>
#include <QPlainTextEdit>
#include <array>

class QGroupBox;
class QLabel;
class QPushButton;

namespace tq52 {

class Tq52CommWindow : public platform::Form,
                       public shell::CommWindowControls,
                       public family_common::ParameterLabels<tq52::CommView> {
    Q_OBJECT
public:
    // Label2(i): the captions and the title.
    enum CaptionItem : int { module_caption = 3, source_caption = 5, title_caption = 6 };

    // The load: reads receive_mode (4 passive, 5 format, 6 transparent). The
    // length form decides the frames' length fields and the data limit.
    explicit Tq52CommWindow(tq52::LengthForm one_byte_lengths = tq52::length_form_of_version());

    // Captions: (0) 接收区, (1) 发送方地址, (2) 发送区, (3) 模块地址,
    // (4) 接收方地址, (5) 源码区, (6) the title.
    std::array<QLabel*, 7> Label2{};
    // Value labels 0-9, 27, 30, 33, 34 and their name labels; the other
    // items are empty.
    std::array<QLabel*, 36> Label1{};
    QGroupBox* Frame5;
    // Shows received transparent data once the line has been quiet.
    platform::Timer* Timer1;
    // The parameter refresh, one query per tick.
    platform::Timer* Timer3;

    // The send paths of the work modes; each writes its frame in one write
    // and returns whether it went out.
    bool send_passive();
    bool send_format();
    bool send_transparent();

    // Ends a running parameter refresh and gives the window's receive mode
    // back.
    void end_refresh() override;
    // The rest of the comm view: the frame log (Text1(0)), the receive area
    // (Text1(1)), the sender address (Text1(4)) and the display timer Timer1.
    void log_frame(const QString& prefix, const QString& text) override;
    void show_received(const QString& text) override;
    void show_sender(const QString& address) override;
    void restart_display_timer(int quiet_ms) override;

protected:
    void onUnload() override;
    QLabel* value_label(int index) const override { return Label1[size_t(index)]; }

private:
    void build_layout();
    void lay_out_for_mode(qint16 mode);
    // The identity address's value label narrows and shows its last two bytes
    // beside it, or widens back and hides them.
    void toggle_second_half();
    void show_transparent_block();

    void send_data_click();
    void read_click();
    void memory_check_click();
    void exit_click();

    void refresh_click();
    void refresh_tick();

    bool refreshing_ = false;
    tq52::LengthForm one_byte_lengths_;
};

} // namespace tq52
