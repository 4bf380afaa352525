// The controls of the TQ52E communication window and where they stand
// (twips).
#include "tq52e_comm_window.h"
#include "widgets/hex_box.h"
#include "widgets/read_only_box.h"
#include "platform/action_label.h"
#include "platform/controls.h"
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace tq52e {

namespace {

using platform::itemName;
using platform::place;

// The one font family of the window: its own font, the captions and the text areas.
const QString song = QStringLiteral("宋体");

} // namespace

// Every position and size here is in twips. The controls are made in Tab order, with the parameter
// panel and the two timers last.
void Tq52eCommWindow::build_layout()
{
    setControlBox(false);
    setWindowTitle(QStringLiteral("TQ52-通信"));
    setFont(platform::font(song, 9));
    const QFont large_caption = platform::font(song, 14.25);
    const QFont area_font = platform::font(song, 10.5);
    const QString label2 = QStringLiteral("Label2");
    const QString text1 = QStringLiteral("Text1");

    // Stores each caption at its item index in Label2, named by its index.
    auto caption = [&](int item, const QString& text, int left, int top) {
        Label2[size_t(item)] = place(new QLabel(text, this), {left, top}, itemName(label2, item));
    };
    caption(title_caption, QStringLiteral("TQ52E系统测试程序"), 4320, 240);
    Label2[title_caption]->setFont(platform::font(song, 18, true, true));
    // Sized after its font is set, so the larger title fits.
    Label2[title_caption]->resize(platform::twips(3495), platform::twips(495));
    caption(receive_caption, QStringLiteral("接收区"), 120, 960);
    caption(sender_caption, QStringLiteral("发送方地址"), 3720, 960);
    caption(source_caption, QStringLiteral("源码区"), 6120, 960);
    caption(send_caption, QStringLiteral("发送区"), 120, 4320);
    caption(module_caption, QStringLiteral("模块地址"), 1560, 4320);
    caption(receiver_caption, QStringLiteral("接收方地址"), 3720, 4320);
    // These three captions take the 14.25-point font and resize to fit it.
    for (int item : {receive_caption, source_caption, send_caption}) {
        Label2[size_t(item)]->setFont(large_caption);
        Label2[size_t(item)]->adjustSize();
    }

    // The areas and boxes, each named after its caption.
    auto multi_line = [&](int item, QAbstractScrollArea* a, const platform::Place& at, int caption_item) {
        place(a, at, itemName(text1, item));
        a->setFont(area_font);
        a->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        platform::nameAfterCaption(a, Label2[size_t(caption_item)]);
        Text1[size_t(item)] = a;
    };
    auto one_line = [&](int item, QLineEdit* b, int left, int top, int caption_item) {
        // Every one-line box is 1095 by 270 twips and takes at most 6 characters.
        place(b, {left, top, 1095, 270}, itemName(text1, item));
        b->setMaxLength(6);
        platform::nameAfterCaption(b, Label2[size_t(caption_item)]);
        Text1[size_t(item)] = b;
    };
    // Made top to bottom and left to right, the order Tab follows.
    one_line(sender_box, new widgets::ReadOnlyBox(this), 4800, 960, sender_caption);
    // Styled only after one_line has stored the box in Text1.
    style_sender_box();
    for (int item : {receive_text, source_text}) {
        auto* a = new widgets::TextArea(this);
        a->setReadOnly(true);
        // The source area stands right of the receive area, starting at 6120, and is shorter and
        // narrower.
        multi_line(item, a,
                   item == source_text ? platform::Place{6120, 1320, 5415, 2415}
                                       : platform::Place{120, 1320, 5775, 2535},
                   item == source_text ? source_caption : receive_caption);
    }
    one_line(module_box, new widgets::HexBox(this), 2400, 4320, module_caption);
    one_line(receiver_box, new widgets::HexBox(this), 4800, 4320, receiver_caption);
    multi_line(send_text, new widgets::HexArea(this), {120, 4680, 5775, 2775}, send_caption);

    const std::pair<int, QString> buttons[] = {
        {send_button, QStringLiteral("发送数据")},
        {read_button, QStringLiteral("读取数据")},
        {memory_check_button, QStringLiteral("判断内存")},
        {exit_button, QStringLiteral("退出")},
    };
    // Buttons 1215 twips wide stand 1320 apart, starting at 6120 and going on to 7440, 8760 and
    // 10080.
    int left = 6120;
    for (const auto& [item, text] : buttons) {
        Command1[size_t(item)] =
            place(new QPushButton(text, this), {left, 3840, 1215, 375}, itemName(QStringLiteral("Command1"), item));
        left += 1320;
    }

    build_parameter_panel();

    rTimer = new platform::Timer(this);
    rTimer->setObjectName(QStringLiteral("rTimer"));
    // rTimer's interval is set by restart_block_timer, and Timer3's by start_read_back and
    // read_back_tick before each enable.
    Timer3 = new platform::Timer(this, 2000);
    Timer3->setObjectName(QStringLiteral("Timer3"));
}

} // namespace tq52e
