/*
 * Builds the TQ52 settings window Form1, with its title, the work-mode, address, heartbeat, baud
 * and passive frames, and the parameter display. The constructor builds the frames top to bottom
 * and creates Timer2, Timer3 and Timer4 (100, 200 and 100). connect_controls then ties the buttons
 * to their write methods and the timers to the refresh, forced-write and work-mode ticks. load
 * runs last: it raises DTR, selects the port's current rate and disables controls according to
 * shared.want_other_params or shared.want_address_setup. captions_ maps each captioned control,
 * including each spin, to its caption label. Unloading closes the port and ends any settings
 * refresh.
 */
#include "tq52_settings_window.h"
#include "tq52/rx_settings_reply.h"
#include "widgets/hex_keys.h"
#include "widgets/read_only_box.h"
#include "shell/main_window.h"
#include "shell/port_open.h"
#include "shell/send_checks.h"
#include "shell/shared.h"
#include "shell/status.h"
#include "platform/action_label.h"
#include "platform/controls.h"

namespace tq52 {

namespace {

// Shown by every list while its index is -1.
const QString none_picked = QStringLiteral("无");

using platform::place;

// Each list is 1455 by 300 and starts with no item chosen (index -1), so its placeholder shows
// until a pick.
widgets::KeylessCombo* list(QWidget* parent, const char* name, const QStringList& items, int left, int top)
{
    auto* c = place(new widgets::KeylessCombo(parent), {left, top, 1455, 300}, QLatin1String(name));
    c->addItems(items);
    c->setPlaceholderText(none_picked);
    c->setCurrentIndex(-1);
    return c;
}

// Buttons are 855 by 375 and named as items of the array (Command1 unless given). The passive
// address button passes Command2.
QPushButton* button(QWidget* parent, int index, const QString& text, int left, int top,
                    const QString& array = QStringLiteral("Command1"))
{
    return place(new QPushButton(text, parent), {left, top, 855, 375}, platform::itemName(array, index));
}

} // namespace

Tq52SettingsWindow::Tq52SettingsWindow(std::vector<RefreshStep> own_refresh)
    : platform::Form(QStringLiteral("Form1")), own_refresh_(std::move(own_refresh))
{
    setControlBox(false);
    Label3 = place(new QLabel(this), {2400, 60, 7000, 480}, QStringLiteral("Label3"));
    Label3->setFont(platform::font(QStringLiteral("宋体"), 18, true, true));
    Label3->setAlignment(Qt::AlignCenter);

    build_work_mode_frame();
    build_address_frames();
    build_display_frame();
    build_baud_and_passive_frames();

    // Exit is Command1 item 5 and sits on the form itself, outside every frame.
    Command1[exit_button] = button(this, 5, QStringLiteral("退出"), 9600, 7440);

    Timer2 = new platform::Timer(this, 100);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer3 = new platform::Timer(this, 200);
    Timer3->setObjectName(QStringLiteral("Timer3"));
    Timer4 = new platform::Timer(this, 100);
    Timer4->setObjectName(QStringLiteral("Timer4"));

    connect_controls();
    // load comes after connect_controls, so the enabled states it sets are the ones the window
    // starts with.
    load();
}

// The label takes the size of its text. With a control given, the label is recorded in captions_
// and names that control. Without one (for example "秒"), it is a plain label.
QLabel* Tq52SettingsWindow::caption(QWidget* parent, const QString& text, int left, int top, QWidget* of)
{
    auto* l = place(new QLabel(text, parent), {left, top});
    if (of) {
        captions_.insert(of, l);
        platform::nameAfterCaption(of, l);
    }
    return l;
}

void Tq52SettingsWindow::build_work_mode_frame()
{
    Frame1 =
        place(new QGroupBox(QStringLiteral("工作方式选择"), this), {120, 600, 11500, 1620}, QStringLiteral("Frame1"));
    Combo1 = list(Frame1, "Combo1", {QStringLiteral("主动方式"), QStringLiteral("被动方式")}, 1200, 300);
    Combo2 = list(Frame1, "Combo2", {QStringLiteral("格式传输"), QStringLiteral("透明传输")}, 4200, 300);
    Combo3 = list(Frame1, "Combo3", {QStringLiteral("方式1"), QStringLiteral("方式2")}, 7000, 300);
    Combo4 = list(Frame1, "Combo4", {QStringLiteral("16进制ASCII"), QStringLiteral("二进制"), QStringLiteral("BCD码")},
                  9900, 300);
    caption(Frame1, QStringLiteral("工作方式："), 120, 345, Combo1);
    caption(Frame1, QStringLiteral("串口数据格式："), 2760, 345, Combo2);
    caption(Frame1, QStringLiteral("地址隐含方式："), 5760, 345, Combo3);
    caption(Frame1, QStringLiteral("地址类型："), 8820, 345, Combo4);

    Text5 = place(new widgets::ReadOnlyBox(Frame1), {1560, 960, 600, 315}, QStringLiteral("Text5"));
    // The spins cover 1 to 255 (start position), 1 to 4 (length) and 1 to 255 (group maximum). The
    // read-only boxes beside them are placed separately.
    VScroll3 = place(new widgets::Spin(1, 255, Frame1), {2160, 960, 255, 315}, QStringLiteral("VScroll3"));
    Text6 = place(new widgets::ReadOnlyBox(Frame1), {4560, 960, 600, 315}, QStringLiteral("Text6"));
    VScroll4 = place(new widgets::Spin(1, 4, Frame1), {5160, 960, 255, 315}, QStringLiteral("VScroll4"));
    Text7 = place(new widgets::ReadOnlyBox(Frame1), {7320, 960, 600, 315}, QStringLiteral("Text7"));
    VScroll5 = place(new widgets::Spin(1, 255, Frame1), {7920, 960, 255, 315}, QStringLiteral("VScroll5"));
    const std::pair<QWidget*, QWidget*> rules[] = {{Text5, VScroll3}, {Text6, VScroll4}, {Text7, VScroll5}};
    const QString rule_captions[] = {QStringLiteral("地址开始位置："), QStringLiteral("地址长度："),
                                     QStringLiteral("组内最大数：")};
    const int rule_left[] = {120, 3480, 6000};
    for (int i = 0; i < 3; ++i) {
        // Each rule's box and spin get the same caption at the same height, so both map to it in
        // captions_.
        QLabel* c = caption(Frame1, rule_captions[i], rule_left[i], 1005, rules[i].first);
        // The spin shares its box's caption.
        captions_.insert(rules[i].second, c);
        platform::nameAfterCaption(rules[i].second, c);
    }

    // The work-mode confirm is Command1 item 10, inside Frame1.
    Command1[work_mode_button] = button(Frame1, 10, QStringLiteral("确定"), 10320, 900);
}

void Tq52SettingsWindow::build_address_frames()
{
    // Holds pointers to the member fields, so one loop builds and stores the identity and target
    // frames alike.
    struct AddressFrame {
        QGroupBox** frame;
        const char* name;
        QString title;
        int left;
        widgets::FilteredKeyBox** project;
        const char* project_name;
        widgets::FilteredKeyBox** site;
        const char* site_name;
        int button;
    };
    // The target frame stores its project box in Text8 and its site box in Text1. Their confirm
    // buttons are Command1 items 0 and 6.
    const AddressFrame frames[] = {
        {&Frame2, "Frame2", QStringLiteral("身份地址设置"), 120, &Text2, "Text2", &Text3, "Text3", 0},
        {&Frame3, "Frame3", QStringLiteral("目标地址设置"), 3990, &Text8, "Text8", &Text1, "Text1", 6},
    };
    // Both boxes accept hex keys, up to two characters each, and start at "0".
    for (const AddressFrame& a : frames) {
        QGroupBox* f = place(new QGroupBox(a.title, this), {a.left, 2340, 3750, 1500}, QLatin1String(a.name));
        *a.frame = f;
        *a.project = place(new widgets::FilteredKeyBox(widgets::filter_hex_key, 2, f), {1200, 300, 600, 315},
                           QLatin1String(a.project_name));
        *a.site = place(new widgets::FilteredKeyBox(widgets::filter_hex_key, 2, f), {1200, 840, 600, 315},
                        QLatin1String(a.site_name));
        (*a.project)->setText(QStringLiteral("0"));
        (*a.site)->setText(QStringLiteral("0"));
        caption(f, QStringLiteral("工程号："), 240, 345, *a.project);
        caption(f, QStringLiteral("站点号："), 240, 885, *a.site);
        Command1[a.button] = button(f, a.button, QStringLiteral("确定"), 2640, 840);
    }

    Frame4 =
        place(new QGroupBox(QStringLiteral("心跳时间设置"), this), {7860, 2340, 3750, 1500}, QStringLiteral("Frame4"));
    // Digit keys only, up to four characters, starting at 300.
    Text4 = place(new widgets::FilteredKeyBox(widgets::filter_digit_key, 4, Frame4), {1320, 300, 800, 315},
                  QStringLiteral("Text4"));
    Text4->setText(QStringLiteral("300"));
    caption(Frame4, QStringLiteral("时间选择："), 240, 345, Text4);
    // No control is given, so this unit label is not recorded in captions_.
    caption(Frame4, QStringLiteral("秒"), 2200, 345);
    Command1[heartbeat_button] = button(Frame4, 2, QStringLiteral("确定"), 2640, 840);
}

void Tq52SettingsWindow::build_display_frame()
{
    Frame5 =
        place(new QGroupBox(QStringLiteral("系统参数显示"), this), {120, 3960, 7200, 3420}, QStringLiteral("Frame5"));
    struct Row {
        int index;
        QString caption;
    };
    // Each index is the Label1 item that shows the value. Item 27 is placed separately below.
    const Row left[] = {{0, QStringLiteral("模块身份地址")}, {2, QStringLiteral("波特率")},
                        {3, QStringLiteral("心跳时间")},     {9, QStringLiteral("软件版本")},
                        {4, QStringLiteral("工作方式")},     {30, QStringLiteral("被动方式地址")},
                        {1, QStringLiteral("模块目标地址")}};
    const Row right[] = {{5, QStringLiteral("串口数据格式")}, {6, QStringLiteral("透明模式")},
                         {7, QStringLiteral("地址开始位置")}, {8, QStringLiteral("地址长度")},
                         {33, QStringLiteral("组内最大数")},  {34, QStringLiteral("地址类型")}};
    // Value labels are named after the caption beside them.
    auto value = [this](QLabel* l, int index, int x, int y, int width, const QString& name) {
        // Every value label is 300 high, framed, dark red, and named after its row's caption.
        place(l, {x, y, width, 300}, platform::itemName(QStringLiteral("Label1"), index), name);
        l->setFrameStyle(QFrame::Box | QFrame::Plain);
        l->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0);"));
        Label1[index] = l;
    };
    auto rows = [&](const Row* r, int count, int caption_left, int value_left) {
        // Rows are 420 apart from top 300. For example, row i = 2 (the heartbeat) sits at 300 +
        // 840 = 1140.
        for (int i = 0; i < count; ++i) {
            // The identity address shows its second pair on a double click.
            QLabel* l = r[i].index == 0 ? new platform::ActionLabel(platform::ActionLabel::Gesture::DoubleClick, Frame5)
                                        : new QLabel(Frame5);
            // Captions here pass no control, so they stay out of captions_.
            caption(Frame5, r[i].caption, caption_left, 300 + 420 * i);
            value(l, r[i].index, value_left, 300 + 420 * i, 2055, r[i].caption);
        }
    };
    rows(left, 7, 120, 1320);
    rows(right, 6, 3600, 4920);
    // The second pair sits in the right half of the identity address's place.
    value(new QLabel(Frame5), 27, 1320 + 1080, 300, 975, left[0].caption);
    Label1[27]->hide();
    // The cast holds because rows made item 0 an ActionLabel.
    connect(static_cast<platform::ActionLabel*>(Label1[0]), &platform::ActionLabel::activated, this,
            [this] { toggle_second_pair(); });
    // The refresh button is Command1 item 4, inside the display frame.
    Command1[refresh_button] = button(Frame5, 4, QStringLiteral("参数刷新"), 5880, 2940);
}

