// The controls of the communication window and where they stand (twips).
#include "form8.h"
#include "shell/hex_box.h"
#include "platform/geometry.h"
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace tq52 {

namespace {

// The font family of the whole window: 9 points for most controls, 10.5 for the captions and text
// areas.
const QString song = QStringLiteral("宋体");

// One row of the parameter frame: the Label1 item of the caption, the caption's text, and the
// Label1 item of the boxed value label placed to its right.
struct ValueRow {
    int name_item;
    QString name;
    int value_item;
};

// The two columns of the parameter frame, top to bottom.
const ValueRow left_column[] = {
    {11, QStringLiteral("模块身份地址"), 0}, {31, QStringLiteral("波特率"), 2},     {21, QStringLiteral("心跳时间"), 3},
    {29, QStringLiteral("软件版本"), 9},     {22, QStringLiteral("工作方式"), 4},   {28, QStringLiteral("被动方式地址"), 30},
    {10, QStringLiteral("模块目标地址"), 1},
};
// Drawn from left 2640 in six rows; the refresh button, Command1[4], takes the seventh row's place
// below 地址类型.
const ValueRow right_column[] = {
    {23, QStringLiteral("串口数据格式"), 5}, {24, QStringLiteral("地址隐含方式"), 6}, {25, QStringLiteral("地址开始位置"), 7},
    {26, QStringLiteral("地址长度"), 8},     {32, QStringLiteral("组内最大数"), 33},  {35, QStringLiteral("地址类型"), 34},
};

// Row r stands at row_top + r × row_step inside Frame5: the fourth row (r = 3) at 300 + 990 = 1290
// twips.
constexpr int row_top = 300;
constexpr int row_step = 330;
// The value label starts one label_width right of its caption: left-column values at 1335,
// right-column values at 3855.
constexpr int label_width = 1215;
constexpr int label_height = 285;

} // namespace

// Each control is stored in its array slot by item number and named after it (for example
// "Label2(6)"), so other code reaches it as Label2[i], Text1[i] or Command1[i]; all geometry is in
// twips.
void Form8::build_layout()
{
    setControlBox(false);
    setFont(platform::font(song, 9));
    const QFont large = platform::font(song, 10.5);

    // Every caption gets the 10.5-point font and a fixed height of 300.
    auto caption = [this, &large](int item, const QString& text, int left, int top, int width) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QStringLiteral("Label2(%1)").arg(item));
        l->setFont(large);
        l->setGeometry(platform::twipsRect(left, top, width, 300));
        Label2[size_t(item)] = l;
    };
    caption(6, QStringLiteral("TQ52系统测试程序"), 3000, 240, 6000);
    // The title first gets the common caption setup, then a larger font and a 600-twip height,
    // because 300 is too short for 18 points.
    Label2[6]->setFont(platform::font(song, 18, true, true));
    Label2[6]->setAlignment(Qt::AlignCenter);
    Label2[6]->setGeometry(platform::twipsRect(3000, 240, 6000, 600));
    caption(0, QStringLiteral("接收区"), 120, 1200, 1200);
    caption(1, QStringLiteral("发送方地址"), 3120, 1200, 1320);
    caption(5, QStringLiteral("源码区"), 6120, 1200, 1200);
    caption(2, QStringLiteral("发送区"), 120, 4560, 900);
    caption(3, QStringLiteral("模块地址"), 1080, 4560, 960);
    caption(4, QStringLiteral("接收方地址"), 3240, 4560, 1200);

    // Item 0 (the source area) is 5415 wide; the receive and send areas are 5775 wide. All three
    // keep a vertical scroll bar shown.
    auto multi_line = [this, &large](int item, QAbstractScrollArea* a, int left, int top) {
        a->setObjectName(QStringLiteral("Text1(%1)").arg(item));
        a->setFont(large);
        a->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        a->setGeometry(platform::twipsRect(left, top, item == 0 ? 5415 : 5775, 2775));
        Text1[size_t(item)] = a;
    };
    auto* source = new shell::TextArea(this);
    source->setReadOnly(true);
    multi_line(0, source, 6120, 1560);
    multi_line(1, new shell::HexTextArea(this), 120, 1560);
    multi_line(2, new shell::HexArea(this), 120, 4920);

    // Address boxes hold at most six characters.
    auto one_line = [this](int item, QLineEdit* b, int left, int top) {
        b->setObjectName(QStringLiteral("Text1(%1)").arg(item));
        b->setMaxLength(6);
        b->setGeometry(platform::twipsRect(left, top, 1215, 330));
        Text1[size_t(item)] = b;
    };
    // Beside 发送方地址 (3120 + 1320 = 4440), read-only, grey with red text.
    one_line(4, new shell::ReadOnlyKeysBox(this), 4440, 1140);
    box(4)->setStyleSheet(QStringLiteral("background: rgb(224, 224, 224); color: rgb(192, 0, 0)"));
    one_line(5, new shell::HexBox(this), 1980, 4500);
    one_line(3, new shell::HexBox(this), 4440, 4500);

    const QString buttons[] = {QStringLiteral("发送数据"), QStringLiteral("读取数据"), QStringLiteral("退出"),
                               QStringLiteral("判断内存"), QStringLiteral("参数刷新")};
    // Button i is placed at 6120 + pos × 1380, so 判断内存 (3) sits at 8880 and 退出 (2) at 10260.
    const int order[] = {0, 1, 3, 2}; // left to right above the parameter frame
    for (int i = 0; i < 5; ++i) {
        Command1[size_t(i)] = new QPushButton(buttons[i], this);
        Command1[size_t(i)]->setObjectName(QStringLiteral("Command1(%1)").arg(i));
    }
    // Only four positions are used; Command1[4] is placed inside Frame5 below.
    for (int pos = 0; pos < 4; ++pos)
        Command1[size_t(order[pos])]->setGeometry(platform::twipsRect(6120 + pos * 1380, 4380, 1275, 450));

    Frame5 = new QGroupBox(QStringLiteral("系统参数显示"), this);
    Frame5->setObjectName(QStringLiteral("Frame5"));
    Frame5->setGeometry(platform::twipsRect(6120, 4920, 5415, 2895));
    auto column = [this](const ValueRow* rows, int count, int left) {
        for (int r = 0; r < count; ++r) {
            const int top = row_top + r * row_step;
            auto* name = new QLabel(rows[r].name, Frame5);
            name->setObjectName(QStringLiteral("Label1(%1)").arg(rows[r].name_item));
            name->setGeometry(platform::twipsRect(left, top, label_width, label_height));
            Label1[size_t(rows[r].name_item)] = name;
            auto* value = new QLabel(Frame5);
            value->setObjectName(QStringLiteral("Label1(%1)").arg(rows[r].value_item));
            value->setFrameStyle(QFrame::Box | QFrame::Plain);
            value->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0)"));
            value->setGeometry(platform::twipsRect(left + label_width, top, label_width, label_height));
            Label1[size_t(rows[r].value_item)] = value;
        }
    };
    // Values end at 1335 + 1215 = 2550 and 3855 + 1215 = 5070, both inside the frame's 5415 width.
    column(left_column, int(std::size(left_column)), 120);
    column(right_column, int(std::size(right_column)), 2640);
    // The identity address's last two bytes, hidden until a double click.
    auto* second = new QLabel(QStringLiteral("**:**:"), Frame5);
    second->setObjectName(QStringLiteral("Label1(27)"));
    second->setFrameStyle(QFrame::Box | QFrame::Plain);
    second->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0)"));
    // Left at 120 + 1215 + 615 = 1950, 615 wide, it covers the right half of the identity value
    // label (1335 to 2550) on the first row.
    second->setGeometry(platform::twipsRect(120 + label_width + 615, row_top, 615, label_height));
    second->hide();
    Label1[27] = second;
    // Reparented into Frame5 at (3855, 300 + 6 × 330 = 2280).
    Command1[4]->setParent(Frame5);
    Command1[4]->setGeometry(platform::twipsRect(2640 + label_width, row_top + 6 * row_step, label_width, 450));

    Timer1 = new platform::Timer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Timer3 drives the parameter refresh started by refresh_click, one query per 100 ms tick.
    Timer3 = new platform::Timer(this, 100);
    Timer3->setObjectName(QStringLiteral("Timer3"));
}

} // namespace tq52
