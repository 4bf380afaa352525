/*
 * Builds the TQ31E parameter form and wires it up: group boxes for the work mode, power saving,
 * the single-value writes and a hidden module-type choice, then a 系统设置 frame of framed value
 * labels that the read-back fills, then one more frame. The constructor makes the controls, then
 * five timers, then the connections, and only then calls load, so every control and timer exists
 * before the receive mode is set and DTR goes low. Timer1 to Timer4 each drive one stepping job,
 * and Timer5 fires once after load. Disable_Command and Enable_Command save and restore the
 * fourteen buttons' enabled states.
 */
#include "tq31e_param_window.h"
#include "widgets/read_only_box.h"
#include "shell/main_window.h"
#include "shell/port_open.h"
#include "shell/send_checks.h"
#include "shell/receive_mode.h"
#include "shell/status.h"
#include "platform/controls.h"
#include "platform/status_bar.h"
#include <QButtonGroup>
#include <QHeaderView>

namespace tq31e {

namespace {

using platform::place;

// The edit text of a list with nothing chosen; on_combo1 writes it back after it rebuilds Combo2.
const QString none_chosen = QStringLiteral("无");

// An editable list with no item chosen: the given edit text (无, or 9600bps for Combo3) shows while
// currentIndex stays -1, and currentText gives that text until the user picks an item.
QComboBox* list(QWidget* parent, const char* name, const QStringList& items, const QString& text,
                const platform::Place& at)
{
    auto* c = place(new QComboBox(parent), at, QLatin1String(name));
    c->setEditable(true);
    c->addItems(items);
    c->setCurrentIndex(-1);
    c->setEditText(text);
    return c;
}

QLineEdit* box(QWidget* parent, const char* name, const QString& text, const platform::Place& at)
{
    auto* b = place(new QLineEdit(text, parent), at, QLatin1String(name));
    // The cursor goes to the start, so a text wider than the box shows its beginning.
    b->setCursorPosition(0);
    return b;
}

QPushButton* button(QWidget* parent, const char* name, const QString& text, const platform::Place& at)
{
    return place(new QPushButton(text, parent), at, QLatin1String(name));
}

// An option the size of its caption, so that it covers nothing beside it.
QRadioButton* option(QWidget* parent, const char* name, const QString& text, int left, int top)
{
    return place(new QRadioButton(text, parent), {left, top}, QLatin1String(name));
}

} // namespace

Tq31eParamWindow::Tq31eParamWindow() : platform::Form(QStringLiteral("Form17"))
{
    setControlBox(false);
    setWindowTitle(QStringLiteral("TQ31E通信"));
    setTwipsSize(11820, 8640);

    build_work_mode_frame();
    build_power_saving_frame();
    build_write_frames();
    build_value_frame();
    build_phone_frame();

    // Timer1 to Timer4 start at 100 ms; Timer5 waits 1000 ms after load.
    Timer1 = new platform::Timer(this, 100);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer2 = new platform::Timer(this, 100);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer3 = new platform::Timer(this, 100);
    Timer3->setObjectName(QStringLiteral("Timer3"));
    Timer4 = new platform::Timer(this, 100);
    Timer4->setObjectName(QStringLiteral("Timer4"));
    Timer5 = new platform::Timer(this, 1000);
    Timer5->setObjectName(QStringLiteral("Timer5"));

    // load comes last because it starts Timer5, whose tick connect_controls must already have set.
    connect_controls();
    load();
}

// Places a label at its text's size and, when of is given, names that control after it, so each
// caption is made after its control.
QLabel* Tq31eParamWindow::caption(QWidget* parent, const QString& text, int left, int top, QWidget* of)
{
    auto* l = place(new QLabel(text, parent), {left, top});
    if (of)
        platform::nameAfterCaption(of, l);
    return l;
}

void Tq31eParamWindow::build_work_mode_frame()
{
    Frame3 =
        place(new QGroupBox(QStringLiteral("工作方式选择"), this), {360, 120, 11295, 1095}, QStringLiteral("Frame3"));
    // Combo2 starts with all three methods; on_combo1 gives it 透明2 again only under 主动形式.
    Combo1 = list(Frame3, "Combo1", {QStringLiteral("主动形式"), QStringLiteral("被动形式")}, none_chosen,
                  {120, 600, 1575, 300});
    Combo2 = list(Frame3, "Combo2", {QStringLiteral("格式传输"), QStringLiteral("透明1"), QStringLiteral("透明2")},
                  none_chosen, {1800, 600, 1575, 300});
    Combo4 =
        list(Frame3, "Combo4",
             {QStringLiteral("ASCII"), QStringLiteral("16进制"), QStringLiteral("BCD码"), QStringLiteral("P83模式")},
             none_chosen, {3480, 600, 1575, 300});
    caption(Frame3, QStringLiteral("工作形式"), 120, 300, Combo1);
    caption(Frame3, QStringLiteral("传输方式"), 1800, 300, Combo2);
    caption(Frame3, QStringLiteral("地址类型"), 3480, 300, Combo4);

    struct Rule {
        QLineEdit** text;
        const char* text_name;
        widgets::Spin** spin;
        const char* spin_name;
        QString caption;
        int left;
    };
    const Rule rules[] = {
        {&Text5, "Text5", &VS1, "VS1", QStringLiteral("地址开始位置"), 5280},
        {&Text6, "Text6", &VS2, "VS2", QStringLiteral("地址长度"), 6960},
        {&Text7, "Text7", &VS3, "VS3", QStringLiteral("组内最大数"), 8640},
    };
    // Each rule pairs a read-only box with a 1 to 255 spin at left + 1095, the box's right edge;
    // connect_controls copies the spin's number into the box.
    for (const Rule& r : rules) {
        // The box shows the spin's number, which the work-mode write sends.
        *r.text = place(new widgets::ReadOnlyBox(Frame3), {r.left, 600, 1095, 315}, QLatin1String(r.text_name));
        *r.spin = place(new widgets::Spin(1, 255, Frame3), {r.left + 1095, 600, 255, 315}, QLatin1String(r.spin_name));
        // The caption names the box, and the spin takes the same text, so both are announced by
        // that caption.
        QLabel* c = caption(Frame3, r.caption, r.left, 300, *r.text);
        (*r.spin)->setAccessibleName(c->text());
    }
    Command5 = button(Frame3, "Command5", QStringLiteral("确定"), {10320, 540, 855, 375});
}

void Tq31eParamWindow::build_power_saving_frame()
{
    Frame10 = place(new QGroupBox(QStringLiteral("省电"), this), {360, 1320, 7935, 855}, QStringLiteral("Frame10"));
    Option5 = option(Frame10, "Option5", QStringLiteral("省电"), 120, 360);
    Option6 = option(Frame10, "Option6", QStringLiteral("不省电"), 960, 360);
    Option7 = option(Frame10, "Option7", QStringLiteral("模式1"), 1920, 360);
    Option8 = option(Frame10, "Option8", QStringLiteral("模式2"), 2760, 360);
    // Two groups in one frame keep 省电/不省电 and 模式1/模式2 exclusive each within its own pair, not
    // across all four.
    auto* saving = new QButtonGroup(Frame10);
    saving->addButton(Option5);
    saving->addButton(Option6);
    auto* mode = new QButtonGroup(Frame10);
    mode->addButton(Option7);
    mode->addButton(Option8);
    // Named apart from its group, whose title it shares.
    Option5->setAccessibleName(QStringLiteral("模块省电"));
    // One option of each pair starts checked, so each pair has a choice from the start.
    Option5->setChecked(true);
    Option7->setChecked(true);
    // The first wake-up time stands a little right of its drawn place, clear
    // of the option "模式2" at the program's font.
    Text11 = box(Frame10, "Text11", QStringLiteral("1000"), {3660, 480, 1455, 270});
    Text13 = box(Frame10, "Text13", QStringLiteral("10000"), {5280, 480, 1455, 270});
    // Drawn at 200, on the line that the frame draws below its title: just
    // under it.
    caption(Frame10, QStringLiteral("醒后数据研时(ms)"), 3660, 255, Text11);
    caption(Frame10, QStringLiteral("醒后空闲延时(ms)"), 5280, 255, Text13);
    Command14 = button(Frame10, "Command14", QStringLiteral("确定"), {7020, 450, 855, 375});
}

void Tq31eParamWindow::build_write_frames()
{
    Frame1 = place(new QGroupBox(QStringLiteral("设置是否需要密码"), this), {360, 2280, 4455, 975},
                   QStringLiteral("Frame1"));
    Option1 = option(Frame1, "Option1", QStringLiteral("是"), 360, 420);
    Option2 = option(Frame1, "Option2", QStringLiteral("否"), 1560, 420);
    Command1 = button(Frame1, "Command1", QStringLiteral("确定"), {3360, 360, 855, 375});

    Frame2[0] = place(new QGroupBox(QStringLiteral("密码设置"), this), {360, 3360, 4455, 855},
                      platform::itemName(QStringLiteral("Frame2"), 0));
    Text1 = place(new ColonHexBox(32767, Frame2[0]), {1320, 360, 1815, 270}, QStringLiteral("Text1"));
    Text1->setText(QStringLiteral("**:**:**:**:"));
    caption(Frame2[0], QStringLiteral("短信密码："), 120, 380, Text1);
    Command2 = button(Frame2[0], "Command2", QStringLiteral("确定"), {3360, 300, 855, 375});

    Frame4 =
        place(new QGroupBox(QStringLiteral("接收方号码设置"), this), {360, 4320, 4455, 975}, QStringLiteral("Frame4"));
    Text2 = box(Frame4, "Text2", QStringLiteral("***********"), {1680, 420, 1575, 270});
    // Eleven characters, the length that the short-message terminal's phone check also asks for.
    Text2->setMaxLength(11);
    caption(Frame4, QStringLiteral("接收方电话号码："), 120, 440, Text2);
    Command3 = button(Frame4, "Command3", QStringLiteral("确定"), {3360, 360, 855, 375});

    Frame5 = place(new QGroupBox(QStringLiteral("被动模式下模块地址"), this), {360, 5400, 4455, 975},
                   QStringLiteral("Frame5"));
    Text3 = place(new ColonHexBox(32767, Frame5), {1320, 420, 1215, 270}, QStringLiteral("Text3"));
    Text3->setText(QStringLiteral("**:**"));
    caption(Frame5, QStringLiteral("模块地址："), 120, 440, Text3);
    Command4 = button(Frame5, "Command4", QStringLiteral("确定"), {3360, 360, 855, 375});

    Frame7 =
        place(new QGroupBox(QStringLiteral("串口波特率设置"), this), {360, 6480, 4455, 975}, QStringLiteral("Frame7"));
    // The nine rates in rising order; 9600bps shows as edit text without its item being selected.
    Combo3 = list(Frame7, "Combo3",
                  {QStringLiteral("1200bps"), QStringLiteral("2400bps"), QStringLiteral("4800bps"),
                   QStringLiteral("9600bps"), QStringLiteral("14400bps"), QStringLiteral("19200bps"),
                   QStringLiteral("38400bps"), QStringLiteral("57600bps"), QStringLiteral("115200bps")},
                  QStringLiteral("9600bps"), {1320, 400, 1575, 300});
    caption(Frame7, QStringLiteral("模块波特率："), 120, 440, Combo3);
    Command6 = button(Frame7, "Command6", QStringLiteral("确定"), {3360, 360, 855, 375});

    Frame8 = place(new QGroupBox(QStringLiteral("设置没有收到短信重起时间"), this), {360, 7560, 4455, 975},
                   QStringLiteral("Frame8"));
    Text4 = box(Frame8, "Text4", QStringLiteral("0"), {1320, 420, 1215, 270});
    caption(Frame8, QStringLiteral("时间(s)"), 120, 440, Text4);
    Command7 = button(Frame8, "Command7", QStringLiteral("确定"), {3360, 360, 855, 375});

    // Never shown: nothing makes the module-type group visible.
    Frame6 =
        place(new QGroupBox(QStringLiteral("设置模块型号"), this), {360, 8640, 4455, 735}, QStringLiteral("Frame6"));
    Option3 = option(Frame6, "Option3", QStringLiteral("TQ31 短信"), 120, 360);
    Option4 = option(Frame6, "Option4", QStringLiteral("TQ52 GPRS"), 1680, 360);
    Option3->setChecked(true);
    Command9 = button(Frame6, "Command9", QStringLiteral("确定"), {3360, 280, 855, 375});
    Frame6->setVisible(false);
}

void Tq31eParamWindow::build_value_frame()
{
    Frame2[1] = place(new QGroupBox(QStringLiteral("系统设置"), this), {4920, 2280, 3375, 6255},
                      platform::itemName(QStringLiteral("Frame2"), 1));
    QGroupBox* g = Frame2[1];
    // Framed labels with dark red text, each right of its right-aligned caption.
    auto value = [g](QLabel*& l, const char* name, const QString& text, int left, int top, QLabel* cap,
                     int width = 1695) {
        // Each value label is 270 twips high and 1695 wide unless a width is given, and is named
        // after its caption.
        l = place(new QLabel(text, g), {left, top, width, 270}, QLatin1String(name));
        l->setFrameStyle(QFrame::Box | QFrame::Plain);
        l->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0);"));
        platform::nameAfterCaption(l, cap);
    };
    auto row_caption = [g](const QString& text, const QString& name, int left, int top) {
        // Captions are 1335 wide from 120 and right-aligned, so their text ends at 1455, 105 twips
        // left of the value labels at 1560.
        auto* c = place(new QLabel(text, g), {left, top, 1335, 270}, name);
        c->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return c;
    };
    struct Row {
        QLabel** label;
        const char* name;
        int caption_index;
        QString caption;
        QString text;
    };
    // The rows stand in this order from the top; the Label2 numbers 0 to 14 are spread over them,
    // with 4 going to the hidden port-speed caption.
    const Row rows[] = {
        {&Label10, "Label10", 7, QStringLiteral("有无密码："), QStringLiteral("***")},
        {&Label5, "Label5", 3, QStringLiteral("短信密码："), QStringLiteral("**:**:**:**:")},
        {&Label3, "Label3", 8, QStringLiteral("工作形式："), QStringLiteral("* * * *")},
        {&Label4, "Label4", 1, QStringLiteral("传输方式："), QStringLiteral("* * * *")},
        {&Label15, "Label15", 0, QStringLiteral("地址开始位置："), QStringLiteral("**")},
        {&Label16, "Label16", 9, QStringLiteral("地址长度："), QStringLiteral("**")},
        {&Label17, "Label17", 10, QStringLiteral("组内最大数："), QStringLiteral("**")},
        {&Label18, "Label18", 11, QStringLiteral("地址类型："), QStringLiteral("**")},
        {&Label30, "Label30", 14, QStringLiteral("醒后模式："), QStringLiteral("**")},
        {&Label6, "Label6", 2, QStringLiteral("接收方号码："), QStringLiteral("***********")},
        {&Label9, "Label9", 6, QStringLiteral("被动方式地址："), QStringLiteral("**:**:")},
        {&Label19, "Label19", 12, QStringLiteral("模块省电："), QStringLiteral("**")},
        {&Label22, "Label22", 13, QStringLiteral("醒后延时："), QStringLiteral("**")},
        {&Label8, "Label8", 5, QStringLiteral("软件版本："), QStringLiteral("***********")},
    };
    const int pitch = 330;
    int top = 300;
    // Example: 醒后延时, the thirteenth row, stands at 300 + 12 × 330 = 4260, and 软件版本, the last, at
    // 4590.
    for (const Row& r : rows) {
        QLabel* c = row_caption(r.caption, platform::itemName(QStringLiteral("Label2"), r.caption_index), 120, top);
        value(*r.label, r.name, r.text, 1560, top, c);
        if (r.label == &Label22) {
            // The port speed stands on this line at the group's right edge,
            // beyond what the group shows: hidden, so that no cut-off sliver
            // of it shows either.
            QLabel* speed =
                row_caption(QStringLiteral("串口波特率："), platform::itemName(QStringLiteral("Label2"), 4), 3360, top);
            value(Label7, "Label7", QStringLiteral("******"), 4800, top, speed);
            speed->hide();
            Label7->hide();
        }
        top += pitch;
    }
    // After the loop top is 300 + 14 × 330 = 4920: the restart row stands there, its seconds one
    // pitch lower at 5250 and 1200 from the left, both above the buttons at 5640.
    QLabel* restart = row_caption(QStringLiteral("重起时间："), QStringLiteral("Label11"), 120, top);
    value(Label12, "Label12", QStringLiteral("********"), 1560, top, restart);
    value(Label13, "Label13", QString(), 1200, top + pitch, restart, 2055);
    // The seconds label shares the restart caption but gets a name of its own.
    Label13->setAccessibleName(QStringLiteral("重起时间（秒）"));

