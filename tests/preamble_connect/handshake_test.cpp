/*
 * Tests the Form14 mode dialog's connect handshake against a simulated module on a scripted serial
 * line. Each test plugs a module, scripts answers to message boxes, opens the dialog through
 * with_dialog, and drives it by clicks and simulated time (advance). It then checks the timed
 * writes, the answers stored in shell::shared, and which options and buttons are enabled.
 * connect_and_finish runs the whole handshake, so the later cases can start from a dialog that has
 * already connected.
 */
#include "preamble_fixture.h"
#include "harness/case_names.h"
#include "platform/geometry.h"
#include "shell/status.h"

using platform::Answer;
using W = std::vector<std::pair<qint64, std::string>>;

TEST_F(PreambleTest, DialogOpensFromTheWelcomePageInItsFreshState)
{
    with_dialog([&](PreambleModeDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("TQ52工作方式选择"));
        // The expected size is given in twips and converted by platform::twips, so it follows the
        // same conversion the form uses.
        EXPECT_EQ(d.size(), QSize(platform::twips(3255), platform::twips(4185)));
        const QStringList captions{QStringLiteral("TQ52身份地址设置"), QStringLiteral("TQ52通信方式"),
                                   QStringLiteral("TQ52其他参数设置"), QStringLiteral("TQ31参数设置"),
                                   QStringLiteral("TQ31通信测试")};
        // Before connecting, all five tasks are disabled and unchecked, and only 连接 and 取消 are
        // usable.
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(d.options()[size_t(i)]->text(), captions[i]);
            EXPECT_FALSE(d.options()[size_t(i)]->isEnabled());
            EXPECT_FALSE(d.options()[size_t(i)]->isChecked());
        }
        EXPECT_EQ(d.Command1[0]->text(), QStringLiteral("连接"));
        EXPECT_EQ(d.Command1[1]->text(), QStringLiteral("取消"));
        EXPECT_EQ(d.Command1[2]->text(), QStringLiteral("进入"));
        EXPECT_TRUE(d.Command1[0]->isEnabled());
        EXPECT_TRUE(d.Command1[1]->isEnabled());
        EXPECT_FALSE(d.Command1[2]->isEnabled());
        EXPECT_EQ(d.Combo1->currentText(), QStringLiteral("COM1"));
        // The lists hold eight ports and nine rates, with 115200bps as the last rate.
        EXPECT_EQ(d.Combo1->count(), 8);
        EXPECT_EQ(d.Combo2->currentText(), QStringLiteral("9600bps"));
        EXPECT_EQ(d.Combo2->count(), 9);
        EXPECT_EQ(d.Combo2->itemText(8), QStringLiteral("115200bps"));
        EXPECT_EQ(d.PBar->maximum(), 5);
    });
    EXPECT_EQ(dialogs.modals_shown, std::vector<QString>{QStringLiteral("Form14")});
}

