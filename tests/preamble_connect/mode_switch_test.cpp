#include "preamble_fixture.h"
#include "harness/case_names.h"
#include "harness/contrast.h"
#include "shell/windows.h"
#include "preamble_connect/restart_window.h"
#include "platform/geometry.h"
#include "platform/timer.h"
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QProgressBar>
#include <QTest>

using platform::Answer;

namespace {
const char* const gprs_notice = "您设置了GPRS模式，模块已经重新启动，需要等待一点时间";
const char* const sms_notice = "您设置了SMS模式，模块已经重新启动，需要等待一点时间";
const char* const id_notice = "您设置了TQ52模块设置身份地址模式，模块已经重新启动，需要等待一点时间";
const char* const comm_notice = "您设置了TQ52模块通信模式，模块已经重新启动，需要等待一点时间";

void expect_connect_state(const preamble_connect::PreambleModeDialog& d)
{
    for (auto* o : d.options())
        EXPECT_FALSE(o->isEnabled());
    for (QWidget* c :
         std::initializer_list<QWidget*>{d.Label1, d.Label2, d.Combo1, d.Combo2, d.Command1[0], d.Command1[1]})
        EXPECT_TRUE(c->isEnabled());
    EXPECT_FALSE(d.Command1[2]->isEnabled());
}
} // namespace

struct SwitchRow {
    const char* name;
    quint8 net_mode, link_mode, gprs_option;
    int preselected, released;
    Qt::MouseButton button;
    const char* frame; // empty: nothing is sent
    const char* notice;
};
void PrintTo(const SwitchRow& r, std::ostream* os) { *os << r.name; }

class ModeSwitch : public PreambleTest, public ::testing::WithParamInterface<SwitchRow> {};

