// The controls of the TQ54 test window and where they stand (twips).
#include "tq54_test_window.h"
#include "protocol/tq54_codes.h"
#include "widgets/hex_box.h"
#include "widgets/read_only_box.h"
#include "shell/port_open.h"
#include "platform/controls.h"
#include "platform/geometry.h"
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tq54 {

namespace {

using platform::itemName;
using platform::place;

// Column positions in twips for the settings rows: captions, inputs and the 确定 buttons.
constexpr int caption_left = 240;
constexpr int input_left = 1320;
constexpr int input_width = 2760;
constexpr int button_left = 4200;
// Height of the one-line inputs and the value labels.
constexpr int row_height = 330;

} // namespace

void Tq54TestWindow::build_layout()
{
    setWindowTitle(QStringLiteral("TQ54测试"));
    setFont(platform::font(QStringLiteral("宋体"), 9));
    const QString label1 = QStringLiteral("Label1");
    // Places a caption and stores it in Label1 at its item index, so the array follows item
    // numbers, not build order. The caption sits 45 twips below the row top.
    auto caption = [&](QWidget* frame, int item, const QString& text, int top) {
        Label1[size_t(item)] = place(new QLabel(text, frame), {caption_left, top + 45}, itemName(label1, item));
        return Label1[size_t(item)];
    };
    // Every 确定 button goes in the settings frame at button_left with one size. Apart from the
    // first, each is placed 30 twips above its row's top, for example 1230 for the rate row at
    // 1260.
    auto ok_button = [&](const char* name, int top) {
        return place(new QPushButton(QStringLiteral("确定"), Frame1), {button_left, top, 855, 375},
                     QLatin1String(name));
    };

    // Settings frame: the input rows, each with its button.
    Frame1 = place(new QGroupBox(this), {120, 60, 5280, 7620}, QStringLiteral("Frame1"), QStringLiteral("参数设置"));
    // The domain box counts line breaks as two characters against tq54_codes::domain_max.
    Text1 = place(new LimitedTextBox(protocol::d7::tq54_codes::domain_max, Frame1), {input_left, 300, input_width, 735},
                  QStringLiteral("Text1"));
    // Long names scroll sideways instead of wrapping, and the horizontal bar is always shown.
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setPlainText(QStringLiteral("www.example.com"));
    platform::nameAfterCaption(Text1, caption(Frame1, 0, QStringLiteral("用户域名"), 300));
    Command1 = ok_button("Command1", 300);

    // Builds a KeylessCombo in the input column, fills it with its items and shows the given entry
    // first.
    auto keyless_list = [&](const char* name, const QStringList& items, const QString& shown, int top) {
        auto* list = place(new widgets::KeylessCombo(Frame1), {input_left, top, input_width, 300}, QLatin1String(name));
        list->addItems(items);
        list->setCurrentText(shown);
        return list;
    };
    // The rate entries come from shell::legacy_rate_entries, with 9600bps shown first.
    Combo1 = keyless_list("Combo1", shell::legacy_rate_entries(), QStringLiteral("9600bps"), 1260);
    platform::nameAfterCaption(Combo1, caption(Frame1, 3, QStringLiteral("波特率"), 1260));
    Command2 = ok_button("Command2", 1230);
    Combo2 =
        keyless_list("Combo2", {QStringLiteral("TCP协议"), QStringLiteral("UDP协议")}, QStringLiteral("TCP协议"), 1800);
    platform::nameAfterCaption(Combo2, caption(Frame1, 4, QStringLiteral("通信协议"), 1800));
    Command3 = ok_button("Command3", 1770);
    // The port is a plain one-line QLineEdit that starts at 2020.
    Text4 = place(new QLineEdit(QStringLiteral("2020"), Frame1), {input_left, 2340, input_width, row_height},
                  QStringLiteral("Text4"));
    platform::nameAfterCaption(Text4, caption(Frame1, 5, QStringLiteral("通信端口"), 2340));
    Command4 = ok_button("Command4", 2310);

    Line1 = place(new QFrame(Frame1), {120, 2940, 5040, 30}, QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::HLine);

    // Read-back rows: what the module answers.
    // The user may select and copy the answer but not type into it.
    Text5 = place(new widgets::ReadOnlyTextBox(Frame1), {input_left, 3180, 3840, 735}, QStringLiteral("Text5"));
    Text5->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text5->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    platform::nameAfterCaption(Text5, caption(Frame1, 6, QStringLiteral("用户域名"), 3180));
    // Each read-back value is a framed dark-red label in the input column, with its caption at the
    // same top. Rows are 480 twips apart, and the baud row (item 7) comes last.
    auto value = [&](QLabel*& label, const char* name, int item, const QString& text, int top) {
        label = place(new QLabel(Frame1), {input_left, top, 3840, row_height}, QLatin1String(name));
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0)"));
        platform::nameAfterCaption(label, caption(Frame1, item, text, top));
    };
    value(Label3, "Label3", 8, QStringLiteral("通信协议"), 4140);
    value(Label4, "Label4", 9, QStringLiteral("通信端口"), 4620);
    value(Label5, "Label5", 10, QStringLiteral("版本号"), 5100);
    value(Label2, "Label2", 7, QStringLiteral("波特率"), 5580);
    Command5 = place(new QPushButton(QStringLiteral("读  取  参  数"), Frame1), {input_left, 6300, 2400, 495},
                     QStringLiteral("Command5"));

    // Data frame: the send area and its buttons, the receive area.
    Frame2 = place(new QGroupBox(this), {5520, 60, 5520, 7620}, QStringLiteral("Frame2"), QStringLiteral("数据测试"));
    // The send area is a HexArea; its caption sits 360 twips above it, at 240.
    Text2 = place(new widgets::HexArea(Frame2), {caption_left, 600, 5040, 2400}, QStringLiteral("Text2"));
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    platform::nameAfterCaption(Text2, caption(Frame2, 1, QStringLiteral("发射区"), 240));
    Command6 =
        place(new QPushButton(QStringLiteral("发射数据"), Frame2), {1080, 3120, 1335, 420}, QStringLiteral("Command6"));
    Command7 =
        place(new QPushButton(QStringLiteral("退出"), Frame2), {3000, 3120, 1335, 420}, QStringLiteral("Command7"));
    // The receive area's caption likewise sits 360 twips above it, at 3720.
    Text3 = place(new ClearedByDoubleClickArea(Frame2), {caption_left, 4080, 5040, 3360}, QStringLiteral("Text3"));
    Text3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    platform::nameAfterCaption(Text3, caption(Frame2, 2, QStringLiteral("接收区"), 3720));

    // Timer2 and Timer3 run at 200 ms: one read-back query per tick, and the wait for a baud-rate
    // answer.
    Timer2 = new platform::Timer(this, 200);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer3 = new platform::Timer(this, 200);
    Timer3->setObjectName(QStringLiteral("Timer3"));
    // Timer1 and endtimer run at 50 ms, for writing the send area and ending the send.
    Timer1 = new platform::Timer(this, 50);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    endtimer = new platform::Timer(this, 50);
    endtimer->setObjectName(QStringLiteral("endtimer"));
    // Timer4 gets no interval here; restart_display_timer sets it to quiet_ms each time data
    // arrive.
    Timer4 = new platform::Timer(this);
    Timer4->setObjectName(QStringLiteral("Timer4"));
}

} // namespace tq54
