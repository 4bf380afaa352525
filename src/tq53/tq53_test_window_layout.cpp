// The controls of Form2's settings tab (tab 1) and serial data test (tab 2).
#include "password_box.h"
#include "tq53_test_window.h"
#include "widgets/hex_keys.h"
#include "shell/port_open.h"
#include "shell/send_checks.h"
#include "shell/windows.h"
#include "platform/action_label.h"
#include "platform/controls.h"

namespace tq53 {

using platform::place;

namespace {

// Creates a push button on parent, placed at at and named by platform::itemName from the array's
// name and the index.
QPushButton* button(QWidget* parent, const QString& array, int index, const QString& text, const platform::Place& at)
{
    return place(new QPushButton(text, parent), at, platform::itemName(array, index));
}

// Creates a group box, placed and named by its fixed name.
QGroupBox* frame(QWidget* parent, const char* name, const QString& title, const platform::Place& at)
{
    return place(new QGroupBox(title, parent), at, QLatin1String(name));
}

} // namespace

// The frames are built first, so that every Command1 entry exists before its click is connected
// below.
void Tq53TestWindow::build_settings_tab(QWidget* tab)
{
    build_setting_frames(tab);
    build_info_frame(tab);
    // Each settings button paired with the member it runs. The read-back button is index 6, so
    // Command1 holds no entry 5.
    const std::pair<int, void (Tq53TestWindow::*)()> actions[] = {
        {password_button, &Tq53TestWindow::set_sms_tq53}, {baud_button, &Tq53TestWindow::set_baud_tq53},
        {protocol_button, &Tq53TestWindow::set_pr_tq53},  {port_button, &Tq53TestWindow::set_port_tq53},
        {ip_button, &Tq53TestWindow::set_ip_tq53},        {read_back_button, &Tq53TestWindow::start_read_back},
    };
    // Each click goes through shell::port_command. The member pointer is copied into the lambda by
    // an init-capture because C++17 cannot capture a structured binding.
    for (const auto& [index, action] : actions)
        connect(Command1[index], &QPushButton::clicked, this,
                shell::port_command([this, action = action] { (this->*action)(); }));
}

void Tq53TestWindow::build_setting_frames(QWidget* tab)
{
    // Creates a label, stores it in Label1 under index and returns it, so captions and hints share
    // the map with the value labels.
    auto label = [this](QWidget* parent, int index, const QString& text, int left, int top) {
        Label1[index] =
            place(new QLabel(text, parent), {left, top}, platform::itemName(QStringLiteral("Label1"), index));
        return Label1[index];
    };
    // Stores a fixed-size "确定" button as Command1 entry index.
    auto ok_button = [this](QWidget* parent, int index, int left, int top) {
        Command1[index] =
            button(parent, QStringLiteral("Command1"), index, QStringLiteral("确定"), {left, top, 855, 375});
    };
    // A frame's "确定" beside its input and the hint below, which names the
    // input. They are made after the input, so that Tab goes through the
    // frame as it reads: the input, then the button that sends it.
    const platform::Place input_place{240, 400, 1900, 315};
    // The input is named after the hint label through nameAfterCaption, and the button sits at
    // 2520, right of the 1900-wide input.
    auto finish_input_frame = [&](QGroupBox* f, QWidget* input, int button_index, int hint, const QString& hint_text) {
        ok_button(f, button_index, 2520, 370);
        platform::nameAfterCaption(input, label(f, hint, hint_text, 240, 960));
    };

    // The three upper frames sit 3720 apart at top 120. Frame4 and the double-width Frame5 sit at
    // top 1740, and Frame5 ends at 11160, where Frame3 does.
    Frame1 = frame(tab, "Frame1", QStringLiteral("短信密码设置"), {120, 120, 3600, 1500});
    Text1 = place(new PasswordBox(Frame1), input_place, QStringLiteral("Text1"));
    Text1->setText(QStringLiteral("**:**:**:**:"));
    finish_input_frame(Frame1, Text1, password_button, 11, QStringLiteral("请输入数据按“确定”"));

    Frame2 = frame(tab, "Frame2", QStringLiteral("波特率"), {3840, 120, 3600, 1500});
    Combo1 = place(new widgets::KeylessCombo(Frame2), input_place, QStringLiteral("Combo1"));
    Combo1->addItems(shell::legacy_rate_entries());
    Combo1->setCurrentText(QStringLiteral("9600bps"));
    finish_input_frame(Frame2, Combo1, baud_button, 12, QStringLiteral("请选择波特率后按“确定”"));

    Frame3 = frame(tab, "Frame3", QStringLiteral("通信协议"), {7560, 120, 3600, 1500});
    Combo2 = place(new widgets::KeylessCombo(Frame3), input_place, QStringLiteral("Combo2"));
    // These texts match protocol_frame's test: only "TCP协议" gives the TCP code.
    Combo2->addItems({QStringLiteral("TCP协议"), QStringLiteral("UDP协议")});
    finish_input_frame(Frame3, Combo2, protocol_button, 20, QStringLiteral("请选择通信协议后按“确定”"));

    Frame4 = frame(tab, "Frame4", QStringLiteral("通信端口"), {120, 1740, 3600, 1500});
    Text2 =
        place(new widgets::FilteredKeyBox(widgets::filter_digit_key, 5, Frame4), input_place, QStringLiteral("Text2"));
    // The preset port, which port_frame would send as "02020".
    Text2->setText(QStringLiteral("2020"));
    finish_input_frame(Frame4, Text2, port_button, 21, QStringLiteral("请输入1-65536，按“确定”"));

    Frame5 = frame(tab, "Frame5", QStringLiteral("通信IP地址"), {3840, 1740, 7320, 1500});
    // A preset server address, one octet per box.
    const QString preset[] = {QStringLiteral("192"), QStringLiteral("168"), QStringLiteral("1"), QStringLiteral("100")};
    // Each octet box sits 1680 right of the last. Its caption, Label1 entry 13 to 16, sits 300
    // above it.
    for (int i = 0; i < 4; ++i) {
        QLabel* caption = label(Frame5, 13 + i, QStringLiteral("IP字段%1").arg(i + 1), 240 + 1680 * i, 360);
        Text3[size_t(i)] = place(new widgets::FilteredKeyBox(widgets::filter_digit_key, 3, Frame5),
                                 {240 + 1680 * i, 660, 900, 315}, platform::itemName(QStringLiteral("Text3"), i));
        Text3[size_t(i)]->setText(preset[i]);
        platform::nameAfterCaption(Text3[size_t(i)], caption);
    }
    // The IP frame's button goes below the boxes, and the frame gets no hint label.
    ok_button(Frame5, ip_button, 6240, 1020);
}

void Tq53TestWindow::build_info_frame(QWidget* tab)
{
    Frame6 = frame(tab, "Frame6", QStringLiteral(" 模块信息"), {120, 3360, 11040, 3960});
    struct Row {
        int value;
        int caption;
        QString text;
    };
    // Each row holds the value label's index, the caption label's index and the caption text. The
    // first four rows go in the left column and the rest in the right one, 600 apart.
    const Row rows[] = {
        {version_label, 18, QStringLiteral("版本号")},   {password_label, 6, QStringLiteral("短信密码")},
        {rate_label, 7, QStringLiteral("波特率")},       {port_name_label, 17, QStringLiteral("串口号")},
        {protocol_label, 9, QStringLiteral("通信协议")}, {port_label, 10, QStringLiteral("通信端口")},
        {ip_label, 8, QStringLiteral("通信IP地址")},
    };
    for (int i = 0; i < int(std::size(rows)); ++i) {
        const Row& r = rows[i];
        // Row 4 (protocol) lands at left 5640, top 420; row 6 (IP address) lands at left 5640, top
        // 1620.
        const int left = i < 4 ? 240 : 5640;
        const int top = 420 + 600 * (i % 4);
        QLabel* caption =
            place(new QLabel(r.text, Frame6), {left, top}, platform::itemName(QStringLiteral("Label1"), r.caption));
        // The value box starts 1320 right of its caption and 30 higher.
        QLabel* value = place(new QLabel(Frame6), {left + 1320, top - 30, 3600, 300},
                              platform::itemName(QStringLiteral("Label1"), r.value));
        value->setFrameStyle(QFrame::Box | QFrame::Plain);
        value->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0);"));
        // Values are shown as plain text, so markup in a module's answer is never interpreted.
        value->setTextFormat(Qt::PlainText);
        platform::nameAfterCaption(value, caption);
        // Both labels go into Label1; load() later fills rate_label and port_name_label.
        Label1[r.caption] = caption;
        Label1[r.value] = value;
    }
    // The read-back button is Command1 entry 6, placed in the info frame.
    Command1[read_back_button] = button(Frame6, QStringLiteral("Command1"), read_back_button,
                                        QStringLiteral("读取设置"), {9240, 3360, 1335, 375});
}