// The main road: notice, status query, status answer, five mode queries one
// second apart, and the options offered from the answers.
TEST_F(PreambleTest, ConnectQueriesTheModuleAndOffersItsTasks)
{
    auto& module = line.plug<modsim::Tq52e>();
    module.work_mode = 0;
    module.transmission = 1;
    module.gprs_option = 1; // read after the twelve bytes of the version answer
    with_dialog([&](PreambleModeDialog& d) {
        // t0 is taken before the click, so the first write at 100 is 100 ms after 连接.
        const qint64 t0 = now();
        click(d.Command1[0]);
        const harness::Box& notice = last_box();
        EXPECT_EQ(notice.text, QStringLiteral("请确认您的模块信号指示灯已经不在闪烁，否则模块和计算机通信不正常。"));
        EXPECT_EQ(notice.title, QStringLiteral("注意：系统提示！！！"));
        EXPECT_EQ(notice.icon, platform::Icon::Information);
        // The port is opened with DTR low and receive mode 14 set before any query goes out, and
        // the port and rate boxes lock.
        EXPECT_TRUE(line.is_open());
        EXPECT_FALSE(line.dtr());
        EXPECT_EQ(shell::shared.receive_mode, 14);
        EXPECT_FALSE(d.Command1[0]->isEnabled());
        EXPECT_FALSE(d.Combo1->isEnabled());
        EXPECT_FALSE(d.Combo2->isEnabled());

        // At 4215 ms, 5 ms after the last query, the bar reads 4. A second later it reads 0 and
        // Timer11 has stopped, which ends the mode queries.
        advance(4215);
        EXPECT_EQ(d.PBar->value(), 4);
        EXPECT_FALSE(d.Command1[2]->isEnabled()); // until the D1 answer
        advance(1000);
        EXPECT_EQ(d.PBar->value(), 0);
        EXPECT_FALSE(main()->Timer11->Enabled());

        // Traced schedule: FE at 100, F8 at 210, then F9, EC, D6 and D1 each 1000 ms after the one
        // before, from 1210 to 4210.
        const W expected{{100, "SYNC FE 03"},  {210, "SYNC F8 03"},  {1210, "SYNC F9 03"},
                         {2210, "SYNC EC 03"}, {3210, "SYNC D6 03"}, {4210, "SYNC D1 03"}};
        EXPECT_EQ(writes_since(t0), expected);
        // Each answer lands in its own slot of shell::shared; the version answer's gprs_option
        // shows up as gprs_option_flag[0].
        EXPECT_EQ(shell::shared.module_net_mode[0], 1);
        EXPECT_EQ(shell::shared.module_status[1], 1);
        EXPECT_EQ(shell::shared.module_status[2], 0x80);
        EXPECT_EQ(shell::shared.module_work_mode[0], 0);
        EXPECT_EQ(shell::shared.module_transmission[0], 1);
        EXPECT_EQ(shell::shared.gprs_option_flag[0], 1);
        EXPECT_EQ(shell::shared.baud_step, 1);

        // A logged-on module with the default link mode gets task 2 checked and want_comm_mode
        // set. All five tasks open, 连接 stays off, and DTR goes back high with RThreshold 1.
        EXPECT_TRUE(d.Option2->isChecked());
        for (auto* o : d.options())
            EXPECT_TRUE(o->isEnabled());
        EXPECT_TRUE(shell::shared.want_comm_mode);
        EXPECT_FALSE(shell::shared.want_address_setup);
        EXPECT_FALSE(d.Command1[0]->isEnabled());
        EXPECT_FALSE(d.Label1->isEnabled());
        EXPECT_FALSE(d.Combo1->isEnabled());
        EXPECT_TRUE(d.Command1[1]->isEnabled());
        EXPECT_TRUE(d.Command1[2]->isEnabled());
        EXPECT_TRUE(line.dtr());
        EXPECT_EQ(main()->MSComm1.RThreshold(), 1);
    });
}

TEST_F(PreambleTest, LaterHandshakesOfTheRunStartTheQueriesAfterOneSecond)
{
    line.plug<modsim::Tq52e>();
    // The first handshake of the run, in a separate dialog, so that the second one counts as a
    // later handshake.
    with_dialog([&](PreambleModeDialog& d) { connect_and_finish(d); });
    with_dialog([&](PreambleModeDialog& d) {
        const qint64 t0 = now();
        connect_and_finish(d);
        const W w = writes_since(t0);
        ASSERT_GE(w.size(), 2u);
        EXPECT_EQ(w[0], std::make_pair(qint64(100), std::string("SYNC FE 03")));
        // In a later run F8 comes 1010 ms after FE, where the first run waits only 110 ms (100 to
        // 210).
        EXPECT_EQ(w[1], std::make_pair(qint64(1110), std::string("SYNC F8 03")));
        EXPECT_TRUE(d.Option2->isChecked());
    });
}

// One row per module answer: the status fields plugged into the module, the task expected to be
// selected, the expected enabled state of each option, and whether 连接 and the rate box come back.
struct Offer {
    const char* name;
    quint8 net_mode, logged_on, link_mode, gprs_option;
    int selected;
    bool enabled[5];
    bool connect_enabled;
};
// Gives gtest the row's name when it prints a parameter.
void PrintTo(const Offer& r, std::ostream* os) { *os << r.name; }

class OfferedTasks : public PreambleTest, public ::testing::WithParamInterface<Offer> {};

TEST_P(OfferedTasks, FitTheModule)
{
    const Offer& o = GetParam();
    plug_module(o.net_mode, o.logged_on, o.link_mode, o.gprs_option);
    with_dialog([&](PreambleModeDialog& d) {
        connect_and_finish(d);
        EXPECT_EQ(d.selected_task(), o.selected);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(d.options()[size_t(i)]->isEnabled(), o.enabled[i]) << "Option" << i + 1;
        EXPECT_EQ(d.Command1[0]->isEnabled(), o.connect_enabled);
        EXPECT_EQ(d.Combo2->isEnabled(), o.connect_enabled);
        EXPECT_TRUE(d.Command1[2]->isEnabled());
        // want_sms_params is set only when task 4 is the selected one.
        EXPECT_EQ(shell::shared.want_sms_params, o.selected == 4);
    });
    // Every scripted box answer was used up by the end.
    EXPECT_EQ(dialogs.pending_scripts(), 0u);
}

