// The controls of the short-message terminal and where they stand (twips).
#include "sms_terminal_window.h"
#include "widgets/display_box.h"
#include "widgets/hex_box.h"
#include "widgets/hex_keys.h"
#include "platform/controls.h"
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace tq31e {

namespace {

using platform::itemName;
using platform::place;

const QString song = QStringLiteral("宋体");

// A row of 系统设置: the prompt Label2(prompt) and the value label.
struct ValueRow {
    int prompt;
    const char* caption;
    platform::Place prompt_at;
    int value;
    platform::Place value_at;
};

constexpr int row_height = 255;

// The first rows were drawn at 240, on the line that the frame draws below its
// title: they stand clear under it.
const ValueRow value_rows[] = {
    {7, "有无密码：", {480, 300, 975}, 10, {1440, 300, 1455}},
    {3, "短信密码：", {480, 570, 975}, 5, {1440, 570, 1455}},
    {0, "工作形式：", {480, 900, 975}, 3, {1440, 900, 1455}},
    {1, "传输方式：", {360, 1230, 1095}, 4, {1440, 1230, 1455}},
    {8, "地址开始位置：", {120, 1560, 1335}, 12, {1440, 1560, 1455}},
    {9, "地址长度：", {360, 1890, 1095}, 13, {1440, 1890, 1455}},
    {10, "组内最大数：", {360, 2220, 1095}, 14, {1440, 2220, 1455}},
    {11, "地址类型：", {360, 2560, 1095}, 15, {1440, 2560, 1455}},
    {15, "醒后模式：", {360, 2900, 1095}, 20, {1440, 2900, 1455}},
    {2, "接收方号码：", {3000, 300, 1095}, 6, {4080, 300, 1575}},
    {6, "被动地址：", {3000, 600, 1095}, 9, {4080, 600, 1575}},
    {5, "软件版本：", {3120, 960, 975}, 8, {4080, 960, 1575}},
    {13, "模块省电：", {3000, 1320, 1095}, 18, {4080, 1320, 1575}},
    {14, "醒后延时：", {3000, 1680, 1095}, 19, {4080, 1680, 1575}},
    {12, "重起时间：", {3000, 2040, 1095}, 16, {4080, 2040, 1575}},
    // At the frame's right edge, beyond what the frame shows: hidden (below).
    {4, "串口波特率：", {5640, 1320, 1215}, 7, {5760, 1320, 1455}},
};

platform::Place with_height(platform::Place at)
{
    at.height = row_height;
    return at;
}

} // namespace

void SmsTerminalWindow::build_layout()
{
    setControlBox(false);
    setFont(platform::font(song, 9));
    const QString label1 = QStringLiteral("Label1");
    const QString text1 = QStringLiteral("Text1");

    // The title twice, the white copy 20 twips right of and 30 below the other.
    for (int item : {6, 0}) {
        auto* title = new QLabel(QStringLiteral("GSM短信模块测试软件"), this);
        title->setFont(platform::font(QStringLiteral("华文行楷"), 24, true));
        title->setAttribute(Qt::WA_TranslucentBackground);
        if (item == 6)
            title->setStyleSheet(QStringLiteral("color: white"));
        Label1[size_t(item)] =
            place(title, item == 0 ? platform::Place{3480, 360} : platform::Place{3500, 390}, itemName(label1, item));
    }
    const QFont caption_font = platform::font(song, 14.25);
    auto caption = [&](int item, const QString& text, const platform::Place& at) {
        Label1[size_t(item)] = place(new QLabel(text, this), at, itemName(label1, item));
    };
    caption(1, QStringLiteral("接收区"), {120, 1200});
    caption(2, QStringLiteral("源码区"), {6120, 1200});
    caption(3, QStringLiteral("发送区"), {120, 4440});
    // The larger captions take the size of their text in their own font.
    for (int item : {1, 2, 3}) {
        Label1[size_t(item)]->setFont(caption_font);
        Label1[size_t(item)]->adjustSize();
    }
    caption(4, QStringLiteral("发送方电话号码"), {2640, 1200});
    caption(5, QStringLiteral("接收方电话号码"), {2400, 4440});
    Label11 = place(new QLabel(QStringLiteral("模块地址"), this), {2880, 4080}, QStringLiteral("Label11"));

    const QFont area_font = platform::font(song, 10.5);
    auto multi_line = [&](int item, QAbstractScrollArea* a, const platform::Place& at, int caption_item) {
        place(a, at, itemName(text1, item));
        a->setFont(area_font);
        a->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        platform::nameAfterCaption(a, Label1[size_t(caption_item)]);
        Text1[size_t(item)] = a;
    };
    for (int item : {receive_text, log_text}) {
        auto* a = new widgets::TextArea(this);
        a->setReadOnly(true);
        multi_line(item, a, {item == log_text ? 6000 : 120, 1560, item == log_text ? 5775 : 5415, 2415},
                   item == log_text ? 2 : 1);
    }

    auto one_line = [&](int item, QLineEdit* b, const platform::Place& at, int caption_item) {
        place(b, at, itemName(text1, item));
        b->setAlignment(Qt::AlignCenter);
        platform::nameAfterCaption(b, Label1[size_t(caption_item)]);
        Text1[size_t(item)] = b;
    };
    one_line(sender_box, new widgets::DisplayBox(this), {4080, 1200, 1635, 270}, 4);
    // Below the receive area, made from the top as Tab walks the column: the
    // module address, the receiver's box, the send area.
    auto* address = new widgets::FilteredKeyBox(widgets::filter_hex_key, 32767, this);
    address->setColonAfterPairs(true);
    Text2 = place(address, {3840, 4080, 1665, 285}, QStringLiteral("Text2"));
    Text2->setAlignment(Qt::AlignCenter);
    platform::nameAfterCaption(Text2, Label11);
    one_line(receiver_box, new QLineEdit(this), {3840, 4440, 1665, 285}, 5);
    box(receiver_box)->setMaxLength(11);
    // Under 十六进制 the message is typed as hexadecimal text.
    auto* send = new widgets::HexArea(this);
    send->setFiltering([] { return checked_manner() == Manner::hex; });
    multi_line(send_text, send, {120, 4800, 5415, 3015}, 3);

    const QString buttons[] = {QStringLiteral("读取短信"), QStringLiteral("发送状态"), QStringLiteral("发送短信"),
                               QStringLiteral("复位"), QStringLiteral("退出")};
    const int lefts[] = {6000, 7150, 8300, 9430, 10560};
    for (int i = 0; i < 5; ++i)
        Command1[size_t(i)] = place(new QPushButton(buttons[i], this), {lefts[i], 4080, i == 4 ? 1215 : 1095, 375},
                                    itemName(QStringLiteral("Command1"), i));

    build_settings_frame();

    rTimer = new platform::Timer(this, 100);
    rTimer->setObjectName(QStringLiteral("rTimer"));
    Timer5 = new platform::Timer(this, 2000);
    Timer5->setObjectName(QStringLiteral("Timer5"));
}

void SmsTerminalWindow::build_settings_frame()
{
    Frame2 = place(new QGroupBox(QStringLiteral("系统设置"), this), {6000, 4560, 5775, 3255}, QStringLiteral("Frame2"));
    const QString label2 = QStringLiteral("Label2");
    for (const ValueRow& r : value_rows) {
        auto* prompt = new QLabel(QString::fromUtf8(r.caption), Frame2);
        prompt->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Label2[size_t(r.prompt)] = place(prompt, with_height(r.prompt_at), itemName(label2, r.prompt));
        auto* v = new QLabel(Frame2);
        place(v, with_height(r.value_at), QStringLiteral("Label%1").arg(r.value));
        v->setFrameStyle(QFrame::Box | QFrame::Plain);
        v->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0)"));
        platform::nameAfterCaption(v, prompt);
        value[size_t(r.value)] = v;
    }
    // The restart time in seconds, below its bytes.
    value[17] = place(new QLabel(Frame2), {3120, 2280, 2535, row_height}, QStringLiteral("Label17"),
                      QStringLiteral("重起时间（秒）"));
    value[7]->setText(QStringLiteral("********"));
    // The port speed's row lies beyond the frame's right edge and does not
    // show; hidden, so that no cut-off sliver of it does either.
    Label2[4]->hide();
    value[7]->hide();
    Command2 =
        place(new QPushButton(QStringLiteral("刷新"), Frame2), {4320, 2760, 1215, 375}, QStringLiteral("Command2"));
}

} // namespace tq31e