void Tq52SettingsWindow::build_baud_and_passive_frames()
{
    Frame6 =
        place(new QGroupBox(QStringLiteral("波特率设置"), this), {7440, 3960, 4170, 1260}, QStringLiteral("Frame6"));
    // The rates come from shell::legacy_rate_entries.
    Combo7 = list(Frame6, "Combo7", shell::legacy_rate_entries(), 1440, 300);
    Label2 = caption(Frame6, QStringLiteral("模块波特率："), 120, 345, Combo7);
    // caption() gives the label no object name, so it is named here.
    Label2->setObjectName(QStringLiteral("Label2"));
    Command1[baud_button] = button(Frame6, 8, QStringLiteral("确定"), 3120, 780);

    Frame7 = place(new QGroupBox(QStringLiteral("被动方式"), this), {7440, 5340, 4170, 1980}, QStringLiteral("Frame7"));
    Label6 = place(new QLabel(QStringLiteral("  被动方式下地址是两字节，以ASCII表示"), Frame7), {120, 300, 3900, 300},
                   QStringLiteral("Label6"));
    // The passive address in its box and spin: named as the display names it.
    const QString passive_address = QStringLiteral("被动方式地址");
    // Text9 starts at "0" and shows VScroll8's value in hex, through the connection in
    // connect_controls.
    Text9 = place(new widgets::DisplayBox(Frame7), {1200, 840, 600, 315}, QStringLiteral("Text9"), passive_address);
    Text9->setText(QStringLiteral("0"));
    VScroll8 = place(new widgets::Spin(0, 255, Frame7), {1800, 840, 255, 315}, QStringLiteral("VScroll8"));
    VScroll8->setAccessibleName(passive_address);
    // Command2 item 0, the only item made in that array here.
    Command2[passive_address_button] =
        button(Frame7, 0, QStringLiteral("确定"), 3120, 1440, QStringLiteral("Command2"));
}

