/*
 * Checks where the TQ52 dialog's handshake leads: Form8 in the receive mode matching the module's
 * work mode and transmission, Form1 for the settings tasks, or the dialog handed back when the
 * module is off the network or Cancel is pressed. Each test first sets the simulated module's
 * fields. It then calls confirm(), which opens the dialog if none is open, picks the task and
 * clicks 确认. advance() then moves simulated time so the timed queries and replies run. Checks read
 * the frames written since the click, the shared state, the boxes shown and the main window's
 * timers.
 */
#include "connect_fixture.h"
#include "harness/case_names.h"
#include "shell/welcome_page.h"
#include "shell/windows.h"
#include "platform/geometry.h"
#include <QTest>

using harness::settle;
using platform::Answer;

namespace {

// One communication-mode road: the work mode, transmission and version the module reports; the
// mode queries expected after the status query, in order; and the receive mode, caption and length
// form Form8 should end with.
struct CommCase {
    const char* name;
    quint8 work_mode;
    quint8 transmission;
    QByteArray version;
    std::vector<QByteArray> queries;
    qint16 receive_mode;
    QString caption;
    bool short_frames;
};
void PrintTo(const CommCase& c, std::ostream* os) { *os << c.name; }

} // namespace

class RoadToCommWindow : public ConnectTest, public ::testing::WithParamInterface<CommCase> {};

TEST_P(RoadToCommWindow, QueriesModesAndOpensForm8InItsMode)
{
    const CommCase& c = GetParam();
    module->work_mode = c.work_mode;
    module->transmission = c.transmission;
    module->version = c.version;
    // Starts from the opposite length form, so the final check proves the handshake set it rather
    // than finding it already set.
    shell::shared.short_length_frames = !c.short_frames;
    const qint64 t = confirm();
    EXPECT_EQ(dialogs.boxes().at(0).text,
              QStringLiteral("请确认您的模块信号指示灯已经不在闪烁，否则模块和计算机通信不正常。"));
    EXPECT_EQ(dialogs.boxes().at(0).title, QStringLiteral("注意：系统提示！！！"));
    // While the handshake runs, the dialog's buttons and frame are disabled and the receive mode
    // is 9.
    EXPECT_FALSE(tq52_dialog_usable());
    EXPECT_EQ(shell::shared.receive_mode, 9);
    advance(5000);

    // The status query 100 ms after the notice, then one mode query every 500 ms.
    std::vector<QByteArray> expected{"D7 FE"};
    expected.insert(expected.end(), c.queries.begin(), c.queries.end());
    EXPECT_EQ(frames_since(t), expected);
    EXPECT_EQ(time_of("D7 FE"), t + 100);
    // The first mode query goes 500 ms after the status reply arrives, and each later query 500 ms
    // after the one before. With the click at t and reply delay d: D7 FE at t+100, D7 F8 03 at
    // t+600+d, D7 F9 03 at t+1100+d.
    qint64 previous = time_of("D7 FE") + module->reply_delay_ms;
    for (const QByteArray& q : c.queries) {
        EXPECT_EQ(time_of(q), previous + 500) << q.toStdString();
        previous = time_of(q);
    }

    // The helper's ASSERT only leaves the helper. This stops the test too when Form8 is missing.
    ASSERT_NO_FATAL_FAILURE(expect_comm_window_opened(c.caption, c.receive_mode));
    EXPECT_EQ(shell::shared.short_length_frames, c.short_frames);
    const harness::Box& box = dialogs.boxes().back();
    EXPECT_EQ(box.text, works);
    EXPECT_EQ(box.title, QStringLiteral("系统提示"));
    EXPECT_EQ(box.icon, platform::Icon::Information);
    EXPECT_FALSE(main()->Timer6->Enabled());
    EXPECT_FALSE(main()->Timer4->Enabled());
}

