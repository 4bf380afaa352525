/*
 * Checks how the TQ52, TQ53 and TQ54 work-mode dialogs behave when the serial port will not open.
 * Also checks what each TQ53 and TQ54 choice does to the shared state, the port and the test
 * window that follows. Port failures are table-driven: each PortErrorCase pairs an error code and
 * fault kind with the expected box text, where %1 stands for the in-memory line's device name.
 * TQ53 choices are table-driven through a pointer to the chosen radio button. The welcome page
 * test opens both dialogs modally through its labels.
 */
#include "connect_fixture.h"
#include "harness/case_names.h"
#include "legacy_connect/tq53_dialog.h"
#include "shell/welcome_page.h"
#include "tq54/tq54_dialog.h"
#include "platform/geometry.h"
#include <QTest>

using harness::settle;

namespace {

struct PortErrorCase {
    const char* name;
    // In rows holding -1 the expected text differs by kind alone.
    int code;
    platform::FaultKind kind;
    QString text; // %1 the device
};
// Gives each parameter its row name in gtest's output.
void PrintTo(const PortErrorCase& c, std::ostream* os) { *os << c.name; }

const PortErrorCase port_errors[] = {
    {"NoSuchPort", 8002, platform::FaultKind::not_found, QStringLiteral("本机没有这个串口，请选择其它串口重试")},
    {"PortInUse", 8005, platform::FaultKind::other, QStringLiteral("串口已经打开，请关闭其它程序重试")},
    {"NoPermission", -1, platform::FaultKind::no_permission,
     QStringLiteral("没有使用串口设备 %1 的权限，串口无法打开")},
    {"DeviceFailed", -1, platform::FaultKind::device_failed,
     QStringLiteral("串口设备 %1 已被拔出或出现故障，串口无法打开")},
    {"NotFound", -1, platform::FaultKind::not_found, QStringLiteral("找不到串口设备 %1，串口无法打开")},
    {"Other", -1, platform::FaultKind::other, QStringLiteral("串口设备 %1 出错，串口无法打开")},
};

} // namespace

class PortErrors : public ConnectTest, public ::testing::WithParamInterface<PortErrorCase> {
protected:
    // The box for the port that failed to open.
    void expect_port_error_box(platform::Icon icon, int port)
    {
        ASSERT_FALSE(dialogs.boxes().empty());
        const harness::Box& box = dialogs.boxes().back();
        const QString& text = GetParam().text;
        // Only texts holding %1 get the failed port's device name filled in; the others are
        // compared as they stand.
        EXPECT_EQ(box.text, text.contains(QLatin1String("%1")) ? text.arg(harness::MemoryLine::device(port)) : text);
        EXPECT_EQ(box.title, QStringLiteral("端口错误"));
        EXPECT_EQ(box.icon, icon);
        EXPECT_FALSE(line.is_open());
    }
};

TEST_P(PortErrors, Tq52DialogStaysUsableAndWorksWithAnotherPort)
{
    // Only port 3 refuses to open, with the row's code and kind, so COM2 opens normally
    // afterwards.
    line.fail_open(3, GetParam().code, GetParam().kind);
    open_tq52_dialog();
    dialog->Combo1->setCurrentText(QStringLiteral("COM3"));
    confirm();
    expect_port_error_box(platform::Icon::Exclamation, 3);
    EXPECT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_TRUE(tq52_dialog_usable());
    EXPECT_FALSE(main()->Timer2->Enabled());
    // The failed port number stays set on MSComm1, and Timer2 never starts.
    EXPECT_EQ(main()->MSComm1.CommPortNumber(), 3);

    dialog->Combo1->setCurrentText(QStringLiteral("COM2"));
    confirm();
    advance(3000);
    EXPECT_EQ(line.open_port(), 2);
    EXPECT_NE(form("Form8"), nullptr);
}