void Tq52SettingsWindow::connect_controls()
{
    // activated fires on the user's choice, not on the setCurrentIndex calls made in code.
    connect(Combo1, &QComboBox::activated, this, [this] { on_combo1(); });
    connect_mode_cascade(this);
    // Upper-case hex without padding. For example, 10 shows as "A" and 255 as "FF".
    connect(VScroll8, &widgets::Spin::numberChanged, this,
            [this](int n) { Text9->setText(QString::number(n, 16).toUpper()); });

    connect(Command1[exit_button], &QPushButton::clicked, this, [this] { unload(); });
    // Each listed button calls its member through shell::connect_port_commands. Exit is connected
    // separately.
    shell::connect_port_commands(this,
                                 {
                                     {Command1[identity_button], &Tq52SettingsWindow::write_identity_address},
                                     {Command1[heartbeat_button], &Tq52SettingsWindow::write_heartbeat},
                                     {Command1[refresh_button], &Tq52SettingsWindow::start_refresh},
                                     {Command1[target_button], &Tq52SettingsWindow::write_target_address},
                                     {Command1[baud_button], &Tq52SettingsWindow::write_baud_rate},
                                     {Command1[work_mode_button], &Tq52SettingsWindow::start_work_mode_write},
                                     {Command2[passive_address_button], &Tq52SettingsWindow::write_passive_address},
                                 });

    // Timer2 runs the refresh, Timer3 the forced write and Timer4 the work-mode write.
    Timer2->onTick = [this] { refresh_tick(); };
    Timer3->onTick = [this] { forced_write_tick(); };
    Timer4->onTick = [this] { work_mode_tick(); };
}