// The cases pair each version string with the length form expected after it. Receive modes are 4
// for passive, 5 for format and 6 for transparent. The passive case's transmission of 1 is never
// asked.
INSTANTIATE_TEST_SUITE_P(Modes, RoadToCommWindow,
                         ::testing::Values(
                             // A passive module is not asked its transmission.
                             CommCase{"PassiveShortLengths",
                                      0,
                                      1,
                                      "TQ52-V1H001",
                                      {"D7 F8 03", "D7 EC"},
                                      4,
                                      QStringLiteral("TQ52-被动方式通信"),
                                      true},
                             CommCase{"FormatLongLengths",
                                      1,
                                      1,
                                      "TQ52-V1I001",
                                      {"D7 F8 03", "D7 F9 03", "D7 EC"},
                                      5,
                                      QStringLiteral("TQ52-主动/格式传输"),
                                      false},
                             CommCase{"TransparentShortLengths",
                                      1,
                                      0,
                                      "TQ52-V1H001",
                                      {"D7 F8 03", "D7 F9 03", "D7 EC"},
                                      6,
                                      QStringLiteral("TQ52-主动/透明传输"),
                                      true},
                             CommCase{"TransparentLongLengths",
                                      1,
                                      0,
                                      "TQ52-V1z001",
                                      {"D7 F8 03", "D7 F9 03", "D7 EC"},
                                      6,
                                      QStringLiteral("TQ52-主动/透明传输"),
                                      false}),
                         harness::row_name);

// The click on the welcome page's label runs the dialog's modal show. The callback runs inside it:
// it checks the dialog's defaults (communication task, COM1, 9600bps among 8 rates) and confirms.
// mouseClick returns only once the show has ended.
TEST_F(ConnectTest, WelcomePageOpensTheTq52DialogModalAndTheHandshakeEndsIt)
{
    dialogs.on_modal("Form5", [&](platform::Form* f) {
        dialog = static_cast<legacy_connect::Tq52Dialog*>(f);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("TQ52工作方式选择"));
        EXPECT_TRUE(dialog->Option2->isChecked());
        EXPECT_EQ(dialog->Combo1->currentText(), QStringLiteral("COM1"));
        EXPECT_EQ(dialog->Combo2->currentText(), QStringLiteral("9600bps"));
        EXPECT_EQ(dialog->Combo2->count(), 8);
        confirm();
    });
    QTest::mouseClick(form<shell::WelcomePage>("Form3")->Label1, Qt::LeftButton);
    // The modal show returned once the handshake had opened the window.
    EXPECT_NE(form("Form8"), nullptr);
    EXPECT_EQ(form("Form5"), nullptr);
    EXPECT_EQ(shell::shared.receive_mode, 5);
}

namespace {
// One settings road: the task option, the status and mode the module reports, and Form1's expected
// caption.
struct SettingsCase {
    const char* name;
    QRadioButton* legacy_connect::Tq52Dialog::*task;
    quint8 status;
    quint8 mode;
    QString caption;
};
void PrintTo(const SettingsCase& c, std::ostream* os) { *os << c.name; }
} // namespace

class RoadToSettingsWindow : public ConnectTest, public ::testing::WithParamInterface<SettingsCase> {};

TEST_P(RoadToSettingsWindow, OpensForm1InReceiveMode1)
{
    const SettingsCase& c = GetParam();
    module->status = c.status;
    module->mode = c.mode;
    const qint64 t = confirm(c.task);
    advance(3000);
    // Settings tasks send only the status query; no mode query or version read follows.
    EXPECT_EQ(frames_since(t), std::vector<QByteArray>{"D7 FE"});
    auto* w = form("Form1");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), c.caption);
    EXPECT_EQ(w->frameWidget()->size(), QSize(platform::twips(11820), platform::twips(8280)));
    EXPECT_EQ(shell::shared.receive_mode, 1);
    // Unlike the communication road, DTR stays high here, and the watchdog timers are all stopped.
    EXPECT_TRUE(line.dtr());
    EXPECT_TRUE(line.is_open());
    EXPECT_EQ(dialog, nullptr);
    EXPECT_EQ(dialogs.boxes().back().text, works);
    EXPECT_FALSE(main()->Timer2->Enabled());
    EXPECT_FALSE(main()->Timer4->Enabled());
    EXPECT_FALSE(main()->Timer5->Enabled());
}