    Command8 = button(g, "Command8", QStringLiteral("刷新"), {360, 5640, 1095, 375});
    Command10 = button(g, "Command10", QStringLiteral("退出"), {1920, 5640, 1095, 375});
}

// The rate goes to Label7, which is hidden, so only the version shows.
void Tq31eParamWindow::show_version(const QString& rate, const QString& version)
{
    Label7->setText(rate);
    Label8->setText(version);
}

// The bytes and their seconds, on two lines of the restart row.
void Tq31eParamWindow::show_restart_time(const QString& bytes, const QString& seconds)
{
    Label12->setText(bytes);
    Label13->setText(seconds);
}

void Tq31eParamWindow::show_address_rules(const QString& start, const QString& length, const QString& largest,
                                          const QString& type)
{
    Label15->setText(start);
    Label16->setText(length);
    Label17->setText(largest);
    Label18->setText(type);
}

void Tq31eParamWindow::connect_controls()
{
    // activated fires only on the user's pick, not on setCurrentIndex, so the -1 index set while
    // building triggers neither handler.
    connect(Combo1, &QComboBox::activated, this, [this] { on_combo1(); });
    connect(Combo2, &QComboBox::activated, this, [this] { on_combo2(); });
    const std::pair<widgets::Spin*, QLineEdit*> spins[] = {{VS1, Text5}, {VS2, Text6}, {VS3, Text7}};
    // Each spin's new number is copied as text into its box; load does the same once for the
    // starting numbers.
    for (const auto& [spin, text] : spins)
        connect(spin, &widgets::Spin::numberChanged, this, [t = text](int n) { t->setText(QString::number(n)); });

    // 退出 and the stop half of 开始读取/暂停读取 need no port.
    connect(Command10, &QPushButton::clicked, this, [this] { unload(); });
    connect(Command13, &QPushButton::clicked, this, [this] { toggle_range_read(); });
    // The other twelve commands, each a member called on its button's click; unlike the two above,
    // these need the port.
    shell::connect_port_commands(this, {
                                           {Command1, &Tq31eParamWindow::write_password_required},
                                           {Command2, &Tq31eParamWindow::write_sms_password},
                                           {Command3, &Tq31eParamWindow::write_receiver_number},
                                           {Command4, &Tq31eParamWindow::write_passive_address},
                                           {Command5, &Tq31eParamWindow::start_work_mode_write},
                                           {Command6, &Tq31eParamWindow::write_baud_rate},
                                           {Command7, &Tq31eParamWindow::write_restart_time},
                                           {Command8, &Tq31eParamWindow::start_read_back},
                                           {Command9, &Tq31eParamWindow::write_module_type},
                                           {Command11, &Tq31eParamWindow::write_entry},
                                           {Command12, &Tq31eParamWindow::read_single_entry},
                                           {Command14, &Tq31eParamWindow::start_power_saving_write},
                                       });

    // Each of Timer1 to Timer4 drives one stepping job through its tick handler.
    Timer1->onTick = [this] { work_mode_tick(); };
    Timer2->onTick = [this] { read_back_tick(); };
    Timer3->onTick = [this] { power_saving_tick(); };
    Timer4->onTick = [this] { range_read_tick(); };
    // Timer5 fires once: it stops itself, then lowers DTR, one second after load.
    Timer5->onTick = [this] {
        Timer5->setEnabled(false);
        shell::mainWin()->MSComm1.setDTREnable(false);
    };
}

