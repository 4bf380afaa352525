// The controls of the communication window and where they stand (twips).
#include "tq52_comm_window.h"
#include "widgets/hex_box.h"
#include "widgets/read_only_box.h"
#include "platform/action_label.h"
#include "platform/controls.h"
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace tq52 {

namespace {

using platform::ActionLabel;
using platform::itemName;
using platform::place;

const QString song = QStringLiteral("宋体");

struct ValueRow {
    int name_item;
    QString name;
    int value_item;
};

// The two columns of the parameter frame, top to bottom.
const ValueRow left_column[] = {
    {11, QStringLiteral("模块身份地址"), 0}, {31, QStringLiteral("波特率"), 2},
    {21, QStringLiteral("心跳时间"), 3},     {29, QStringLiteral("软件版本"), 9},
    {22, QStringLiteral("工作方式"), 4},     {28, QStringLiteral("被动方式地址"), 30},
    {10, QStringLiteral("模块目标地址"), 1},
};
const ValueRow right_column[] = {
    {23, QStringLiteral("串口数据格式"), 5}, {24, QStringLiteral("地址隐含方式"), 6},
    {25, QStringLiteral("地址开始位置"), 7}, {26, QStringLiteral("地址长度"), 8},
    {32, QStringLiteral("组内最大数"), 33},  {35, QStringLiteral("地址类型"), 34},
};

constexpr int row_top = 300;
constexpr int row_step = 330;
constexpr int label_width = 1215;
constexpr int label_height = 285;

} // namespace

void Tq52CommWindow::build_layout()
{
    setControlBox(false);
    setFont(platform::font(song, 9));
    // The three large areas and their captions are larger than the rest.
    const QFont large = platform::font(song, 10.5);
    const QString label2 = QStringLiteral("Label2");
    const QString text1 = QStringLiteral("Text1");

    auto caption = [&](int item, QLabel* l, const platform::Place& at) {
        Label2[size_t(item)] = place(l, at, itemName(label2, item));
    };
    caption(6, new QLabel(QStringLiteral("TQ52系统测试程序"), this), {3000, 240, 6000, 600});
    Label2[title_caption]->setFont(platform::font(song, 18, true, true));
    Label2[title_caption]->setAlignment(Qt::AlignCenter);
    caption(0, new QLabel(QStringLiteral("接收区"), this), {120, 1200, 1200, 300});
    caption(1, new QLabel(QStringLiteral("发送方地址"), this), {3120, 1200, 1320, 300});
    // A click on the source area's caption empties the source area.
    caption(5, new ActionLabel(QStringLiteral("源码区"), ActionLabel::Gesture::Click, this), {6120, 1200, 1200, 300});
    caption(2, new QLabel(QStringLiteral("发送区"), this), {120, 4560, 900, 300});
    // Its drawn width runs into the box beside it: it takes the size of its text.
    caption(3, new QLabel(QStringLiteral("模块地址"), this), {1080, 4560});
    caption(4, new QLabel(QStringLiteral("接收方地址"), this), {3240, 4560, 1200, 300});
    for (int item : {0, 2, 5})
        Label2[size_t(item)]->setFont(large);

    // Each text area and box is named after its caption.
    auto multi_line = [&](int item, QAbstractScrollArea* a, int left, int top, int caption) {
        place(a, {left, top, item == 0 ? 5415 : 5775, 2775}, itemName(text1, item));
        a->setFont(large);
        a->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        platform::nameAfterCaption(a, Label2[size_t(caption)]);
        Text1[size_t(item)] = a;
    };
    auto one_line = [&](int item, QLineEdit* b, int left, int top, int caption) {
        place(b, {left, top, 1215, 330}, itemName(text1, item));
        b->setMaxLength(6);
        platform::nameAfterCaption(b, Label2[size_t(caption)]);
        Text1[size_t(item)] = b;
    };
    // Made top to bottom and left to right, the order Tab follows.
    one_line(sender_box, new widgets::ReadOnlyBox(this), 4440, 1140, 1);
    style_sender_box();
    multi_line(receive_text, new widgets::HexTextArea(this), 120, 1560, 0);
    auto* source = new widgets::TextArea(this);
    source->setReadOnly(true);
    multi_line(source_text, source, 6120, 1560, 5);
    one_line(module_box, new widgets::HexBox(this), 1980, 4500, 3);
    one_line(receiver_box, new widgets::HexBox(this), 4440, 4500, 4);
    multi_line(send_text, new widgets::HexArea(this), 120, 4920, 2);

    const QString buttons[] = {QStringLiteral("发送数据"), QStringLiteral("读取数据"), QStringLiteral("退出"),
                               QStringLiteral("判断内存"), QStringLiteral("参数刷新")};
    // Above the parameter frame, made from left to right as Tab follows them.
    const ButtonItem left_to_right[] = {send_button, read_button, memory_check_button, exit_button};
    for (int column = 0; column < 4; ++column) {
        const ButtonItem i = left_to_right[column];
        Command1[i] = place(new QPushButton(buttons[i], this), {6120 + column * 1380, 4380, 1275, 450},
                            itemName(QStringLiteral("Command1"), i));
    }

    Frame5 =
        place(new QGroupBox(QStringLiteral("系统参数显示"), this), {6120, 4920, 5415, 2895}, QStringLiteral("Frame5"));
    const QString label1 = QStringLiteral("Label1");
    // A value label, named after the caption beside it.
    auto value = [&](QLabel* l, int item, const platform::Place& at, const QString& name) {
        place(l, at, itemName(label1, item), name);
        l->setFrameStyle(QFrame::Box | QFrame::Plain);
        l->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0)"));
        Label1[size_t(item)] = l;
    };
    auto column = [&](const ValueRow* rows, int count, int left) {
        for (int r = 0; r < count; ++r) {
            const int top = row_top + r * row_step;
            Label1[size_t(rows[r].name_item)] =
                place(new QLabel(rows[r].name, Frame5), {left, top, label_width, label_height},
                      itemName(label1, rows[r].name_item));
            // The identity address shows its last two bytes on a double click.
            QLabel* l = rows[r].value_item == 0 ? new ActionLabel(ActionLabel::Gesture::DoubleClick, Frame5)
                                                : new QLabel(Frame5);
            value(l, rows[r].value_item, {left + label_width, top, label_width, label_height}, rows[r].name);
        }
    };
    column(left_column, int(std::size(left_column)), 120);
    column(right_column, int(std::size(right_column)), 2640);
    // The identity address's last two bytes, hidden until a double click.
    value(new QLabel(QStringLiteral("**:**:"), Frame5), 27, {120 + label_width + 615, row_top, 615, label_height},
          left_column[0].name);
    Label1[27]->hide();
    Command1[refresh_button] =
        place(new QPushButton(buttons[4], Frame5), {2640 + label_width, row_top + 6 * row_step, label_width, 450},
              itemName(QStringLiteral("Command1"), 4));

    Timer1 = new platform::Timer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer3 = new platform::Timer(this, 100);
    Timer3->setObjectName(QStringLiteral("Timer3"));
}

} // namespace tq52