// A mouse release over an option sends the switch its row asks for, then the
// restart window closes the port, counts, and gives the dialog back.
TEST_P(ModeSwitch, SendsTheSwitchTheTaskNeeds)
{
    const SwitchRow& r = GetParam();
    auto& module = plug_module(r.net_mode, 1, r.link_mode, r.gprs_option);
    bool restart_window_seen = false;
    dialogs.on_modal(QStringLiteral("Form19"), [&](platform::Form* f) {
        restart_window_seen = true;
        auto* w = qobject_cast<preamble_connect::RestartWindow*>(f);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->Label1->text(), QString::fromUtf8(r.notice));
        // The whole notice shows; the bar counts without a percentage.
        EXPECT_LE(QFontMetrics(w->Label1->font()).boundingRect(w->Label1->text()).width(),
                  w->Label1->contentsRect().width());
        EXPECT_FALSE(w->ProgressBar1->isTextVisible());
        EXPECT_FALSE(dialog->Command1[2]->isEnabled());
    });
    with_dialog([&](PreambleModeDialog& d) {
        connect_and_finish(d);
        ASSERT_EQ(d.selected_task(), r.preselected);
        const qint64 t0 = now();
        QTest::mouseClick(d.options()[size_t(r.released - 1)], r.button);
        harness::settle();
        const auto w = writes_since(t0);
        if (*r.frame == 0) {
            EXPECT_TRUE(w.empty());
            EXPECT_FALSE(restart_window_seen);
            EXPECT_EQ(shell::shared.receive_mode, 14);
            EXPECT_TRUE(d.Command1[2]->isEnabled());
        } else {
            ASSERT_EQ(w.size(), 1u);
            EXPECT_EQ(w[0], std::make_pair(qint64(0), hex(sync(r.frame))));
            EXPECT_TRUE(restart_window_seen);
            EXPECT_EQ(module.heard_frames().back(), sync(r.frame));
            EXPECT_EQ(now() - t0, 51000);
            EXPECT_FALSE(line.is_open());
            expect_connect_state(d);
        }
        const int selected = r.button == Qt::LeftButton ? r.released : r.preselected;
        EXPECT_EQ(d.selected_task(), selected);
        EXPECT_EQ(shell::shared.want_address_setup, selected == 1);
        EXPECT_EQ(shell::shared.want_other_params, selected == 3);
        EXPECT_EQ(shell::shared.want_sms_params, selected == 4);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ModeSwitch,
    ::testing::Values(
        SwitchRow{"IdentityOnCommunicationModule", 1, 0x80, 0, 2, 1, Qt::LeftButton, "DA0101", id_notice},
        SwitchRow{"CommunicationAgain", 1, 0x80, 0, 2, 2, Qt::LeftButton, "", nullptr},
        SwitchRow{"OtherParameters", 1, 0x80, 0, 2, 3, Qt::LeftButton, "", nullptr},
        SwitchRow{"CommunicationOnSettingModule", 1, 0x00, 0, 1, 2, Qt::LeftButton, "DA0100", comm_notice},
        SwitchRow{"IdentityAgain", 1, 0x00, 0, 1, 1, Qt::LeftButton, "", nullptr},
        SwitchRow{"GprsTaskOnSmsModule", 2, 0x80, 1, 4, 3, Qt::LeftButton, "D10101", gprs_notice},
        SwitchRow{"SmsTerminalOnSmsModule", 2, 0x80, 0, 4, 5, Qt::LeftButton, "", nullptr},
        SwitchRow{"SmsTaskOnGprsModule", 1, 0x80, 0, 2, 4, Qt::LeftButton, "D10102", sms_notice},
        SwitchRow{"RightButtonOverTheOtherGroup", 1, 0x80, 0, 2, 5, Qt::RightButton, "D10102", sms_notice},
        SwitchRow{"RightButtonOverGprsOnSmsModule", 2, 0x80, 1, 4, 1, Qt::RightButton, "D10101", gprs_notice}),
    harness::row_name);

// Each of the four notices shows whole in the restart window as it is sized,
// clear of both its edges: it fits its label, whose edges its ink does not
// reach (a notice the label cuts runs into both), and the label keeps clear of
// the window's edges.
TEST_F(PreambleTest, RestartWindowShowsEachNoticeInsideItsEdges)
{
    start_to_welcome();
    for (const char* notice : {gprs_notice, sms_notice, id_notice, comm_notice}) {
        shell::shared.restart_notice = QString::fromUtf8(notice);
        dialogs.on_modal(QStringLiteral("Form19"), [&](platform::Form* f) {
            auto* w = static_cast<preamble_connect::RestartWindow*>(f);
            EXPECT_EQ(w->Label1->text(), QString::fromUtf8(notice));
            EXPECT_LE(QFontMetrics(w->Label1->font()).horizontalAdvance(w->Label1->text()),
                      w->Label1->contentsRect().width())
                << "wider than its label: " << notice;
            const QImage shot = w->grab().toImage();
            // The label's rows, a column of the window beyond each edge.
            const QRect label = w->Label1->geometry().adjusted(-1, 0, 1, 0);
            const auto label_ink = harness::ink_columns(shot.copy(label));
            ASSERT_FALSE(label_ink.empty()) << notice;
            EXPECT_GT(label_ink.front().first, 1) << "ink on the label's left edge: " << notice;
            EXPECT_LT(label_ink.back().second, label.width() - 2) << "ink on the label's right edge: " << notice;
            const QRect rows(0, w->Label1->y(), shot.width(), w->Label1->height());
            const auto ink = harness::ink_columns(shot.copy(rows));
            ASSERT_FALSE(ink.empty()) << notice;
            EXPECT_GE(ink.front().first, 4) << notice;
            EXPECT_LE(ink.back().second, shot.width() - 5) << notice;
            w->unload();
        });
        shell::show_modal(QStringLiteral("Form19"));
    }
}

// The restart window closes the port after 200 ms, shows the seconds, and
// gives the dialog back on the tick after the fiftieth; 连接 then opens the
// port at the rate in the box, not the one an earlier search found.
TEST_F(PreambleTest, RestartWindowCountsFiftySecondsWithThePortClosed)
{
    auto& module = line.plug<modsim::Tq52e>();
    module.baud = 115200;
    module.reply_delay_ms = 500; // the acknowledgement comes after the port has closed
    dialogs.answer_next(Answer::Ok);
    dialogs.answer_next(Answer::Yes);
    dialogs.on_modal(QStringLiteral("Form19"), [&](platform::Form* f) {
        auto* w = qobject_cast<preamble_connect::RestartWindow*>(f);
        EXPECT_EQ(w->frameWidget()->size(), QSize(platform::twips(6165), platform::twips(1095)));
        EXPECT_EQ(shell::shared.receive_mode, 19);
        advance(199);
        EXPECT_TRUE(line.is_open());
        advance(1);
        EXPECT_FALSE(line.is_open());
        advance(800);
        EXPECT_EQ(w->ProgressBar1->value(), 1);
        advance(49000);
        EXPECT_EQ(w->ProgressBar1->value(), 50);
        EXPECT_FALSE(w->isUnloaded());
        EXPECT_TRUE(dialog->Option1->isEnabled());
        advance(1000);
        EXPECT_TRUE(w->isUnloaded());
        expect_connect_state(*dialog);
    });
    with_dialog([&](PreambleModeDialog& d) {
        click(d.Command1[0]);
        advance(22000); // the search finds the module at 115200
        ASSERT_EQ(line.baud(), 115200);
        ASSERT_TRUE(d.Option2->isChecked());
        const size_t writes = line.writes().size();
        QTest::mouseClick(d.Option1, Qt::LeftButton);
        harness::settle();
        EXPECT_EQ(line.writes().size(), writes + 1);
        EXPECT_EQ(shell::shared.receive_mode, 19);
        EXPECT_FALSE(main()->Timer8->Enabled());

        dialogs.answer_next(Answer::Ok);
        click(d.Command1[0]);
        EXPECT_EQ(line.baud(), 9600);
        EXPECT_EQ(main()->MSComm1.Settings(), QStringLiteral("9600,n,8,1"));
        EXPECT_EQ(shell::shared.receive_mode, 14);
    });
}

// An acknowledgement read before the port closes hands the port back to the
// handshake, whose status query then never goes out on the closed port.
TEST_F(PreambleTest, AnEarlyAcknowledgementStartsTheStatusQueryThatThePortClosingStops)
{
    line.plug<modsim::Tq52e>();
    dialogs.on_modal(QStringLiteral("Form19"), [&](platform::Form*) {
        advance(50);
        EXPECT_EQ(shell::shared.receive_mode, 14);
        EXPECT_TRUE(main()->Timer8->Enabled());
        EXPECT_EQ(main()->Timer8->Interval(), 3000);
        EXPECT_EQ(shell::shared.mode_query_step, 0);
        advance(150);
        EXPECT_FALSE(line.is_open());
        EXPECT_FALSE(main()->Timer8->Enabled());
    });
    with_dialog([&](PreambleModeDialog& d) {
        connect_and_finish(d);
        const qint64 t0 = now();
        QTest::mouseClick(d.Option4, Qt::LeftButton);
        harness::settle();
        EXPECT_EQ(writes_since(t0).size(), 1u);
        EXPECT_TRUE(dialogs.boxes().size() == 1); // only the notice of 连接
    });
}

// The restart parser: a wrong preamble is dropped, a cut-short answer waits,
// an answer that is not an acknowledgement leaves it reading the next two bytes.
TEST_F(PreambleTest, RestartReplyTakesOnlyAnAcknowledgement)
{
    auto& module = line.plug<modsim::Tq52e>();
    dialogs.on_modal(QStringLiteral("Form19"), [&](platform::Form*) {
        advance(20);
        line.inject(QByteArray::fromHex("1F2F3F4F006F7F8FD101"));
        EXPECT_EQ(shell::shared.parse_state, 0);
        line.inject(sync("D1"));
        EXPECT_EQ(shell::shared.parse_state, 1);
        EXPECT_EQ(main()->MSComm1.RThreshold(), 2);
        EXPECT_EQ(main()->MSComm1.InBufferCount(), 1);
        line.inject(QByteArray::fromHex("00"));
        EXPECT_EQ(shell::shared.receive_mode, 19);
        EXPECT_EQ(shell::shared.parse_state, 1);
        line.inject(QByteArray::fromHex("D101"));
        EXPECT_EQ(shell::shared.receive_mode, 14);
        EXPECT_TRUE(main()->Timer8->Enabled());
    });
    module.acknowledge_switch = false;
    with_dialog([&](PreambleModeDialog& d) {
        connect_and_finish(d);
        QTest::mouseClick(d.Option5, Qt::LeftButton);
        harness::settle();
        EXPECT_FALSE(main()->Timer8->Enabled());
    });
}

// The keyboard moves the selection only: nothing is sent, and 进入 decides by
// the new selection.
TEST_F(PreambleTest, ArrowKeysChangeTheTaskWithoutASwitch)
{
    line.plug<modsim::Tq52e>();
    with_dialog([&](PreambleModeDialog& d) {
        connect_and_finish(d);
        ASSERT_TRUE(d.Option2->isChecked());
        d.activateWindow();
        QCoreApplication::processEvents();
        d.Option2->setFocus();
        const size_t writes = line.writes().size();
        QTest::keyClick(d.Option2, Qt::Key_Down);
        EXPECT_TRUE(d.Option1->isChecked());
        QTest::keyClick(d.Option1, Qt::Key_Down);
        EXPECT_TRUE(d.Option3->isChecked());
        EXPECT_EQ(line.writes().size(), writes);
        EXPECT_TRUE(shell::shared.want_comm_mode);
        EXPECT_EQ(shell::shared.receive_mode, 14);
        click(d.Command1[2]);
        EXPECT_TRUE(d.isUnloaded());
    });
    EXPECT_NE(form("Form15"), nullptr);
}

// With the port closed (a reopen that failed), a switch says so in one box,
// sends nothing, opens no window and leaves the receive mode alone.
TEST_F(PreambleTest, ASwitchWithThePortClosedSaysSoAndSendsNothing)
{
    plug_module(1, 0, 0x80);
    line.fail_open(2, 8002);
    with_dialog([&](PreambleModeDialog& d) {
        connect_and_finish(d);
        d.Combo1->setEditText(QStringLiteral("COM2"));
        click(d.Command1[0]);
        ASSERT_FALSE(line.is_open());
        ASSERT_TRUE(d.Option4->isEnabled());
        const size_t writes = line.writes().size();
        const size_t boxes = dialogs.boxes().size();
        QTest::mouseClick(d.Option4, Qt::LeftButton);
        harness::settle();
        EXPECT_EQ(line.writes().size(), writes);
        ASSERT_EQ(dialogs.boxes().size(), boxes + 1);
        EXPECT_EQ(last_box().text, QStringLiteral("串口没有打开，无法与模块通信，请重新连接模块"));
        EXPECT_EQ(last_box().title, QStringLiteral("错误提示"));
        EXPECT_EQ(shell::shared.receive_mode, 14);
        EXPECT_TRUE(d.Command1[2]->isEnabled());
        EXPECT_TRUE(shell::shared.want_sms_params);
    });
    EXPECT_TRUE(std::find(dialogs.modals_shown.begin(), dialogs.modals_shown.end(), QStringLiteral("Form19")) ==
                dialogs.modals_shown.end());
}
