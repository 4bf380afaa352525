// The busy cursor while a command holds the program for its pause of 2 s, and
// the usual cursor once the pause is over, whatever the command then meets.
#include "tq52e_comm_fixture.h"
#include "harness/case_names.h"
#include "harness/pause_cursors.h"

namespace {

enum class Line { answers, fails_writes, closed };

struct CursorCase {
    const char* name;
    Tq52eCommTest::Mode mode;
    int button; // 0 发送数据, 1 读取数据, 3 判断内存, 4 参数刷新
    Line line;
};
void PrintTo(const CursorCase& c, std::ostream* os) { *os << c.name; }

class BusyCursor : public Tq52eCommTest, public ::testing::WithParamInterface<CursorCase> {};

} // namespace

TEST_P(BusyCursor, ShowsWhileTheProgramIsHeldAndGoesAfter)
{
    const CursorCase& c = GetParam();
    open_window(c.mode);
    f16->box(5)->setText(QStringLiteral("00:01:"));
    set_send(QStringLiteral("11:22:33:"));
    if (c.line == Line::fails_writes)
        line.fail_writes();
    if (c.line == Line::closed)
        main()->MSComm1.setPortOpen(false);
    harness::PauseCursors cursors(clock);
    press(c.button);
    advance(3000);
    using Seen = std::vector<std::optional<Qt::CursorShape>>;
    // A closed port holds nothing.
    EXPECT_EQ(cursors.seen, c.line == Line::closed ? Seen{} : Seen{Qt::WaitCursor});
    EXPECT_EQ(harness::override_cursor(), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, BusyCursor,
    ::testing::Values(CursorCase{"Send", Tq52eCommTest::active_transparent, 0, Line::answers},
                      CursorCase{"Read", Tq52eCommTest::passive_transparent, 1, Line::answers},
                      CursorCase{"MemoryCheck", Tq52eCommTest::passive_transparent, 3, Line::answers},
                      CursorCase{"Refresh", Tq52eCommTest::active_format, 4, Line::answers},
                      CursorCase{"SendWhoseWriteFails", Tq52eCommTest::active_transparent, 0, Line::fails_writes},
                      CursorCase{"SendOnAClosedPort", Tq52eCommTest::active_transparent, 0, Line::closed}),
    harness::row_name);
