// The classic TQ52 windows: every frame with one-byte lengths, the 240-byte
// limit in every work mode, and the settings window's refresh and work-mode
// lists.
#include "comm_window_fixture.h"
#include "harness/case_names.h"
#include "tq52_settings/work_mode_keys.h"
#include <QApplication>

using Window = tq52::Tq52CommWindow;

namespace {

const QString too_long = QStringLiteral("发射区的数据超过240字节，模块将无法正确传送，请重新输入");

struct LimitCase {
    const char* name;
    qint16 mode;
    int bytes;
    bool sent;
};
// Gives gtest the row's name when it prints a failing parameter, so a failure shows "Passive241"
// rather than the raw struct.
void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

} // namespace

class ClassicSendLimit : public ClassicCommWindowTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(ClassicSendLimit, At240BytesInEveryMode)
{
    const LimitCase& c = GetParam();
    open_comm_window(c.mode);
    // The module stays silent, so the write count below holds only what the window itself sent,
    // with no reply adding frames or changing state.
    module->answering = false;
    f8->box(Window::module_box)->setText(QStringLiteral("12:34:"));
    f8->box(Window::receiver_box)->setText(QStringLiteral("56:78:"));
    // Each "AB:" is one byte in the send area's colon-separated hex. So 240 repetitions make 240
    // bytes, and 241 make one byte over the limit.
    f8->send_area()->setPlainText(QStringLiteral("AB:").repeated(c.bytes));
    press(Window::send_button);
    // Exactly one frame at or under the limit; nothing is written once the count passes 240.
    EXPECT_EQ(line.writes().size(), c.sent ? 1u : 0u);
    EXPECT_EQ(box_shown(too_long), !c.sent);
    if (!c.sent) {
        EXPECT_EQ(dialogs.boxes().back().title, QStringLiteral("错误提示"));
        // A refused send leaves the typed text in place: 241 bytes still read as 3 × 241 = 723
        // characters.
        EXPECT_EQ(f8->send_area()->toPlainText().size(), 3 * c.bytes);
    }
}

// Each of the three modes gets a row at the limit and a row one past it; transparent mode also
// gets a row far past it. harness::row_name makes each row's name part of the test name.
INSTANTIATE_TEST_SUITE_P(Modes, ClassicSendLimit,
                         ::testing::Values(LimitCase{"Passive240", 4, 240, true},
                                           LimitCase{"Passive241", 4, 241, false}, LimitCase{"Format240", 5, 240, true},
                                           LimitCase{"Format241", 5, 241, false},
                                           LimitCase{"Transparent240", 6, 240, true},
                                           LimitCase{"Transparent241", 6, 241, false},
                                           LimitCase{"Transparent1000", 6, 1000, false}),
                         harness::row_name);

TEST_F(ClassicCommWindowTest, PassiveAndFormatFramesCarryOneByteLengths)
{
    open_comm_window(passive);
    module->answering = false;
    f8->box(Window::module_box)->setText(QStringLiteral("12:34:"));
    f8->box(Window::receiver_box)->setText(QStringLiteral("56:78:"));
    f8->send_area()->setPlainText(QStringLiteral("AA:BB:"));
    press(Window::send_button);
    // Frame bytes: 24 12 34 57, then the length 07 of the seven inner bytes D7 01 56 78 02 AA BB,
    // then 0D. The inner 02 is the data length of AA BB.
    EXPECT_EQ(line.writes().back().bytes, QByteArray::fromHex("2412345707D701567802AABB0D"));
    // shared.passive_cmd records the last request kind: 1 after a send here, 3 after a memory
    // check and 2 after a read in the next test.
    EXPECT_EQ(shell::shared.passive_cmd, 1);

    f8->send_area()->setPlainText(QStringLiteral("5A:").repeated(240));
    press(Window::send_button);
    const QByteArray frame = line.writes().back().bytes;
    // With 240 data bytes, the inner part is D7, 56 78, the data length and the data: 1 + 1 + 2 +
    // 1 + 240 = 245 bytes. Adding four leading bytes, the outer length byte and the trailing 0D
    // gives 251.
    ASSERT_EQ(frame.size(), 251);
    // Byte 4 is the outer length: 245 = 0xF5, still one byte.
    EXPECT_EQ(quint8(frame.at(4)), 0xF5);
    // Byte 9 is the inner data length: 240 = 0xF0, the largest count the limit lets through.
    EXPECT_EQ(quint8(frame.at(9)), 0xF0);
    EXPECT_EQ(frame.back(), '\r');

    shell::set_receive_mode(format);
    f8->send_area()->setPlainText(QStringLiteral("AA:BB:"));
    press(Window::send_button);
    // In format mode only the inner part goes out, with no 24 … 57 wrapper, outer length or 0D.
    EXPECT_EQ(line.writes().back().bytes, QByteArray::fromHex("D701567802AABB"));
    EXPECT_TRUE(source().endsWith(QStringLiteral("发射数据：  D7:01:56:78:02:AA:BB:\n")));
    EXPECT_EQ(panel(2), QStringLiteral("模块状态：发射数据"));
}