void Tq31eParamWindow::load()
{
    // Receive mode 17 for this form; the short-message terminal uses 18.
    shell::set_receive_mode(17);
    // The boxes show the spins' starting numbers, which numberChanged has not reported.
    Text5->setText(QString::number(VS1->number()));
    Text6->setText(QString::number(VS2->number()));
    Text7->setText(QString::number(VS3->number()));
    shell::show_port_in_use();
    // DTR goes low here and again when Timer5 fires a second later.
    shell::mainWin()->MSComm1.setDTREnable(false);
    // Starts the one-shot Timer5, whose tick connect_controls has already set.
    Timer5->setEnabled(true);
}

void Tq31eParamWindow::on_combo1()
{
    // Rebuilding the list drops the old choice; 透明2 is added only under 主动形式, so under 被动形式 the
    // list has two items.
    Combo2->clear();
    Combo2->setEditText(none_chosen);
    Combo2->addItem(QStringLiteral("格式传输"));
    Combo2->addItem(QStringLiteral("透明1"));
    if (Combo1->currentText() == QStringLiteral("主动形式"))
        Combo2->addItem(QStringLiteral("透明2"));
    // Clearing the index can change the edit text, so 无 is written back after it.
    Combo2->setCurrentIndex(-1);
    Combo2->setEditText(none_chosen);
}

