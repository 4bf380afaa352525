// The busy cursor while a command or the read-back holds the program for its
// pause of 2 s, and the usual cursor once the pause is over, whatever the
// command then meets.
#include "terminal_fixture.h"
#include "harness/case_names.h"
#include "harness/pause_cursors.h"

namespace {

struct CursorCase {
    const char* name;
    bool active;
    int button; // Command1: 0 读取短信, 1 发送状态, 2 发送短信; -1 the read-back's 刷新
    bool writes_fail;
};
void PrintTo(const CursorCase& c, std::ostream* os) { *os << c.name; }

class TerminalBusyCursor : public TerminalTest, public ::testing::WithParamInterface<CursorCase> {};

} // namespace

TEST_P(TerminalBusyCursor, ShowsWhileTheProgramIsHeldAndGoesAfter)
{
    const CursorCase& c = GetParam();
    open_terminal(c.active, false);
    w->Text2->setText(QStringLiteral("01:02:"));
    set_send(QStringLiteral("AB"));
    if (c.writes_fail)
        line.fail_writes();
    harness::PauseCursors cursors(clock);
    click(c.button < 0 ? w->Command2 : w->Command1[size_t(c.button)]);
    advance(3000);
    EXPECT_EQ(cursors.seen, (std::vector<std::optional<Qt::CursorShape>>{Qt::WaitCursor}));
    EXPECT_EQ(harness::override_cursor(), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Commands, TerminalBusyCursor,
                         ::testing::Values(CursorCase{"Send", true, 2, false}, CursorCase{"Read", false, 0, false},
                                           CursorCase{"Status", false, 1, false},
                                           CursorCase{"Readback", true, -1, false},
                                           CursorCase{"SendWhoseWriteFails", false, 2, true}),
                         harness::row_name);
