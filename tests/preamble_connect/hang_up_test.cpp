// The line hangs up somewhere between 连接 and the restart after a mode
// switch: the handshake ends at once, with the port-error box as its only
// report. Nothing more is written, no link timer runs, and the dialog's
// 连接, 取消 and boxes come back, 取消 working. An answer or a choice that
// would have gone on to write says in one box that the port is closed.
#include "preamble_fixture.h"
#include "harness/case_names.h"
#include "harness/line_hang_up.h"
#include "shell/receive_mode.h"
#include "platform/timer.h"
#include <QTest>

namespace {

using platform::Answer;

enum class Moment {
    under_the_notice,
    before_the_status_query,
    under_the_question_yes,
    under_the_question_no,
    during_the_baud_search,
    during_the_mode_queries,
    under_the_identity_question,
    under_the_restart_window,
    before_a_mode_switch,
};

struct HangUpCase {
    const char* name;
    Moment moment;
    // The user's answer or choice after the hang-up would have written: the
    // closed-port box follows the port-error box.
    bool answer_meets_closed_port;
};
void PrintTo(const HangUpCase& c, std::ostream* os) { *os << c.name; }

const QString closed_port_text = QStringLiteral("串口没有打开，无法与模块通信，请重新连接模块");

} // namespace

class PreambleHangUp : public PreambleTest, public ::testing::WithParamInterface<HangUpCase> {
protected:
    // Plugs the module the moment needs and scripts its boxes.
    void prepare(Moment m)
    {
        auto& module = line.plug<modsim::Tq52e>();
        switch (m) {
        case Moment::under_the_notice:
            dialogs.answer_next(hang_up.while_open_then(Answer::Ok));
            break;
        case Moment::under_the_question_yes:
        case Moment::under_the_question_no:
            module.answering = false;
            dialogs.answer_next(Answer::Ok);
            dialogs.answer_next(
                hang_up.while_open_then(m == Moment::under_the_question_yes ? Answer::Yes : Answer::No));
            break;
        case Moment::during_the_baud_search:
            module.answering = false;
            dialogs.answer_next(Answer::Ok);
            dialogs.answer_next(Answer::Yes);
            break;
        case Moment::under_the_identity_question:
            module.logged_on = 0; // its answers bring the question whose OK writes
            dialogs.answer_next(Answer::Ok);
            dialogs.answer_next(hang_up.while_open_then(Answer::Ok));
            break;
        default:
            dialogs.answer_next(Answer::Ok);
            break;
        }
    }

    // Drives the dialog to the moment and hangs the line up there.
    void drive(Moment m, PreambleModeDialog& d)
    {
        click(d.Command1[PreambleModeDialog::connect_button]);
        switch (m) {
        case Moment::under_the_notice:
            break;
        case Moment::before_the_status_query:
            advance(50);
            hang_up.now();
            break;
        case Moment::under_the_question_yes:
        case Moment::under_the_question_no:
            advance(2200);
            break;
        case Moment::during_the_baud_search:
            advance(3600);
            ASSERT_TRUE(main()->Timer10->Enabled());
            hang_up.now();
            break;
        case Moment::during_the_mode_queries:
            advance(1500);
            ASSERT_TRUE(main()->Timer11->Enabled());
            hang_up.now();
            break;
        case Moment::under_the_identity_question:
            advance(6000);
            break;
        case Moment::under_the_restart_window:
            advance(6000);
            dialogs.on_modal(QStringLiteral("Form19"), [this, &d](platform::Form* f) {
                advance(100);
                hang_up.now();
                // The restart's status query is called off at once, the
                // count-down goes on.
                EXPECT_FALSE(main()->Timer8->Enabled());
                EXPECT_TRUE(d.Command1[PreambleModeDialog::connect_button]->isEnabled());
                EXPECT_FALSE(f->isUnloaded());
            });
            QTest::mouseClick(d.Option4, Qt::LeftButton);
            harness::settle();
            break;
        case Moment::before_a_mode_switch:
            advance(6000);
            ASSERT_TRUE(d.Option4->isEnabled());
            hang_up.now();
            receive_mode_before_switch = shell::shared.receive_mode;
            QTest::mouseClick(d.Option4, Qt::LeftButton);
            harness::settle();
            EXPECT_EQ(shell::shared.receive_mode, receive_mode_before_switch);
            break;
        }
    }

    harness::LineHangUp hang_up{line, dialogs};
    qint16 receive_mode_before_switch = 0;
};

TEST_P(PreambleHangUp, EndsTheHandshakeWithThePortErrorBoxAlone)
{
    const HangUpCase& c = GetParam();
    prepare(c.moment);
    with_dialog([&](PreambleModeDialog& d) {
        drive(c.moment, d);
        ASSERT_TRUE(hang_up.done()) << "the line was not hung up";
        advance(60000);

        EXPECT_FALSE(line.is_open());
        const std::vector<harness::Box> after = hang_up.boxes_after();
        ASSERT_EQ(after.size(), c.answer_meets_closed_port ? 2u : 1u);
        EXPECT_EQ(after[0].title, QStringLiteral("端口错误"));
        if (c.answer_meets_closed_port) {
            EXPECT_EQ(after[1].text, closed_port_text);
            EXPECT_EQ(after[1].title, QStringLiteral("错误提示"));
        }
        EXPECT_EQ(hang_up.writes_after(), 0u);
        for (platform::Timer* t : {main()->Timer5, main()->Timer8, main()->Timer9, main()->Timer10, main()->Timer11})
            EXPECT_FALSE(t->Enabled());
        EXPECT_EQ(form("Form19"), nullptr);
        const bool restarted = c.moment == Moment::under_the_restart_window;
        EXPECT_EQ(std::count(dialogs.modals_shown.begin(), dialogs.modals_shown.end(), QStringLiteral("Form19")),
                  restarted ? 1 : 0);
        for (QWidget* w :
             std::initializer_list<QWidget*>{d.Command1[PreambleModeDialog::connect_button],
                                             d.Command1[PreambleModeDialog::cancel_button], d.Combo1, d.Combo2})
            EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
        EXPECT_EQ(panel(1), QStringLiteral("串口：未使用"));

        // 取消 needs no port.
        const size_t boxes = dialogs.boxes().size();
        click(d.Command1[PreambleModeDialog::cancel_button]);
        EXPECT_TRUE(d.isUnloaded());
        EXPECT_EQ(dialogs.boxes().size(), boxes);
    });
    EXPECT_EQ(form("Form14"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, PreambleHangUp,
    ::testing::Values(HangUpCase{"UnderTheNotice", Moment::under_the_notice, true},
                      HangUpCase{"BeforeTheStatusQuery", Moment::before_the_status_query, false},
                      HangUpCase{"UnderTheQuestionAnsweredYes", Moment::under_the_question_yes, true},
                      HangUpCase{"UnderTheQuestionAnsweredNo", Moment::under_the_question_no, false},
                      HangUpCase{"DuringTheBaudSearch", Moment::during_the_baud_search, false},
                      HangUpCase{"DuringTheModeQueries", Moment::during_the_mode_queries, false},
                      HangUpCase{"UnderTheIdentityQuestion", Moment::under_the_identity_question, true},
                      HangUpCase{"UnderTheRestartWindow", Moment::under_the_restart_window, false},
                      HangUpCase{"BeforeAModeSwitch", Moment::before_a_mode_switch, true}),
    harness::row_name);