TEST_P(PortErrors, Tq53AndTq54DialogsStayOpenAndEnabled)
{
    line.fail_open(1, GetParam().code, GetParam().kind);
    auto* tq53 = new legacy_connect::Tq53Dialog;
    tq53->show();
    // Option2 sets the work mode and receive mode before Command1 tries the port, and both values
    // remain after the failure. The TQ53 box uses the Information icon, while the TQ52 and TQ54
    // boxes use Exclamation.
    click(tq53->Option2);
    click(tq53->Command1);
    expect_port_error_box(platform::Icon::Information, 1);
    EXPECT_FALSE(tq53->isUnloaded());
    EXPECT_TRUE(tq53->Command1->isEnabled());
    // What was set before the port failed keeps its value.
    EXPECT_EQ(shell::shared.tq53_work_mode, 1);
    EXPECT_EQ(shell::shared.receive_mode, 2);
    EXPECT_EQ(form("Form2"), nullptr);

    auto* tq54 = new tq54::Tq54Dialog;
    tq54->show();
    click(tq54->Command1);
    expect_port_error_box(platform::Icon::Exclamation, 1);
    EXPECT_FALSE(tq54->isUnloaded());
    EXPECT_EQ(form("Form12"), nullptr);
    EXPECT_EQ(panel(1), QStringLiteral("串口：未使用"));
}

// row_name names each instance after its row.
INSTANTIATE_TEST_SUITE_P(Codes, PortErrors, ::testing::ValuesIn(port_errors), harness::row_name);

TEST_F(ConnectTest, WelcomePageLabelsOpenTheTq53AndTq54DialogsModal)
{
    auto* page = form<shell::WelcomePage>("Form3");
    dialogs.on_modal("Form4", [&](platform::Form* f) {
        auto* d = static_cast<legacy_connect::Tq53Dialog*>(f);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("TQ53工作方式选择"));
        // No option is preselected, and the port frame stays disabled until one is chosen.
        EXPECT_FALSE(d->Option1->isChecked() || d->Option2->isChecked() || d->Option3->isChecked());
        EXPECT_FALSE(d->Frame1->isEnabled());
        EXPECT_EQ(d->Frame1->title(), QStringLiteral("串口设置"));
        click(d->Command2);
    });
    // Label2 opens Form4 and Label4 opens Form13, and modals_shown records them in that order.
    QTest::mouseClick(page->Label2, Qt::LeftButton);
    dialogs.on_modal("Form13", [&](platform::Form* f) {
        auto* d = static_cast<tq54::Tq54Dialog*>(f);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("TQ54工作方式选择"));
        EXPECT_EQ(d->Combo1->currentText(), QStringLiteral("COM1"));
        EXPECT_EQ(d->Combo2->currentText(), QStringLiteral("9600bps"));
        click(d->Command2);
    });
    QTest::mouseClick(page->Label4, Qt::LeftButton);
    settle();
    EXPECT_EQ(dialogs.modals_shown, (std::vector<QString>{"Form4", "Form13"}));
    EXPECT_EQ(form("Form4"), nullptr);
    EXPECT_EQ(form("Form13"), nullptr);
    EXPECT_FALSE(line.is_open());
}

namespace {
struct Tq53Case {
    const char* name;
    QRadioButton* legacy_connect::Tq53Dialog::*option; // nullptr: none chosen
    qint16 work_mode;
    bool opens_port;
    qint16 receive_mode;
    int dtr; // -1 unchanged
};
void PrintTo(const Tq53Case& c, std::ostream* os) { *os << c.name; }
} // namespace

class Tq53DialogChoice : public ConnectTest, public ::testing::WithParamInterface<Tq53Case> {};