TEST_F(ClassicCommWindowTest, MemoryCheckAndReadRequests)
{
    open_comm_window(passive);
    module->answering = false;
    f8->box(Window::module_box)->setText(QStringLiteral("12:34:"));
    press(Window::memory_check_button);
    // A memory check carries an outer length of 00 because it has no inner part.
    EXPECT_EQ(line.writes().back().bytes, QByteArray::fromHex("24123457000D"));
    EXPECT_EQ(source(), QStringLiteral("发射命令：  24:12:34:57:00:0D:\n"));
    EXPECT_EQ(shell::shared.passive_cmd, 3);
    press(Window::read_button);
    EXPECT_EQ(line.writes().back().bytes, QByteArray::fromHex("241234520D"));
    EXPECT_EQ(shell::shared.passive_cmd, 2);

    f8->box(Window::module_box)->setText(QStringLiteral("12:3"));
    press(Window::memory_check_button);
    // "12:3" is not a whole two-byte address, so an error box is shown instead of a write.
    EXPECT_EQ(dialogs.boxes().back().text, QStringLiteral("您输入的模块地址有误，请重新输入"));
    // Only the memory check and the read from above were written; the bad address added nothing.
    EXPECT_EQ(line.writes().size(), 2u);
}

// The window's own answers, through the older module: a memory check that
// finds data, a read that gets them, a format send that the module confirms.
TEST_F(ClassicCommWindowTest, OlderModuleAnswersTheOneByteRequests)
{
    open_comm_window(passive);
    module->settings.passive_address = QByteArray::fromHex("1234");
    // The module holds data 41 42 from sender 56 78. A memory check should then report the memory
    // as not empty, and a read should return both values.
    module->hold(0x5678, QByteArray::fromHex("4142"));
    f8->box(Window::module_box)->setText(QStringLiteral("12:34:"));
    press(Window::memory_check_button);
    // Gives the simulated module time to answer before the status panel is read.
    advance(50);
    EXPECT_EQ(panel(2), QStringLiteral("模块状态：内存不空"));
    press(Window::read_button);
    advance(50);
    EXPECT_EQ(sender(), QStringLiteral("56:78:"));
    EXPECT_EQ(received(), QStringLiteral("41:42:"));

    shell::set_receive_mode(format);
    f8->box(Window::receiver_box)->setText(QStringLiteral("9A:BC:"));
    f8->send_area()->setPlainText(QStringLiteral("31:32:33:"));
    press(Window::send_button);
    advance(50);
    ASSERT_EQ(module->sent_data.size(), 1u);
    // 31 32 33 are the ASCII codes of "123", so the module received the three bytes as typed.
    EXPECT_EQ(module->sent_data.back(), QByteArray("123"));
    EXPECT_EQ(panel(2), QStringLiteral("模块状态：发送成功"));
}

class ClassicSettingsRefresh : public ClassicTest {};

