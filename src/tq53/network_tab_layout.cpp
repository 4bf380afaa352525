// The controls of the server-test tab and where they stand (twips).
#include "network_tab.h"
#include "widgets/hex_box.h"
#include "widgets/text_area.h"
#include "platform/action_label.h"
#include "platform/controls.h"
#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

namespace tq53 {

namespace {

using platform::ActionLabel;
using platform::itemName;
using platform::place;

// Input boxes in the server frame start here, to the right of their captions at 240.
constexpr int box_left = 1800;
constexpr int box_height = 330;
constexpr int lower_top = 2640;
constexpr int frame_height = 2400;
constexpr int lower_height = 4620;
// The frames stand in two columns and two rows, with a 120-twip gap each way: the right column
// starts at 120 + 5520 + 120 = 5760, and the lower row at 120 + 2400 + 120 = 2640.
constexpr int left_frame = 120;
constexpr int right_frame = 5760;
constexpr int frame_width = 5520;

} // namespace

void NetworkTab::build_layout(QWidget* page)
{
    const QString label3 = QStringLiteral("Label3");
    // Each caption is stored in Label3 at its item index and named from it, and clicking it clears
    // the receive area. The handler reads Text5 when clicked, not when made, so captions made
    // before the receive area still reach it.
    auto caption = [&](int item, QWidget* parent, const QString& text, const platform::Place& at) {
        auto* l = new ActionLabel(text, ActionLabel::Gesture::Click, parent);
        Label3[size_t(item)] = place(l, at, itemName(label3, item));
        connect(l, &ActionLabel::activated, this, [this] { Text5->clear(); });
        return l;
    };

    server_frame = place(new QGroupBox(QStringLiteral("服务器端"), page), {left_frame, 120, frame_width, frame_height},
                         QStringLiteral("server_frame"));
    caption(address_caption, server_frame, QStringLiteral("请选择主机IP"), {240, 420});
    Combo3 = place(new QComboBox(server_frame), {box_left, 360, 2640, box_height}, QStringLiteral("Combo3"));
    // Editable but with NoInsert, so typed text is never added to the list. The starting text "无"
    // is the one start_click refuses as no address chosen.
    Combo3->setEditable(true);
    Combo3->setInsertPolicy(QComboBox::NoInsert);
    Combo3->setEditText(QStringLiteral("无"));
    platform::nameAfterCaption(Combo3, Label3[address_caption]);
    caption(port_caption, server_frame, QStringLiteral("监听端口"), {240, 960});
    // The default port text, which start_click checks with port_of before listening.
    Text7 = place(new QLineEdit(QStringLiteral("2020"), server_frame), {box_left, 900, 1455, box_height},
                  QStringLiteral("Text7"));
    platform::nameAfterCaption(Text7, Label3[port_caption]);
    caption(protocol_caption, server_frame, QStringLiteral("协议类型"), {240, 1500});
    Combo4 = place(new QComboBox(server_frame), {box_left, 1440, 1935, box_height}, QStringLiteral("Combo4"));
    // Editable, so any text can be typed, but start_click accepts only tcp_text or udp_text.
    Combo4->setEditable(true);
    Combo4->setInsertPolicy(QComboBox::NoInsert);
    Combo4->addItems({tcp_text, udp_text});
    Combo4->setEditText(tcp_text);
    platform::nameAfterCaption(Combo4, Label3[protocol_caption]);
    Command4 = place(new QPushButton(QStringLiteral("启动监听"), server_frame), {box_left, 1920, 1935, 450},
                     QStringLiteral("Command4"));

    client_frame = place(new QGroupBox(QStringLiteral("客户端"), page), {right_frame, 120, frame_width, frame_height},
                         QStringLiteral("client_frame"));
    caption(users_caption, client_frame, QStringLiteral("当前用户"), {240, 300});
    // Filled by client_connected and udp_datagrams; send uses the first selected entry as its
    // target.
    List1 = place(new QListWidget(client_frame), {240, 600, 5040, 1680}, QStringLiteral("List1"));
    platform::nameAfterCaption(List1, Label3[users_caption]);

    receive_frame = place(new QGroupBox(page), {left_frame, lower_top, frame_width, lower_height},
                          QStringLiteral("receive_frame"), QStringLiteral("接收数据"));
    const QString receive_options[] = {QStringLiteral("按十六进制接收数据"), QStringLiteral("按ASCII接收数据")};
    // The two options stand side by side at x = 240 and 240 + 2640 = 2880, each 2520 wide, so they
    // are 120 twips apart.
    for (int i = 0; i < 2; ++i)
        Option4[size_t(i)] = place(new QRadioButton(receive_options[i], receive_frame),
                                   {240 + i * 2640, 240, 2520, 300}, itemName(QStringLiteral("Option4"), i));
    // Received data show as hex until ASCII is picked; tcp_data and udp_datagrams read this option
    // at each read.
    Option4[hex_format]->setChecked(true);
    caption(receive_caption, receive_frame, QStringLiteral("数据接收区"), {240, 660});
    Text5 = place(new widgets::TextArea(receive_frame), {240, 960, 5040, 3480}, QStringLiteral("Text5"));
    Text5->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    platform::nameAfterCaption(Text5, Label3[receive_caption]);

    send_frame = place(new QGroupBox(page), {right_frame, lower_top, frame_width, lower_height},
                       QStringLiteral("send_frame"), QStringLiteral("发射数据"));
    const QString send_options[] = {QStringLiteral("按十六进制发射数据"), QStringLiteral("按ASCII发射数据")};
    for (int i = 0; i < 2; ++i)
        Option3[size_t(i)] = place(new QRadioButton(send_options[i], send_frame), {240 + i * 2640, 240, 2520, 300},
                                   itemName(QStringLiteral("Option3"), i));
    // Hex sending is the start state, matching the hex_sample put into the send area below.
    Option3[hex_format]->setChecked(true);
    caption(send_caption, send_frame, QStringLiteral("数据发送区"), {240, 660});
    Text6 = place(new widgets::HexArea(send_frame, widgets::HexArea::Placement::at_caret), {240, 960, 5040, 2640},
                  QStringLiteral("Text6"));
    Text6->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text6->setPlainText(hex_sample);
    platform::nameAfterCaption(Text6, Label3[send_caption]);

    const QString buttons[] = {QStringLiteral("连续发射"), QStringLiteral("单次发送"), QStringLiteral("退出")};
    // Made from left to right, the order Tab follows: "单次发送", "连续发射", "退出".
    const ButtonItem left_to_right[] = {single_button, continuous_button, exit_button};
    // Each button takes its caption by item but its x by column: 240, 1980 and 3720, each 1560
    // wide. The last one ends at 5280, the right edge of the send area.
    for (int column = 0; column < 3; ++column) {
        const ButtonItem i = left_to_right[column];
        Command3[i] = place(new QPushButton(buttons[i], send_frame), {240 + column * 1740, 3720, 1560, 450},
                            itemName(QStringLiteral("Command3"), i));
    }
    ProgressBar2 = place(new QProgressBar(send_frame), {240, 4260, 5040, 180}, QStringLiteral("ProgressBar2"),
                         QStringLiteral("发送进度"));
    // The range 1 to 5 matches anim_steps, and 1 is the idle value that animation_tick returns to
    // after its fifth step.
    ProgressBar2->setRange(1, 5);
    ProgressBar2->setValue(1);
    ProgressBar2->setTextVisible(false);

    // The send animation timer: send enables it at a 10 ms interval after a single send, and
    // animation_tick disables it.
    Timer7 = new platform::Timer(this);
    Timer7->setObjectName(QStringLiteral("Timer7"));
}

} // namespace tq53