TEST_P(Tq53DialogChoice, ChoiceSetsTheTaskAndThePortThenOpensTheTestWindow)
{
    const Tq53Case& c = GetParam();
    // Receive mode 7 and DTR on are preset so that rows leaving them alone can be told apart.
    // ServerTest keeps mode 7 and opens no port, and a dtr of -1 expects the preset true.
    shell::shared.receive_mode = 7;
    main()->MSComm1.setDTREnable(true);
    auto* d = new legacy_connect::Tq53Dialog;
    d->show();
    if (c.option)
        click(d->*c.option);
    // The port frame is enabled only for a chosen option that opens the port. NoChoice leaves it
    // disabled yet still opens the port like ClientTest, with work mode 2 and receive mode 3.
    EXPECT_EQ(d->Frame1->isEnabled(), c.opens_port && c.option);
    d->Combo2->setCurrentText(QStringLiteral("19200bps"));
    click(d->Command1); // unloads and deletes the dialog
    EXPECT_EQ(form("Form4"), nullptr);
    EXPECT_EQ(shell::shared.tq53_work_mode, c.work_mode);
    EXPECT_EQ(line.is_open(), c.opens_port);
    EXPECT_EQ(shell::shared.receive_mode, c.receive_mode);
    if (c.opens_port) {
        // The 19200bps typed into Combo2 becomes the line's rate.
        EXPECT_EQ(line.baud(), 19200);
        EXPECT_EQ(line.dtr(), c.dtr == -1 ? true : c.dtr == 1);
    }
    auto* w = form("Form2");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("TQ53 测试软件"));
    // Form2's frame takes this size in twips and sits at the window's origin.
    EXPECT_EQ(w->frameWidget()->size(), QSize(platform::twips(11500), platform::twips(8280)));
    EXPECT_EQ(w->frameWidget()->pos(), QPoint(0, 0));
    EXPECT_TRUE(dialogs.boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Choices, Tq53DialogChoice,
    ::testing::Values(Tq53Case{"ServerTest", &legacy_connect::Tq53Dialog::Option1, 0, false, 7, -1},
                      Tq53Case{"ClientSettings", &legacy_connect::Tq53Dialog::Option2, 1, true, 2, 1},
                      Tq53Case{"ClientTest", &legacy_connect::Tq53Dialog::Option3, 2, true, 3, 0},
                      Tq53Case{"NoChoice", nullptr, 2, true, 3, -1}),
    harness::row_name);

TEST_F(ConnectTest, Tq54DialogShowsThePortAsTypedAndOpensTheTestWindow)
{
    struct Row {
        QString port, rate;
        int port_number;
        int baud;
        QString panel;
    };
    // A text that is not in the lists leaves the port number or rate as it was.
    const Row rows[] = {
        {QStringLiteral("COM3"), QStringLiteral("19200bps"), 3, 19200, QStringLiteral("串口：COM3,19200bps")},
        {QStringLiteral("com5"), QStringLiteral("4800"), 3, 19200, QStringLiteral("串口：com5,4800")}};
    // The second row types text that matches neither list. The port number 3 and rate 19200 set by
    // the first row stay, while the panel shows the text exactly as typed.
    for (const Row& r : rows) {
        auto* d = new tq54::Tq54Dialog;
        d->show();
        d->Combo1->setCurrentText(r.port);
        d->Combo2->setCurrentText(r.rate);
        // DTR is turned off before each Command1, so the check below proves the dialog turns it
        // on; Command1 also sets receive_mode to 13.
        main()->MSComm1.setDTREnable(false);
        click(d->Command1); // unloads and deletes the dialog
        EXPECT_EQ(form("Form13"), nullptr);
        EXPECT_EQ(line.open_port(), r.port_number);
        EXPECT_EQ(line.baud(), r.baud);
        EXPECT_TRUE(line.dtr());
        EXPECT_EQ(panel(1), r.panel);
        EXPECT_EQ(shell::shared.receive_mode, 13);
        auto* w = form("Form12");
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle(), QStringLiteral("TQ54测试"));
        EXPECT_EQ(w->frameWidget()->size(), QSize(platform::twips(11280), platform::twips(8280)));
        // Closing the test window closes the port.
        w->unload();
        settle();
        EXPECT_FALSE(line.is_open());
    }
}
