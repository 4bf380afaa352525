// The device fails under the communication window: the port closes once with
// the port-error box, and nothing that did not go out is logged or shown as
// sent.
#include "comm_window_fixture.h"
#include "harness/case_names.h"
#include "shell/status.h"

namespace {

const QString reason = QStringLiteral("/dev/ttyUSB0: Input/output error");

struct FailedSend {
    const char* name;
    qint16 mode;
    int button;
};
void PrintTo(const FailedSend& c, std::ostream* os) { *os << c.name; }

} // namespace

class Tq52CommWindowDeviceFailure : public Tq52CommWindowTest {
protected:
    void fill_boxes()
    {
        f8->box(5)->setText(QStringLiteral("00:01:"));
        f8->box(3)->setText(QStringLiteral("12:34:"));
        set_send(QStringLiteral("AA:BB:"));
    }
    void expect_port_failure_reported()
    {
        EXPECT_FALSE(main()->MSComm1.PortOpen());
        EXPECT_EQ(panel(1), QStringLiteral("串口：未使用"));
        ASSERT_EQ(dialogs.boxes().size(), 1u);
        EXPECT_EQ(dialogs.boxes()[0].title, QStringLiteral("端口错误"));
        EXPECT_TRUE(dialogs.boxes()[0].text.endsWith(reason));
    }
};

TEST_F(Tq52CommWindowDeviceFailure, HangUpClosesThePortOnceAndLaterSendsSaySoAndDoNothing)
{
    open_tq52_comm_window(format, false);
    shell::show_port_in_use();
    line.hang_up(reason);
    expect_port_failure_reported();
    fill_boxes();
    press(0);
    press(4); // the refresh finds the port closed too
    advance(2000);
    EXPECT_TRUE(line.writes().empty());
    EXPECT_TRUE(source().isEmpty());
    EXPECT_EQ(panel(2), QStringLiteral("模块状态：未使用"));
    ASSERT_EQ(dialogs.boxes().size(), 3u);
    for (size_t i : {1u, 2u})
        EXPECT_EQ(dialogs.boxes()[i].text, QStringLiteral("串口没有打开，无法与模块通信，请重新连接模块"));
}

class Tq52CommWindowFailedSends : public Tq52CommWindowDeviceFailure,
                                  public ::testing::WithParamInterface<FailedSend> {};

TEST_P(Tq52CommWindowFailedSends, AreNeitherLoggedNorShownAsSent)
{
    const FailedSend& c = GetParam();
    open_tq52_comm_window(c.mode, false);
    fill_boxes();
    shell::shared.passive_cmd = 0;
    line.fail_writes(reason);
    press(c.button);
    EXPECT_TRUE(source().isEmpty());
    EXPECT_EQ(panel(2), QStringLiteral("模块状态：未使用"));
    EXPECT_EQ(shell::shared.passive_cmd, 0);
    advance(0);
    expect_port_failure_reported();
}

INSTANTIATE_TEST_SUITE_P(Paths, Tq52CommWindowFailedSends,
                         ::testing::Values(FailedSend{"FormatData", 5, 0}, FailedSend{"PassiveData", 4, 0},
                                           FailedSend{"TransparentData", 6, 0}, FailedSend{"PassiveRead", 4, 1},
                                           FailedSend{"MemoryCheck", 4, 3}),
                         harness::row_name);