TEST_F(ClassicSettingsRefresh, AsksTheIdentityWithSubCode03ThenTheBaudRate)
{
    plug_older_tq52().answering = false;
    tq52::Tq52SettingsWindow* f1 = open_settings_window();
    ASSERT_NE(f1, nullptr);
    const qint64 t = now();
    click(f1->Command1.at(tq52::Tq52SettingsWindow::refresh_button));
    advance(2000);
    // Nine queries, one after another, in this order: the identity query is first, and the
    // baud-rate query is second.
    EXPECT_EQ(frames_since(t), (std::vector<QByteArray>{"D7 F4 03", "D7 F2 10", "D7 F6 03", "D7 EC", "D7 F8 03",
                                                        "D7 E2 03", "D7 F9 03", "D7 FB 03", "D7 E1 03"}));
    // With exactly these nine writes since t, the two compared writes are the first two frames.
    // The second goes out 100 after the first, on the clock that advance moves.
    EXPECT_EQ(line.writes().at(line.writes().size() - 8).time - line.writes().at(line.writes().size() - 9).time, 100);
    // The refresh ends with its timer stopped and its button enabled again, so it can be run once
    // more.
    EXPECT_FALSE(f1->Timer2->Enabled());
    EXPECT_TRUE(f1->Command1.at(tq52::Tq52SettingsWindow::refresh_button)->isEnabled());
}

// An active module in transparent method 1 that never answers the
// target-address query: the refresh asks the baud rate once more after it and
// ends, instead of going round again.
TEST_F(ClassicSettingsRefresh, EndsWhenTheTargetAddressIsNeverAnswered)
{
    plug_older_tq52();
    // The module fields here set up the case named in the comment above. Its silent_code of 0xF3
    // makes it ignore the D7 F3 query, which is why the list below ends with D7 F3 03 and one more
    // D7 F2 10.
    module->work_mode = 0x80;
    module->transmission = 0x00;
    module->settings.method = 0x80;
    module->silent_code = 0xF3;
    tq52::Tq52SettingsWindow* f1 = open_settings_window();
    ASSERT_NE(f1, nullptr);
    const qint64 t = now();
    click(f1->Command1.at(tq52::Tq52SettingsWindow::refresh_button));
    advance(3000);
    EXPECT_EQ(frames_since(t), (std::vector<QByteArray>{"D7 F4 03", "D7 F2 10", "D7 F6 03", "D7 EC", "D7 F8 03",
                                                        "D7 F9 03", "D7 FB 03", "D7 F3 03", "D7 F2 10"}));
    EXPECT_FALSE(f1->Timer2->Enabled());
    EXPECT_FALSE(shell::shared.param_read_active);
    EXPECT_TRUE(f1->Command1.at(tq52::Tq52SettingsWindow::refresh_button)->isEnabled());
    // Five more seconds pass with no new frame: the count since t stays at nine, so the refresh
    // did not start over.
    advance(5000);
    const std::vector<QByteArray> first = frames_since(t);
    EXPECT_EQ(first.size(), 9u);

    // A second refresh runs the same way and ends again.
    const qint64 again = now();
    click(f1->Command1.at(tq52::Tq52SettingsWindow::refresh_button));
    advance(3000);
    // The second refresh writes the same nine frames in the same order as the first.
    EXPECT_EQ(frames_since(again), first);
    EXPECT_FALSE(f1->Timer2->Enabled());
}

// The work-mode lists open with Alt+Down or F4 and take an item with the
// arrows and Enter in this edition too: the write is made by keyboard alone.
TEST_F(ClassicTest, WorkModeWriteByKeyboardAlone)
{
    plug_older_tq52();
    shell::shared.want_other_params = true;
    tq52::Tq52SettingsWindow* f1 = open_settings_window();
    ASSERT_NE(f1, nullptr);
    main()->activateWindow();
    QApplication::setActiveWindow(main());
    const qint64 t = now();
    work_mode_keys::write_active_format(f1);
    advance(1000);
    // The keyboard-made write sends two frames, each carrying 01 80. Afterwards the module's
    // work_mode reads 0x80.
    EXPECT_EQ(frames_since(t), (std::vector<QByteArray>{"D7 F8 01 80", "D7 F9 01 80"}));
    EXPECT_EQ(module->work_mode, 0x80);
}
