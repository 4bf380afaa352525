// The line hangs up somewhere in the TQ52 connect handshake, in either
// edition: the handshake ends at once, with the port-error box as its only
// report. Nothing more is written, no link timer runs, the count-down and the
// restart wait go, and the dialog comes back with its 取消 working. An answer
// that would have gone on to write (OK to the notice, Yes to the search)
// says in one box that the port is closed.
#include "closed_port_fixture.h"
#include "classic/classic_fixture.h"
#include "harness/case_names.h"
#include "harness/line_hang_up.h"
#include "legacy_connect/connect_fixture.h"
#include "shell/power_cycle_dialog.h"

namespace {

using platform::Answer;

enum class Moment {
    under_the_notice,
    before_the_status_query,
    under_the_question_yes,
    under_the_question_no,
    during_the_baud_search,
    during_the_mode_queries,
    under_the_count_down,
    under_the_restart_wait,
};

struct HangUpCase {
    std::string name;
    bool classic;
    Moment moment;
    // The user's answer after the hang-up would have written: the
    // closed-port box follows the port-error box.
    bool answer_meets_closed_port;
};
void PrintTo(const HangUpCase& c, std::ostream* os) { *os << c.name; }

std::vector<HangUpCase> hang_up_cases()
{
    const HangUpCase rows[] = {
        {"UnderTheNotice", false, Moment::under_the_notice, true},
        {"BeforeTheStatusQuery", false, Moment::before_the_status_query, false},
        {"UnderTheQuestionAnsweredYes", false, Moment::under_the_question_yes, true},
        {"UnderTheQuestionAnsweredNo", false, Moment::under_the_question_no, false},
        {"DuringTheBaudSearch", false, Moment::during_the_baud_search, false},
        {"DuringTheModeQueries", false, Moment::during_the_mode_queries, false},
        {"UnderTheCountDown", false, Moment::under_the_count_down, false},
        {"UnderTheRestartWait", false, Moment::under_the_restart_wait, false},
    };
    std::vector<HangUpCase> out;
    for (bool classic : {false, true})
        for (HangUpCase c : rows) {
            c.classic = classic;
            if (classic)
                c.name = "Classic" + c.name;
            out.push_back(c);
        }
    return out;
}

using closed_port::closed_port_text;

} // namespace

class LegacyHandshakeHangUp : public ConnectTest, public ::testing::WithParamInterface<HangUpCase> {
protected:
    LegacyHandshakeHangUp() : ConnectTest(GetParam().classic ? classic_edition() : harness::termbench_edition()) {}

    // Drives the handshake to the moment and hangs the line up there.
    void drive(Moment m)
    {
        switch (m) {
        case Moment::under_the_notice:
            dialogs.answer_next(hang_up.while_open_then(Answer::Ok));
            confirm();
            break;
        case Moment::before_the_status_query:
            confirm();
            advance(50);
            hang_up.now();
            break;
        case Moment::under_the_question_yes:
        case Moment::under_the_question_no:
            module->answering = false;
            dialogs.answer_next(Answer::Ok);
            dialogs.answer_next(
                hang_up.while_open_then(m == Moment::under_the_question_yes ? Answer::Yes : Answer::No));
            confirm();
            advance(1200);
            break;
        case Moment::during_the_baud_search:
            module->answering = false;
            dialogs.answer_next(Answer::Ok);
            dialogs.answer_next(Answer::Yes);
            confirm();
            advance(3500);
            ASSERT_TRUE(main()->Timer7->Enabled());
            hang_up.now();
            break;
        case Moment::during_the_mode_queries:
            confirm();
            advance(700);
            ASSERT_TRUE(main()->Timer6->Enabled());
            hang_up.now();
            break;
        case Moment::under_the_count_down:
            module->mode = 0; // setting mode: the communication task asks for a power cycle
            dialogs.on_modal(QStringLiteral("Dialog"), [this](platform::Form*) { hang_up.now(); });
            confirm();
            advance(200);
            break;
        case Moment::under_the_restart_wait:
            module->mode = 0;
            dialogs.on_modal(QStringLiteral("Dialog"),
                             [](platform::Form* f) { click(static_cast<shell::PowerCycleDialog*>(f)->OKButton); });
            dialogs.on_modal(QStringLiteral("Form11"), [this](platform::Form*) {
                advance(1000);
                hang_up.now();
            });
            confirm();
            advance(200);
            break;
        }
    }

    harness::LineHangUp hang_up{line, dialogs};
};

TEST_P(LegacyHandshakeHangUp, EndsTheHandshakeWithThePortErrorBoxAlone)
{
    const HangUpCase& c = GetParam();
    open_tq52_dialog();
    drive(c.moment);
    ASSERT_TRUE(hang_up.done()) << "the line was not hung up";
    // Past the count-down's 45 s and every step the handshake had left.
    advance(60000);

    EXPECT_FALSE(line.is_open());
    EXPECT_FALSE(dialogs.ended()) << "the count-down ended the program";
    const std::vector<harness::Box> after = hang_up.boxes_after();
    ASSERT_EQ(after.size(), c.answer_meets_closed_port ? 2u : 1u);
    EXPECT_EQ(after[0].title, QStringLiteral("端口错误"));
    if (c.answer_meets_closed_port) {
        EXPECT_EQ(after[1].text, closed_port_text);
        EXPECT_EQ(after[1].title, QStringLiteral("错误提示"));
    }
    EXPECT_EQ(hang_up.writes_after(), 0u);
    const platform::Timer* link_timers[] = {main()->Timer2, main()->Timer3, main()->Timer4,
                                            main()->Timer5, main()->Timer6, main()->Timer7};
    for (size_t i = 0; i < std::size(link_timers); ++i)
        EXPECT_FALSE(link_timers[i]->Enabled()) << "main.Timer" << i + 2;
    EXPECT_EQ(form("Dialog"), nullptr);
    EXPECT_EQ(form("Form11"), nullptr);
    EXPECT_EQ(form("Form1"), nullptr);
    EXPECT_EQ(form("Form8"), nullptr);
    EXPECT_TRUE(tq52_dialog_usable());
    EXPECT_EQ(panel(1), QStringLiteral("串口：未使用"));

    // 取消 needs no port.
    const size_t boxes = dialogs.boxes().size();
    click(dialog->Command1[1]);
    EXPECT_EQ(form("Form5"), nullptr);
    EXPECT_EQ(dialogs.boxes().size(), boxes);
    EXPECT_FALSE(line.is_open());
}

INSTANTIATE_TEST_SUITE_P(Moments, LegacyHandshakeHangUp, ::testing::ValuesIn(hang_up_cases()), harness::row_name);
