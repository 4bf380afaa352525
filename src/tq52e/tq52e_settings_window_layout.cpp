// The frames of Form15 and their controls, in twips as the window was drawn.
#include "tq52e_settings_window.h"
#include "widgets/hex_keys.h"
#include "widgets/read_only_box.h"
#include "platform/action_label.h"
#include "platform/controls.h"

namespace tq52e {

namespace {

using namespace family_common;
using platform::itemName;
using platform::place;

// Shown by each list here while nothing is picked.
const QString none_picked = QStringLiteral("无");

// Every list starts unpicked at index -1, so the placeholder shows until a choice is made.
widgets::KeylessCombo* list(QWidget* parent, const char* name, const QStringList& items, const platform::Place& at)
{
    auto* c = place(new widgets::KeylessCombo(parent), at, QLatin1String(name));
    c->addItems(items);
    c->setPlaceholderText(none_picked);
    c->setCurrentIndex(-1);
    return c;
}

// Every button is 855 by 375 twips; the refresh button is widened afterwards.
QPushButton* button(QWidget* parent, const QString& name, const QString& text, int left, int top)
{
    return place(new QPushButton(text, parent), {left, top, 855, 375}, name);
}

// Places a box made by the caller and sets its first text from a UTF-8 literal.
template <class Box> Box* box(Box* b, const platform::Place& at, const char* name, const char* text)
{
    place(b, at, QLatin1String(name));
    b->setText(QString::fromUtf8(text));
    return b;
}

} // namespace

// Fills Label1[index], so a caption index must differ from every value index that the display
// frame stores there; with of given, the caption is recorded in captions_ and names that control.
QLabel* Tq52eSettingsWindow::caption(QWidget* parent, int index, const QString& text, int left, int top, QWidget* of)
{
    auto* l = place(new QLabel(text, parent), {left, top}, itemName(QStringLiteral("Label1"), index));
    Label1[index] = l;
    if (of) {
        captions_.insert(of, l);
        platform::nameAfterCaption(of, l);
    }
    return l;
}

void Tq52eSettingsWindow::build_work_mode_frame()
{
    // The four lists form the cascade that connect_mode_cascade steers.
    Frame1 =
        place(new QGroupBox(QStringLiteral("工作方式选择"), this), {120, 840, 10575, 1695}, QStringLiteral("Frame1"));
    // Combo1 alone gets its own handler, on_combo1; the other lists follow the cascade.
    Combo1 = list(Frame1, "Combo1", {QStringLiteral("主动方式"), QStringLiteral("被动方式")}, {1080, 360, 1335, 300});
    Combo2 = list(Frame1, "Combo2", {QStringLiteral("格式传输"), QStringLiteral("透明传输")}, {3840, 360, 1335, 300});
    // These items hold only until on_combo1 refills the list at the first mode choice.
    Combo3 = list(Frame1, "Combo3", {QStringLiteral("方式1"), QStringLiteral("方式2")}, {6600, 360, 1215, 300});
    Combo4 =
        list(Frame1, "Combo4",
             {QStringLiteral("ASCII"), QStringLiteral("16进制"), QStringLiteral("BCD码"), QStringLiteral("P83模式")},
             {8940, 360, 1455, 300});
    caption(Frame1, 12, QStringLiteral("工作方式："), 120, 405, Combo1);
    caption(Frame1, 13, QStringLiteral("串口数据格式："), 2520, 405, Combo2);
    caption(Frame1, 14, QStringLiteral("地址隐含方式："), 5280, 405, Combo3);
    caption(Frame1, 15, QStringLiteral("地址类型："), 7920, 405, Combo4);

    // Each rule box is paired with the spin beside it: start position and group maximum run 1 to
    // 255, length 1 to 4.
    Text5 = place(new widgets::ReadOnlyBox(Frame1), {1440, 1020, 600, 315}, QStringLiteral("Text5"));
    VScroll3 = place(new widgets::Spin(1, 255, Frame1), {2040, 1020, 255, 315}, QStringLiteral("VScroll3"));
    Text6 = place(new widgets::ReadOnlyBox(Frame1), {3840, 1020, 600, 315}, QStringLiteral("Text6"));
    VScroll4 = place(new widgets::Spin(1, 4, Frame1), {4440, 1020, 255, 315}, QStringLiteral("VScroll4"));
    Text7 = place(new widgets::ReadOnlyBox(Frame1), {6600, 1020, 600, 315}, QStringLiteral("Text7"));
    VScroll5 = place(new widgets::Spin(1, 255, Frame1), {7200, 1020, 255, 315}, QStringLiteral("VScroll5"));
    const std::tuple<int, QString, int, QWidget*, QWidget*> rules[] = {
        {20, QStringLiteral("地址开始位置："), 120, Text5, VScroll3},
        {16, QStringLiteral("地址长度："), 2880, Text6, VScroll4},
        {37, QStringLiteral("组内最大数："), 5400, Text7, VScroll5},
    };
    // Captions sit 45 twips below their control's top, 1065 against 1020 here and 405 against 360
    // above, so the texts line up.
    for (const auto& [index, text, left, box, spin] : rules) {
        QLabel* c = caption(Frame1, index, text, left, 1065, box);
        // The spin shares its box's caption.
        captions_.insert(spin, c);
        platform::nameAfterCaption(spin, c);
    }
    Command1[work_mode_button] =
        button(Frame1, itemName(QStringLiteral("Command1"), 10), QStringLiteral("确定"), 9540, 990);
}

void Tq52eSettingsWindow::build_address_frames()
{
    // Lets the identity and target frames share one loop; the pointer members say where each new
    // control is stored.
    struct AddressFrame {
        QGroupBox** frame;
        const char* name;
        QString title;
        platform::Place at;
        int project_caption;
        widgets::FilteredKeyBox** project;
        const char* project_name;
        int site_caption;
        widgets::FilteredKeyBox** site;
        const char* site_name;
        int button;
    };
    // Frame2's boxes Text2 and Text3 are what identity_frame reads; Frame3's Text8 and Text1 are
    // what write_target_address reads.
    const AddressFrame frames[] = {
        {&Frame2,
         "Frame2",
         QStringLiteral("身份地址设置"),
         {120, 2640, 2895, 1575},
         17,
         &Text2,
         "Text2",
         18,
         &Text3,
         "Text3",
         identity_button},
        {&Frame3,
         "Frame3",
         QStringLiteral("目标地址设置"),
         {3120, 2640, 2775, 1575},
         38,
         &Text8,
         "Text8",
         39,
         &Text1,
         "Text1",
         target_button},
    };
    for (const AddressFrame& a : frames) {
        QGroupBox* f = place(new QGroupBox(a.title, this), a.at, QLatin1String(a.name));
        *a.frame = f;
        *a.project =
            box(new widgets::FilteredKeyBox(widgets::filter_hex_key, 1, f), {1080, 360, 600, 315}, a.project_name, "0");
        *a.site =
            box(new widgets::FilteredKeyBox(widgets::filter_hex_key, 3, f), {1080, 780, 600, 315}, a.site_name, "000");
        for (widgets::FilteredKeyBox* b : {*a.project, *a.site})
            b->setDroppedKeyClearsSelection(true);
        caption(f, a.project_caption, QStringLiteral("工程号："), 120, 405, *a.project);
        caption(f, a.site_caption, QStringLiteral("站点号："), 120, 825, *a.site);
        // Kept 975 twips from its frame's right edge: 1920 in Frame2, 1800 in Frame3.
        Command1[a.button] =
            button(f, itemName(QStringLiteral("Command1"), a.button), QStringLiteral("确定"), a.at.width - 975, 1140);
    }
}

void Tq52eSettingsWindow::build_heartbeat_frame()
{
    Frame4 =
        place(new QGroupBox(QStringLiteral("心跳时间设置"), this), {6000, 2640, 2535, 1575}, QStringLiteral("Frame4"));
    // Digit keys only, starting at 300 seconds; heartbeat_bytes still refuses anything above
    // 65535.
    Text4 =
        box(new widgets::FilteredKeyBox(widgets::filter_digit_key, 4, Frame4), {1080, 300, 720, 315}, "Text4", "300");
    caption(Frame4, 19, QStringLiteral("时间选择："), 120, 345, Text4);
    // A unit caption with no control to name.
    caption(Frame4, 36, QStringLiteral("秒"), 1860, 345);
    // The restart count has no key filter and starts at 5.
    Text10 = box(new QLineEdit(Frame4), {1080, 720, 720, 315}, "Text10", "5");
    caption(Frame4, 42, QStringLiteral("模块重起："), 120, 765, Text10);
    caption(Frame4, 43, QStringLiteral("次"), 1860, 765);
    Command1[heartbeat_button] =
        button(Frame4, itemName(QStringLiteral("Command1"), 2), QStringLiteral("确定"), 1560, 1140);
}

void Tq52eSettingsWindow::build_display_frame()
{
    Frame5 =
        place(new QGroupBox(QStringLiteral("系统参数显示"), this), {120, 4320, 6135, 3255}, QStringLiteral("Frame5"));
    // A value label is Label1(value_index), or a label of its own.
    struct Row {
        // A row either has own set, so that a new label is stored through it with value_index left
        // 0, or it stores its label in Label1[value_index].
        int caption_index;
        QString caption;
        int value_index;
        QLabel** own = nullptr;
        const char* own_name = nullptr;
    };
    // Nine rows on the left and seven on the right; the counts given to rows below must match.
    const Row left[] = {
        {11, QStringLiteral("模块身份地址"), identity_label},
        {21, QStringLiteral("心跳时间"), heartbeat_label},
        {29, QStringLiteral("软件版本"), version_label},
        {22, QStringLiteral("工作方式"), work_mode_label},
        {28, QStringLiteral("被动方式地址"), passive_address_label},
        {10, QStringLiteral("模块目标地址"), target_label},
        {31, QStringLiteral("模块重起"), 0, &Label5, "Label5"},
        {40, QStringLiteral("模块省电"), 0, &Label7, "Label7"},
        {41, QStringLiteral("睡醒延时"), 0, &Label8, "Label8"},
    };
    const Row right[] = {
        {44, QStringLiteral("醒后模式"), 0, &Label10, "Label10"},
        {23, QStringLiteral("串口数据格式"), transmission_label},
        {24, QStringLiteral("透明模式"), method_label},
        {25, QStringLiteral("地址开始位置"), address_start_label},
        {26, QStringLiteral("地址长度"), address_length_label},
        {32, QStringLiteral("组内最大数"), group_maximum_label},
        {35, QStringLiteral("地址类型"), address_type_label},
    };
    // Value labels in dark red with a single border, named after their
    // caption.
    auto value = [](QLabel* l, const platform::Place& at, const QString& name, const QString& accessible) {
        place(l, at, name, accessible);
        l->setFrameStyle(QFrame::Box | QFrame::Plain);
        l->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0);"));
    };
    // count, caption_left, value_left and width set a column; every row is 285 twips high.
    auto rows = [&](const Row* r, int count, int caption_left, int value_left, int width) {
        for (int i = 0; i < count; ++i) {
            // The first row stands clear of the line that the frame draws
            // below its title.
            const int top = 300 + 325 * i;
            caption(Frame5, r[i].caption_index, r[i].caption, caption_left, top + 30);
            if (r[i].own) {
                *r[i].own = new QLabel(Frame5);
                value(*r[i].own, {value_left, top, width, 285}, QLatin1String(r[i].own_name), r[i].caption);
                continue;
            }
            // The identity address shows its second pair on a double click.
            QLabel* l = r[i].value_index == identity_label
                            ? new platform::ActionLabel(platform::ActionLabel::Gesture::DoubleClick, Frame5)
                            : new QLabel(Frame5);
            value(l, {value_left, top, width, 285}, itemName(QStringLiteral("Label1"), r[i].value_index), r[i].caption);
            Label1[r[i].value_index] = l;
        }
    };
    // Left column: captions at 120, values at 1320 and 2055 wide.
    rows(left, 9, 120, 1320, 2055);
    // The right column's values stand 90 twips right of their drawn place
    // and as much narrower, so that the six-character captions ("串口数据格式")
    // have their room on a screen a little denser than 96 dpi.
    rows(right, 7, 3480, 4650, 1365);
    // The second pair sits in the right half of the identity address's place.
    Label1[second_pair_label] = new QLabel(Frame5);
    // 1320 + 1080 puts it at 2400, 30 twips above the identity row at 300; it stays hidden until a
    // double click on the identity value toggles it.
    value(Label1[second_pair_label], {1320 + 1080, 270, 975, 285},
          itemName(QStringLiteral("Label1"), second_pair_label), left[0].caption);
    Label1[second_pair_label]->hide();
    // The baud rate lies beyond the frame's right edge and does not show:
    // hidden, so that no cut-off sliver of it shows either.
    Label1[baud_label] = new QLabel(Frame5);
    // At 6240 it starts past the 6135-twip width of Frame5.
    value(Label1[baud_label], {6240, 120, 1000, 285}, itemName(QStringLiteral("Label1"), baud_label),
          QStringLiteral("模块波特率"));
    Label1[baud_label]->hide();
    // Masks go on once every value label exists.
    show_value_masks(true);
    show_all_masks();
    // Double-clicking the identity value toggles the second pair.
    connect(static_cast<platform::ActionLabel*>(Label1[identity_label]), &platform::ActionLabel::activated, this,
            [this] { toggle_second_pair(); });
    Command1[refresh_button] =
        button(Frame5, itemName(QStringLiteral("Command1"), 4), QStringLiteral("参数刷新"), 4560, 2700);
    // Only the width changes, to 1455 twips, for the longer caption.
    Command1[refresh_button]->resize(platform::twips(1455), Command1[refresh_button]->height());
}