// Per the rows, link mode 0x00 selects task 1, and 0x80 or 0x40 selects task 2. Not logged on
// selects task 3, disables tasks 1 and 2, and re-enables 连接. Net mode 2 selects task 4 and
// disables tasks 1 to 3 unless gprs_option is 1.
INSTANTIATE_TEST_SUITE_P(
    Module, OfferedTasks,
    ::testing::Values(Offer{"GprsCommunication", 1, 1, 0x80, 0, 2, {true, true, true, true, true}, false},
                      Offer{"GprsSetting", 1, 1, 0x00, 0, 1, {true, true, true, true, true}, false},
                      Offer{"GprsOtherModeByte", 1, 1, 0x40, 0, 2, {true, true, true, true, true}, false},
                      Offer{"GprsNotLoggedOn", 1, 0, 0x80, 0, 3, {false, false, true, true, true}, true},
                      Offer{"Sms", 2, 1, 0x80, 0, 4, {false, false, false, true, true}, false},
                      Offer{"SmsWithGprsOption", 2, 1, 0x80, 1, 4, {true, true, true, true, true}, false}),
    harness::row_name);

class NotLoggedOnQuestion : public PreambleTest, public ::testing::WithParamInterface<Answer> {};

TEST_P(NotLoggedOnQuestion, OkAsksForIdentityAddressSettingWhileDtrIsLow)
{
    auto& module = line.plug<modsim::Tq52e>();
    module.logged_on = 0;
    bool dtr_during_question = true;
    // The first answer closes the notice box that 连接 shows, so the second script meets the
    // not-logged-on question.
    dialogs.answer_next(Answer::Ok); // the notice
    dialogs.answer_next([&](const harness::Box& b) {
        EXPECT_EQ(b.text,
                  QStringLiteral(
                      "您的模块还没有登陆到GPRS网络，请查看模块的WEB红灯亮了以后单击“连接”。您也可以进入身份地址设置。"
                      "单击“确定”进入身份地址设置，单击“取消”关闭对话框"));
        EXPECT_EQ(b.title, QStringLiteral("重要提示"));
        EXPECT_EQ(b.buttons, platform::Buttons::OkCancel);
        EXPECT_EQ(b.icon, platform::Icon::None);
        // DTR is recorded while the question is open; the test expects it to be low then.
        dtr_during_question = line.dtr();
        return GetParam();
    });
    with_dialog([&](PreambleModeDialog& d) {
        const qint64 t0 = now();
        connect_and_finish(d);
        const W w = writes_since(t0);
        ASSERT_FALSE(w.empty());
        // OK sends DA 01 01 at 4220, 10 ms after the D1 query. Cancel leaves the D1 query as the
        // last write. Either way task 3 ends up checked.
        if (GetParam() == Answer::Ok)
            EXPECT_EQ(w.back(), std::make_pair(qint64(4220), std::string("SYNC DA 01 01")));
        else
            EXPECT_EQ(w.back().second, "SYNC D1 03");
        EXPECT_FALSE(dtr_during_question);
        EXPECT_TRUE(line.dtr());
        EXPECT_TRUE(d.Option3->isChecked());
        EXPECT_TRUE(shell::shared.want_other_params);
        EXPECT_EQ(shell::shared.receive_mode, 14);
    });
    EXPECT_EQ(dialogs.pending_scripts(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Answer, NotLoggedOnQuestion, ::testing::Values(Answer::Ok, Answer::Cancel),
                         ::testing::PrintToStringParamName());

// A typed port or rate outside the lists keeps what was set before.
TEST_F(PreambleTest, ConnectTakesPortAndRateFromTheBoxes)
{
    line.plug<modsim::Tq52e>();
    with_dialog([&](PreambleModeDialog& d) {
        // The edit texts are read when 连接 is clicked, and COM3 and 115200bps become port 3 and the
        // settings string.
        d.Combo1->setEditText(QStringLiteral("COM3"));
        d.Combo2->setEditText(QStringLiteral("115200bps"));
        click(d.Command1[0]);
        EXPECT_EQ(line.open_port(), 3);
        EXPECT_EQ(line.baud(), 115200);
        EXPECT_EQ(main()->MSComm1.Settings(), QStringLiteral("115200,n,8,1"));
    });
    with_dialog([&](PreambleModeDialog& d) {
        // COM9 and 300bps are not in the lists, so port 3 and 115200 from the first dialog stay in
        // use.
        d.Combo1->setEditText(QStringLiteral("COM9"));
        d.Combo2->setEditText(QStringLiteral("300bps"));
        click(d.Command1[0]);
        EXPECT_EQ(line.open_port(), 3);
        EXPECT_EQ(line.baud(), 115200);
    });
}

TEST_F(PreambleTest, PortErrorsLeaveTheDialogAsItWas)
{
    // fail_open makes opening port 2 or port 3 fail with the given code, and each code brings its
    // own box text.
    line.fail_open(2, 8002);
    line.fail_open(3, 8005);
    with_dialog([&](PreambleModeDialog& d) {
        const std::pair<const char*, QString> cases[] = {
            {"COM2", QStringLiteral("本机没有这个串口，请选择其它串口重试")},
            {"COM3", QStringLiteral("串口已经打开，请关闭其它程序重试")},
        };
        // Both failures run in one dialog, which works only because each failure leaves 连接 and the
        // port box usable.
        for (const auto& [port, text] : cases) {
            d.Combo1->setEditText(QLatin1String(port));
            click(d.Command1[0]);
            EXPECT_EQ(last_box().text, text);
            EXPECT_EQ(last_box().title, QStringLiteral("端口错误"));
            EXPECT_EQ(last_box().icon, platform::Icon::Exclamation);
            EXPECT_FALSE(line.is_open());
            EXPECT_TRUE(d.Command1[0]->isEnabled());
            EXPECT_TRUE(d.Combo1->isEnabled());
            EXPECT_FALSE(main()->Timer8->Enabled());
        }
        // A failed open writes nothing at all.
        EXPECT_TRUE(line.writes().empty());
    });
}

// With Option3 or Option4 chosen, DTR goes low before the notice; otherwise
// after it. Either way the status query follows 100 ms after the OK.
TEST_F(PreambleTest, DtrFallsBeforeTheNoticeOnlyForOtherParametersOrSmsParameters)
{
    auto& module = line.plug<modsim::Tq52e>();
    module.logged_on = 0;
    std::vector<bool> dtr_at_notice;
    auto notice = [&](const harness::Box&) {
        dtr_at_notice.push_back(line.dtr());
        return Answer::Ok;
    };
    // The scripted answers are used in order: the first notice, Cancel on the not-logged-on
    // question, then the second notice.
    dialogs.answer_next(notice);
    dialogs.answer_next(Answer::Cancel); // not logged on: Option3 chosen
    dialogs.answer_next(notice);
    with_dialog([&](PreambleModeDialog& d) {
        connect_and_finish(d);
        ASSERT_TRUE(d.Option3->isChecked());
        const qint64 t0 = now();
        click(d.Command1[0]);
        advance(100);
        // The second 连接 sends FE 100 ms after the click, the same delay as the first connect.
        EXPECT_EQ(writes_since(t0), (W{{100, "SYNC FE 03"}}));
    });
    // At the first notice no task was chosen, so DTR was still high. By the second, Option3 is
    // checked, so DTR was already low.
    EXPECT_EQ(dtr_at_notice, (std::vector<bool>{true, false}));
}

TEST_F(PreambleTest, CancelClosesThePortAndTheDialog)
{
    line.plug<modsim::Tq52e>();
    with_dialog([&](PreambleModeDialog& d) {
        // What an earlier window that gave the port back left in panel 1.
        shell::show_port_text(QStringLiteral("COM3,9600bps"));
        connect_and_finish(d);
        click(d.Command1[1]);
        EXPECT_FALSE(line.is_open());
        EXPECT_TRUE(d.isUnloaded());
        EXPECT_EQ(panel(1), QStringLiteral("串口：未使用"));
    });
    with_dialog([&](PreambleModeDialog& d) {
        // 取消 before any connect also unloads the dialog.
        click(d.Command1[1]);
        EXPECT_TRUE(d.isUnloaded());
    });
    // After both cancels, Form14 is no longer loaded.
    EXPECT_EQ(form("Form14"), nullptr);
}