// Other parameters open Form1 for any reported status and mode, even 0 and 0. Identity address is
// shown only with status 1 and mode 0.
INSTANTIATE_TEST_SUITE_P(Tasks, RoadToSettingsWindow,
                         ::testing::Values(
                             // Other parameters: whatever the module reports.
                             SettingsCase{"OtherParameters", &legacy_connect::Tq52Dialog::Option3, 1, 1,
                                          QStringLiteral("TQ52--其它参数设置")},
                             SettingsCase{"OtherParametersOffTheNetwork", &legacy_connect::Tq52Dialog::Option3, 0, 0,
                                          QStringLiteral("TQ52--其它参数设置")},
                             // Identity address: a module in setting mode on the network.
                             SettingsCase{"IdentityAddress", &legacy_connect::Tq52Dialog::Option1, 1, 0,
                                          QStringLiteral("TQ52--身份地址设置")}),
                         harness::row_name);

// The module stays silent, so the notice is answered OK and the later question No. The flags are
// read right after the click, before time moves.
TEST_F(ConnectTest, TaskFlagsFollowTheChosenOption)
{
    struct Row {
        QRadioButton* legacy_connect::Tq52Dialog::*task;
        bool setting, address, other;
    };
    for (const Row& r : {Row{&legacy_connect::Tq52Dialog::Option2, false, false, false},
                         Row{&legacy_connect::Tq52Dialog::Option1, true, true, false},
                         Row{&legacy_connect::Tq52Dialog::Option3, true, false, true}}) {
        module->answering = false;
        open_tq52_dialog();
        dialogs.answer_next(Answer::Ok);
        dialogs.answer_next(Answer::No);
        confirm(r.task);
        EXPECT_EQ(shell::shared.want_setting_mode, r.setting);
        EXPECT_EQ(shell::shared.want_address_setup, r.address);
        EXPECT_EQ(shell::shared.want_other_params, r.other);
        // Past the handshake's timeouts. The dialog is then unloaded so the next row opens a fresh
        // one.
        advance(1200);
        dialog->unload();
        settle();
    }
}

// Each task is paired with the mode that fits it, so status 2 alone decides the outcome. The baud
// box must still read 9600bps, and Cancel ends each row.
TEST_F(ConnectTest, ModuleNotOnTheNetworkClosesThePortAndGivesTheDialogBack)
{
    struct Row {
        QRadioButton* legacy_connect::Tq52Dialog::*task;
        quint8 mode;
    };
    for (const Row& r : {Row{&legacy_connect::Tq52Dialog::Option2, 1}, Row{&legacy_connect::Tq52Dialog::Option1, 0}}) {
        module->status = 2;
        module->mode = r.mode;
        open_tq52_dialog();
        confirm(r.task);
        advance(2000);
        EXPECT_FALSE(line.is_open());
        EXPECT_TRUE(tq52_dialog_usable());
        EXPECT_EQ(dialog->Combo2->currentText(), QStringLiteral("9600bps"));
        const harness::Box& box = dialogs.boxes().back();
        EXPECT_EQ(box.text, QStringLiteral("您的模块已经加电，但是还没有与网络连接"));
        EXPECT_EQ(box.icon, platform::Icon::Information);
        EXPECT_EQ(box.title, QStringLiteral("系统提示"));
        EXPECT_EQ(form("Form1"), nullptr);
        EXPECT_EQ(form("Form8"), nullptr);
        click(dialog->Command1[1]);
    }
}

TEST_F(ConnectTest, CancelClosesThePortAndUnloadsTheDialog)
{
    open_tq52_dialog();
    module->status = 2;
    confirm();
    advance(1000);
    // The handshake ended with the port closed; open it again to see Cancel close it.
    ASSERT_TRUE(tq52_dialog_usable());
    // Status 2 leaves the port closed with the dialog usable. Opening the port by hand shows that
    // Cancel alone closes it.
    main()->MSComm1.setPortOpen(true);
    click(dialog->Command1[1]);
    EXPECT_FALSE(line.is_open());
    EXPECT_EQ(dialog, nullptr);
}
