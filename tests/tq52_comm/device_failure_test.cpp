// The device fails under the communication window: the port closes once with
// the port-error box, and nothing that did not go out is logged or shown as
// sent.
#include "comm_window_fixture.h"
#include "harness/case_names.h"
#include "shell/status.h"

namespace {

// The box's text for a device on COM1 that was pulled out or failed.
QString failed_device_text()
{
    // %1 is the harness's device name for COM1.
    return QStringLiteral("串口设备 %1 已被拔出或出现故障，串口已关闭").arg(harness::MemoryLine::device(1));
}

// One send that meets failing writes: the work mode and the button pressed.
struct FailedSend {
    const char* name;
    qint16 mode;
    int button;
};
void PrintTo(const FailedSend& c, std::ostream* os) { *os << c.name; }

} // namespace

class Tq52CommWindowDeviceFailure : public Tq52CommWindowTest {
protected:
    // Box 5, box 3 and the send area get well-formed hex, so each send path has its fields filled
    // before it writes.
    void fill_boxes()
    {
        f8->box(5)->setText(QStringLiteral("00:01:"));
        f8->box(3)->setText(QStringLiteral("12:34:"));
        set_send(QStringLiteral("AA:BB:"));
    }
    // The ASSERT stops the test before indexing if the count of boxes is not exactly one.
    void expect_port_failure_reported()
    {
        EXPECT_FALSE(main()->MSComm1.PortOpen());
        EXPECT_EQ(panel(1), QStringLiteral("串口：未使用"));
        ASSERT_EQ(dialogs.boxes().size(), 1u);
        EXPECT_EQ(dialogs.boxes()[0].title, QStringLiteral("端口错误"));
        EXPECT_EQ(dialogs.boxes()[0].text, failed_device_text());
    }
};

// The hang-up gives the one port-error box. The data send and the refresh each add the not-open
// box, making three boxes. The advance lets any timer run, and still nothing is written, logged or
// shown as sent.
TEST_F(Tq52CommWindowDeviceFailure, HangUpClosesThePortOnceAndLaterSendsSaySoAndDoNothing)
{
    open_tq52_comm_window(format, false);
    shell::show_port_in_use();
    line.hang_up();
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

// When a write fails, nothing is logged, the status stays 未使用, and passive_cmd stays 0, so no
// request is left awaiting an answer. The port-error box is checked only after advance(0) lets
// queued zero-delay work run.
TEST_P(Tq52CommWindowFailedSends, AreNeitherLoggedNorShownAsSent)
{
    const FailedSend& c = GetParam();
    open_tq52_comm_window(c.mode, false);
    fill_boxes();
    shell::shared.passive_cmd = 0;
    line.fail_writes();
    press(c.button);
    EXPECT_TRUE(source().isEmpty());
    EXPECT_EQ(panel(2), QStringLiteral("模块状态：未使用"));
    EXPECT_EQ(shell::shared.passive_cmd, 0);
    advance(0);
    expect_port_failure_reported();
}

// Button 0 sends data in each of the three modes, button 1 reads in passive mode, and button 3
// checks memory.
INSTANTIATE_TEST_SUITE_P(Paths, Tq52CommWindowFailedSends,
                         ::testing::Values(FailedSend{"FormatData", 5, 0}, FailedSend{"PassiveData", 4, 0},
                                           FailedSend{"TransparentData", 6, 0}, FailedSend{"PassiveRead", 4, 1},
                                           FailedSend{"MemoryCheck", 4, 3}),
                         harness::row_name);

// A fault kind with the box text expected for it; the test fills %1 with the device name.
struct FaultText {
    const char* name;
    platform::FaultKind kind;
    QString text; // %1 the device
};
void PrintTo(const FaultText& c, std::ostream* os) { *os << c.name; }

class Tq52CommWindowFaultKinds : public Tq52CommWindowDeviceFailure, public ::testing::WithParamInterface<FaultText> {};

// The box says in Chinese how the device failed and names it; the system's
// own (English) words never show.
TEST_P(Tq52CommWindowFaultKinds, TheBoxSaysHowTheDeviceFailed)
{
    // Each kind closes the port and shows one 端口错误 box with that kind's text.
    open_tq52_comm_window(format, false);
    line.hang_up(GetParam().kind);
    EXPECT_FALSE(main()->MSComm1.PortOpen());
    EXPECT_EQ(panel(1), QStringLiteral("串口：未使用"));
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.boxes()[0].title, QStringLiteral("端口错误"));
    EXPECT_EQ(dialogs.boxes()[0].text, GetParam().text.arg(harness::MemoryLine::device(1)));
}

INSTANTIATE_TEST_SUITE_P(Kinds, Tq52CommWindowFaultKinds,
                         ::testing::Values(FaultText{"RemovedOrFailed", platform::FaultKind::device_failed,
                                                     QStringLiteral("串口设备 %1 已被拔出或出现故障，串口已关闭")},
                                           FaultText{"NoPermission", platform::FaultKind::no_permission,
                                                     QStringLiteral("没有使用串口设备 %1 的权限，串口已关闭")},
                                           FaultText{"NotFound", platform::FaultKind::not_found,
                                                     QStringLiteral("找不到串口设备 %1，串口已关闭")},
                                           FaultText{"Other", platform::FaultKind::other,
                                                     QStringLiteral("串口设备 %1 出错，串口已关闭")}),
                         harness::row_name);
