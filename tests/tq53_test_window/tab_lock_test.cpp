// The tab lock: the window opens on its task's tab whatever an earlier
// opening left, keeps to the tabs of its task, and each move between the
// serial tabs gives the port its receive handler and DTR line.
#include "tq53_window_fixture.h"
#include "harness/case_names.h"
#include "shell/shared.h"

namespace {

// What an earlier opening in the same run left in tq53_current_tab: -1 none.
struct OpeningCase {
    const char* name;
    int earlier_task;
    int earlier_move; // a tab clicked in the earlier window, or -1
    int task;
};
void PrintTo(const OpeningCase& c, std::ostream* os) { *os << c.name; }

const OpeningCase opening_cases[] = {
    {"ServerFirst", -1, -1, 0},        {"ServerAfterTab0", 0, -1, 0},    {"ServerAfterTab1", 1, -1, 0},
    {"ServerAfterTab2", 1, 2, 0},      {"SettingsFirst", -1, -1, 1},     {"SettingsAfterTab0", 0, -1, 1},
    {"SettingsAfterTab1", 1, -1, 1},   {"SettingsAfterTab2", 2, -1, 1},  {"ClientTestFirst", -1, -1, 2},
    {"ClientTestAfterTab0", 0, -1, 2}, {"ClientTestAfterTab1", 2, 1, 2}, {"ClientTestAfterTab2", 2, -1, 2},
};

} // namespace

class TabLockOpening : public Tq53WindowTest, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(TabLockOpening, TheWindowOpensOnItsTasksTab)
{
    const OpeningCase& c = GetParam();
    if (c.earlier_task >= 0) {
        open(c.earlier_task);
        if (c.earlier_move >= 0)
            click_tab(c.earlier_move);
        exit_window();
    }
    open(c.task);
    EXPECT_EQ(f->SSTab1->currentIndex(), c.task);
    EXPECT_EQ(shell::shared.tq53_current_tab, c.task);
    if (c.task > 0) {
        EXPECT_EQ(shell::shared.receive_mode, c.task + 1);
        EXPECT_EQ(line.dtr(), c.task == 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Openings, TabLockOpening, ::testing::ValuesIn(opening_cases), harness::row_name);

namespace {

struct ClickCase {
    const char* name;
    int task;
    std::vector<int> clicks;
    int tab;
    qint16 receive_mode; // 0: as the dialog left it
    bool dtr;
};
void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }

const ClickCase click_cases[] = {
    {"ServerStaysOnTab0", 0, {1, 2, 0, 2}, 0, 0, false},
    {"SettingsRefusesTab0", 1, {0}, 1, 2, true},
    {"SettingsToClientTest", 1, {2}, 2, 3, false},
    {"SettingsToClientTestAndBack", 1, {2, 1}, 1, 2, true},
    {"SettingsToClientTestThenTab0", 1, {2, 0}, 2, 3, false},
    {"ClientTestRefusesTab0", 2, {0}, 2, 3, false},
    {"ClientTestToSettings", 2, {1}, 1, 2, true},
    {"ClientTestToSettingsAndBack", 2, {1, 2}, 2, 3, false},
    {"ClickOnTheShownTab", 1, {1, 1}, 1, 2, true},
};

} // namespace

class TabLockClicks : public Tq53WindowTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(TabLockClicks, ClicksMoveOnlyWithinTheTasksTabs)
{
    const ClickCase& c = GetParam();
    open(c.task);
    const qint16 opened_with = shell::shared.receive_mode;
    for (int tab : c.clicks)
        click_tab(tab);
    EXPECT_EQ(f->SSTab1->currentIndex(), c.tab);
    EXPECT_EQ(shell::shared.tq53_current_tab, c.tab);
    EXPECT_EQ(shell::shared.receive_mode, c.receive_mode ? c.receive_mode : opened_with);
    if (c.task > 0) {
        EXPECT_EQ(line.dtr(), c.dtr);
    }
}

INSTANTIATE_TEST_SUITE_P(Clicks, TabLockClicks, ::testing::ValuesIn(click_cases), harness::row_name);

TEST_F(Tq53WindowTest, AReplyHalfReadOnTab1NeverHoldsBackDataOnTab2)
{
    open(1);
    // The version answer's head and three of its eleven bytes.
    receive("D7EC414243");
    EXPECT_NE(main()->MSComm1.RThreshold(), 1);
    click_tab(2);
    EXPECT_EQ(shell::shared.parse_state, 0);
    EXPECT_EQ(main()->MSComm1.RThreshold(), 1);
    EXPECT_EQ(main()->MSComm1.InputLen(), 1);
    // What waited of the half-read reply comes out as data at once, without
    // waiting for another byte.
    advance(200);
    EXPECT_EQ(received_text(), QStringLiteral("41:42:43:\n"));
    receive("31");
    advance(200);
    EXPECT_EQ(received_text(), QStringLiteral("41:42:43:\n31:\n"));
    // Back on tab 1, a whole answer is read from its start.
    click_tab(1);
    receive("D7F40300");
    EXPECT_EQ(value(Window::protocol_label), QStringLiteral("UDP协议"));
}

TEST_F(Tq53WindowTest, TheExitClosesThePortOnEveryTab)
{
    open(2);
    exit_window();
    EXPECT_EQ(form("Form2"), nullptr);
    EXPECT_FALSE(line.is_open());
    EXPECT_EQ(panel(1), QStringLiteral("串口：未使用"));
    // The server test leaves the port alone, and its exit closes it all the same.
    open(1);
    click_tab(2);
    exit_window();
    main()->MSComm1.setPortOpen(true);
    open(0);
    EXPECT_TRUE(line.is_open());
    f->unload();
    harness::settle();
    EXPECT_FALSE(line.is_open());
}

// The port panel names the port while the client tasks use it, data arriving
// and tabs changing alike; the server test, which uses no port, leaves it
// unused.
TEST_F(Tq53WindowTest, ThePortPanelNamesThePortTheClientTasksUse)
{
    const struct {
        int task;
        const char* rate;
        QString panel;
    } cases[] = {
        {2, "9600bps", QStringLiteral("串口：COM1--9600,n,8,1")},
        {1, "19200bps", QStringLiteral("串口：COM1--19200,n,8,1")},
        {0, "9600bps", QStringLiteral("串口：未使用")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.task);
        open(c.task, QString::fromLatin1(c.rate));
        EXPECT_EQ(panel(1), c.panel);
        if (c.task == 2) {
            receive("3132");
            advance(300);
            EXPECT_EQ(received_text(), QStringLiteral("31:32:\n"));
            EXPECT_EQ(panel(1), c.panel);
        }
        if (c.task != 0) {
            click_tab(3 - c.task);
            EXPECT_EQ(panel(1), c.panel);
        }
        exit_window();
        EXPECT_EQ(panel(1), QStringLiteral("串口：未使用"));
    }
}