void Tq52eSettingsWindow::build_baud_and_passive_frames()
{
    Frame6 =
        place(new QGroupBox(QStringLiteral("波特率设置"), this), {6360, 4320, 2175, 1455}, QStringLiteral("Frame6"));
    // The item texts follow the "<rate>bps" form that load builds from the port settings; any
    // other rate shows only as a placeholder.
    Combo7 = list(Frame6, "Combo7",
                  {QStringLiteral("1200bps"), QStringLiteral("2400bps"), QStringLiteral("4800bps"),
                   QStringLiteral("9600bps"), QStringLiteral("14400bps"), QStringLiteral("19200bps"),
                   QStringLiteral("38400bps"), QStringLiteral("57600bps")},
                  {120, 600, 1935, 300});
    Label2 = place(new QLabel(QStringLiteral("模块波特率："), Frame6), {120, 300}, QStringLiteral("Label2"));
    // The list is named after Label2, which caption does not place, as it is not in Label1.
    platform::nameAfterCaption(Combo7, Label2);
    Command1[baud_button] = button(Frame6, itemName(QStringLiteral("Command1"), 8), QStringLiteral("确定"), 1200, 990);
    Label4 = place(new QLabel(QStringLiteral("     波特率设置完成后请重新启动程序！！"), Frame6), {120, 960, 1000, 400},
                   QStringLiteral("Label4"));
    Label4->hide();

    Frame7 = place(new QGroupBox(QStringLiteral("被动方式"), this), {6360, 5880, 2175, 1695}, QStringLiteral("Frame7"));
    // Drawn at 240, on the line that the frame draws below its title.
    Label6 = place(new QLabel(QStringLiteral("  被动方式下地址是两字节，以ASCII表示"), Frame7), {120, 270, 1935, 660},
                   QStringLiteral("Label6"));
    // Wraps inside 1935 twips, so the 660-twip height holds its second line.
    Label6->setWordWrap(true);
    // The passive-mode address in its box and spin: named as the display
    // names it.
    const QString passive_address = QStringLiteral("被动方式地址");
    // Starts at "0"; the spin's changes overwrite it.
    Text9 = box(new widgets::DisplayBox(Frame7), {120, 1020, 600, 315}, "Text9", "0");
    Text9->setAccessibleName(passive_address);
    // The spin reaches 255 while passive_address_chars takes 0 to 99, so higher values are refused
    // at write.
    VScroll8 = place(new widgets::Spin(0, 255, Frame7), {720, 1020, 255, 315}, QStringLiteral("VScroll8"));
    VScroll8->setAccessibleName(passive_address);
    Command2[passive_address_button] =
        button(Frame7, itemName(QStringLiteral("Command2"), 0), QStringLiteral("确定"), 1200, 1200);
}