void Tq53TestWindow::build_serial_tab(QWidget* tab)
{
    // One loop builds both sides from these rows. The receive side gets Label2 item 0, Option1 and
    // Text4(0); the send side gets item 2, Option2 and Text4(1).
    struct Side {
        int title;
        QString title_text;
        std::array<QRadioButton*, 2>* options;
        const char* option_array;
        QString option_texts[2];
        int top;
        int area_height;
    };
    const Side sides[] = {
        {receive_title,
         QStringLiteral("模块数据接收区"),
         &Option1,
         "Option1",
         {QStringLiteral("按十六进制接收数据"), QStringLiteral("按ASCII接收数据")},
         120,
         2880},
        {send_title,
         QStringLiteral("模块数据发射区"),
         &Option2,
         "Option2",
         {QStringLiteral("按十六进制发射数据"), QStringLiteral("按ASCII制发射数据")},
         3600,
         2400},
    };
    // s is both the row and the Text4 index, matching receive_area 0 and send_area 1.
    for (int s = 0; s < 2; ++s) {
        const Side& side = sides[s];
        // A frame without a title keeps each side's pair of options apart.
        auto* f = place(new QGroupBox(tab), {120, side.top, 11040, side.area_height + 600},
                        QStringLiteral("Frame%1").arg(7 + s), side.title_text);
        auto* title = place(new platform::ActionLabel(side.title_text, platform::ActionLabel::Gesture::Click, f),
                            {240, 240}, platform::itemName(QStringLiteral("Label2"), side.title));
        // Label2 item 1 stays null, since the titles use items 0 and 2.
        Label2[size_t(side.title)] = title;
        connect(title, &platform::ActionLabel::activated, this, [this] { receive_text_area()->clear(); });
        for (int i = 0; i < 2; ++i)
            (*side.options)[size_t(i)] =
                place(new QRadioButton(side.option_texts[i], f), {4200 + 2880 * i, 200, 2760, 315},
                      platform::itemName(QLatin1String(side.option_array), i));
        (*side.options)[hex_choice]->setChecked(true);
        // The receive area shows long runs of hex text, which break only
        // after a byte's colon there.
        QAbstractScrollArea* area =
            s == receive_area ? static_cast<QAbstractScrollArea*>(new widgets::TextArea(f)) : new QPlainTextEdit(f);
        // Each area is 120 shorter than its row's height and its frame 600 taller. The receive
        // frame spans 3480 from top 120, ending at 3600, where the send frame starts with its
        // 3000.
        place(area, {240, 540, 10560, side.area_height - 120}, platform::itemName(QStringLiteral("Text4"), s));
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        platform::nameAfterCaption(area, title);
        // The window filters both areas' events. In hexadecimal sending, this sends typing in
        // either area to the end of the send area.
        area->installEventFilter(this);
        Text4[size_t(s)] = area;
    }
    // Tab moves on to the next control, as in a one-line box.
    send_text_area()->setTabChangesFocus(true);
    Text4[receive_area]->setToolTip(QStringLiteral("单击标题可以清空接收区的内容"));

    // The bar rests at range 1 to 1 with value 1. single_send widens it to the send text's length
    // only while it sends.
    ProgressBar1 = place(new QProgressBar(tab), {360, 6840, 5400, 255}, QStringLiteral("ProgressBar1"),
                         QStringLiteral("发射进度"));
    ProgressBar1->setRange(1, 1);
    ProgressBar1->setValue(1);
    ProgressBar1->setTextVisible(false);
    // Listed left to right as placed, 1560 apart from 6360: single, continuous, exit. Each is
    // stored under its enum index.
    const std::pair<int, QString> buttons[] = {{single_button, QStringLiteral("单次发送")},
                                               {continuous_button, QStringLiteral("连续发送")},
                                               {exit_button, QStringLiteral("退出")}};
    for (int i = 0; i < 3; ++i)
        Command2[size_t(buttons[i].first)] = button(tab, QStringLiteral("Command2"), buttons[i].first,
                                                    buttons[i].second, {6360 + 1560 * i, 6780, 1335, 375});
    connect(Command2[single_button], &QPushButton::clicked, this, shell::port_command([this] { single_send(); }));
    connect(Command2[continuous_button], &QPushButton::clicked, this,
            shell::port_command([] { shell::show_modal(QStringLiteral("Form6")); }));
    // The exit button is connected directly, without port_command.
    connect(Command2[exit_button], &QPushButton::clicked, this, [this] { exit_click(); });
    // Only a change of send mode replaces the send area: a click on the mode
    // already chosen keeps what was typed.
    for (int i = 0; i < 2; ++i)
        connect(Option2[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            // i is the mode's index, hex_choice or ascii_choice, which send_sample maps to its
            // sample.
            if (on)
                send_text_area()->setPlainText(send_sample(i));
        });
}

} // namespace tq53