void Tq52SettingsWindow::load()
{
    platform::CommPort& port = shell::mainWin()->MSComm1;
    // DTR is raised for the whole life of this window.
    port.setDTREnable(true);

    // Takes the text before the first comma of the port settings. For example, "9600,n,8,1" gives
    // "9600bps".
    const QString rate = port.Settings().section(QLatin1Char(','), 0, 0) + QStringLiteral("bps");
    Combo7->setCurrentIndex(Combo7->findText(rate));
    // A rate missing from the list leaves the index at -1, so the placeholder shows the rate
    // itself instead of "无".
    if (Combo7->currentIndex() < 0)
        Combo7->setPlaceholderText(rate);

    // Until the user picks a work mode, the mode cascade and the passive frame start disabled.
    disable_mode_cascade();
    Frame7->setEnabled(false);
    VScroll8->setEnabled(false);
    Command2[passive_address_button]->setEnabled(false);
    shell::shared.param_read_active = false;

    // want_other_params is checked first, so when both flags are set the window takes the
    // other-parameters form and the identity frame is disabled.
    if (shell::shared.want_other_params) {
        setWindowTitle(QStringLiteral("TQ52--其它参数设置"));
        for (QWidget* w : {static_cast<QWidget*>(Frame2), static_cast<QWidget*>(Text2), static_cast<QWidget*>(Text3),
                           static_cast<QWidget*>(Command1[identity_button])})
            enable(w, false);
    } else if (shell::shared.want_address_setup) {
        setWindowTitle(QStringLiteral("TQ52--身份地址设置"));
        // In address setup only the identity frame, the parameter display and exit stay usable.
        QWidget* const off[] = {Frame1,
                                Combo1,
                                Command1[work_mode_button],
                                Frame4,
                                Text4,
                                Command1[heartbeat_button],
                                Frame3,
                                Text8,
                                Text1,
                                Command1[target_button],
                                Frame6,
                                Combo7,
                                Command1[baud_button],
                                Frame7,
                                Label6,
                                Text9,
                                VScroll8,
                                Command2[passive_address_button]};
        for (QWidget* w : off)
            enable(w, false);
    }
    // The heading copies whatever title the branches above left. With neither flag set, no title
    // is set here.
    Label3->setText(windowTitle());

    show_value_masks(true);
    shell::show_port_in_use();
}

void Tq52SettingsWindow::on_combo1()
{
    // The choice is judged by the shown text of Combo1.
    const bool passive = list_text(Combo1) == QStringLiteral("被动方式");
    if (passive) {
        // Passive mode uses no cascade settings. They are disabled, the rule boxes are emptied and
        // the three lists go back to no choice.
        disable_mode_cascade();
        clear_rule_boxes();
        Combo4->setCurrentIndex(-1);
        Combo3->setCurrentIndex(-1);
        Combo2->setCurrentIndex(-1);
    } else {
        // Only Combo2 is re-enabled here. Combo3 and Combo4 are not touched in this branch.
        set_usable(Combo2, true);
    }
    // The passive frame, its spin and its confirm are usable exactly when passive mode is picked.
    Frame7->setEnabled(passive);
    VScroll8->setEnabled(passive);
    Command2[passive_address_button]->setEnabled(passive);
}

void Tq52SettingsWindow::onUnload()
{
    // The port is closed only while the main window exists. The settings refresh is ended in
    // either case.
    if (shell::mainWin()) {
        shell::close_port_if_open();
    }
    // No later window may inherit a refresh that this one started.
    tq52::end_settings_refresh();
}

} // namespace tq52