void Tq52eSettingsWindow::build_power_saving_frame()
{
    // Frame9 fills the right column from 2640 down to 7095.
    Frame9 = place(new QGroupBox(QStringLiteral("省电"), this), {8640, 2640, 2055, 4455}, QStringLiteral("Frame9"));
    // Options the size of their captions, which are wider than drawn.
    auto option = [this](const char* name, const QString& text, int left, int top) {
        return place(new QRadioButton(text, Frame9), {left, top}, QLatin1String(name));
    };
    Option3 = option("Option3", QStringLiteral("省电"), 120, 360);
    // Its caption is its frame's title: named by the state it chooses.
    Option3->setAccessibleName(QStringLiteral("有省电"));
    Option4 = option("Option4", QStringLiteral("不省电"), 1020, 360);
    Option7 = option("Option7", QStringLiteral("模式1"), 120, 840);
    Option8 = option("Option8", QStringLiteral("模式2"), 1020, 840);
    // Separate groups keep each pair exclusive by itself; the four options share one frame, so
    // without the groups, picking a wake mode would clear the saving choice.
    saving_group_ = new QButtonGroup(this);
    saving_group_->addButton(Option3);
    saving_group_->addButton(Option4);
    wake_group_ = new QButtonGroup(this);
    wake_group_->addButton(Option7);
    wake_group_->addButton(Option8);
    // The window opens with saving on and mode 1.
    Option3->setChecked(true);
    Option7->setChecked(true);

    // Label9 slot 1 captions the data time and slot 0 the idle time; each box stands 360 twips
    // below its caption.
    const std::tuple<int, QString, int, QLineEdit**, const char*, const char*> times[] = {
        {1, QStringLiteral("醒后数据时间(ms)"), 1320, &Text11, "Text11", "1000"},
        {0, QStringLiteral("醒后空闲时间(ms)"), 2280, &Text12, "Text12", "10000"},
    };
    for (const auto& [index, text, top, edit, name, initial] : times) {
        Label9[index] = place(new QLabel(text, Frame9), {120, top}, itemName(QStringLiteral("Label9"), index));
        *edit = box(new QLineEdit(Frame9), {120, top + 360, 1335, 315}, name, initial);
        platform::nameAfterCaption(*edit, Label9[index]);
    }
    // Command4 writes power saving and belongs to no Command array; load disables it for address
    // setup.
    Command4 = button(Frame9, QStringLiteral("Command4"), QStringLiteral("确定"), 600, 3480);
}

} // namespace tq52e