void Tq31eParamWindow::on_combo2()
{
    // The restart-time box follows the choice as well.
    const bool method2 = Combo2->currentText() == QStringLiteral("透明2");
    for (QWidget* w : std::initializer_list<QWidget*>{Combo4, Text5, Text6, Text7, Text4})
        w->setEnabled(method2);
}

// This order is the index into saved_enabled_, so Disable_Command and Enable_Command rely on it
// alike.
std::array<QPushButton*, 14> Tq31eParamWindow::buttons() const
{
    return {Command1, Command2, Command3,  Command4,  Command5,  Command6,  Command7,
            Command8, Command9, Command10, Command11, Command12, Command13, Command14};
}

void Tq31eParamWindow::Disable_Command()
{
    // A second Disable_Command before Enable_Command would save all-false states, so the two calls
    // must pair.
    const auto all = buttons();
    for (size_t i = 0; i < all.size(); ++i)
        saved_enabled_[i] = all[i]->isEnabled();
    for (QPushButton* b : all)
        b->setEnabled(false);
}

void Tq31eParamWindow::Enable_Command()
{
    // Each button gets back the state saved at its index, whatever it was set to in between.
    const auto all = buttons();
    for (size_t i = 0; i < all.size(); ++i)
        all[i]->setEnabled(saved_enabled_[i]);
}

void Tq31eParamWindow::onUnload()
{
    // Without a main window there is no port or status bar to reset.
    if (!shell::mainWin())
        return;
    shell::close_port_if_open();
    // The bare word, without the port panel's caption.
    shell::mainWin()->StatusBar1->setPanel(1, QStringLiteral("未使用"));
}

} // namespace tq31e
