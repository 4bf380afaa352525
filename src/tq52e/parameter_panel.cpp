// The parameter panel of the TQ52E communication window: a value label
// beside each caption, filled by the read-back, showing a mask of stars
// until then.
#include "tq52e_comm_window.h"
#include "platform/action_label.h"
#include "platform/controls.h"
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace tq52e {

namespace {

using platform::itemName;
using platform::place;

// A caption and the value label beside it: an item of Label1, or, when
// value_item is -1, a label of its own (Label3 to Label6), the window's
// member value_label of that name, with its mask (the masks of Label1 are
// those of family_common::ParameterLabels).
struct PanelRow {
    int caption_item;
    const char* caption;
    int left, top;
    int value_item;
    QLabel* Tq52eCommWindow::*value_label;
    const char* value_name;
    int width;
    const char* mask;
};

constexpr int left_value = 1320;
constexpr int right_value = 4080;
constexpr int left_width = 1335;
constexpr int right_width = 1095;
constexpr int value_height = 255;

const PanelRow rows[] = {
    {11, "模块身份地址", 120, 360, 0, nullptr, nullptr, left_width, nullptr},
    {21, "心跳时间", 120, 690, 3, nullptr, nullptr, left_width, nullptr},
    {29, "软件版本", 120, 1020, 9, nullptr, nullptr, left_width, nullptr},
    {22, "工作方式", 120, 1350, 4, nullptr, nullptr, left_width, nullptr},
    {28, "被动方式地址", 120, 1680, 30, nullptr, nullptr, left_width, nullptr},
    {10, "模块目标地址", 120, 2020, 1, nullptr, nullptr, left_width, nullptr},
    {31, "模块重起", 120, 2360, -1, &Tq52eCommWindow::Label3, "Label3", left_width, "**"},
    {12, "模块省电", 120, 2680, -1, &Tq52eCommWindow::Label5, "Label5", left_width, "**"},
    {13, "醒后延时", 120, 3000, -1, &Tq52eCommWindow::Label4, "Label4", 2295, "**"},
    // The right column stands on the rows of the left one: drawn from 240
    // down, its first row would lie on the line that the frame draws below
    // its title.
    {14, "醒后模式", 2880, 360, -1, &Tq52eCommWindow::Label6, "Label6", right_width, "********"},
    {23, "串口数据格式", 2880, 690, 5, nullptr, nullptr, right_width, nullptr},
    {24, "透明模式", 2880, 1020, 6, nullptr, nullptr, right_width, nullptr},
    {25, "地址开始位置", 2880, 1350, 7, nullptr, nullptr, right_width, nullptr},
    {26, "地址长度", 2880, 1680, 8, nullptr, nullptr, right_width, nullptr},
    {32, "组内最大数", 2880, 2020, 33, nullptr, nullptr, right_width, nullptr},
    {35, "地址类型", 2880, 2360, 34, nullptr, nullptr, right_width, nullptr},
};

// The baud rate's value label lies hidden below the panel's captions.
constexpr int baud_item = 2;
// The identity address's second pair, hidden until a double click.
constexpr int second_pair_item = 27;

QString text_of(const char* s) { return QString::fromUtf8(s); }

void style_value(QLabel* l)
{
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0)"));
}

} // namespace

void Tq52eCommWindow::build_parameter_panel()
{
    Frame5 =
        place(new QGroupBox(QStringLiteral("系统参数显示"), this), {6120, 4320, 5415, 3375}, QStringLiteral("Frame5"));
    const QString label1 = QStringLiteral("Label1");
    for (const PanelRow& r : rows) {
        QLabel* c = place(new QLabel(text_of(r.caption), Frame5), {r.left, r.top}, itemName(label1, r.caption_item));
        Label1[size_t(r.caption_item)] = c;
        const int value_left = r.left == 120 ? left_value : right_value;
        QLabel* v = r.value_item == 0 ? new platform::ActionLabel(platform::ActionLabel::Gesture::DoubleClick, Frame5)
                                      : new QLabel(Frame5);
        const QString name = r.value_item >= 0 ? itemName(label1, r.value_item) : QLatin1String(r.value_name);
        place(v, {value_left, r.top, r.width, value_height}, name);
        platform::nameAfterCaption(v, c);
        style_value(v);
        if (r.value_item >= 0)
            Label1[size_t(r.value_item)] = v;
        else
            this->*r.value_label = v;
    }
    auto* second = place(new QLabel(QStringLiteral("**:**:"), Frame5), {1920, 360, 735, value_height},
                         itemName(label1, second_pair_item));
    platform::nameAfterCaption(second, Label1[11]);
    style_value(second);
    second->hide();
    Label1[second_pair_item] = second;
    auto* baud = place(new QLabel(Frame5), {3120, 3360, 1215, value_height}, itemName(label1, baud_item),
                       QStringLiteral("波特率"));
    style_value(baud);
    baud->hide();
    Label1[baud_item] = baud;
    show_all_masks();

    Command1[refresh_button] = place(new QPushButton(QStringLiteral("参数刷新"), Frame5), {4080, 2760, 1095, 375},
                                     itemName(QStringLiteral("Command1"), refresh_button));
}

void Tq52eCommWindow::show_all_masks()
{
    show_value_masks(false);
    for (const PanelRow& r : rows)
        if (r.value_item < 0)
            (this->*r.value_label)->setText(text_of(r.mask));
}

void Tq52eCommWindow::show_restart_count(const QString& text) { Label3->setText(text); }
void Tq52eCommWindow::show_power_saving(const QString& text) { Label5->setText(text); }
void Tq52eCommWindow::show_wake_times(const QString& text) { Label4->setText(text); }
void Tq52eCommWindow::show_wake_mode(const QString& text) { Label6->setText(text); }

} // namespace tq52e
