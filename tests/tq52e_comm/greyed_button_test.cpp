// A command button greys itself while its command runs (through the 2 s
// pause before the command, in which keys are still taken): meanwhile the
// window holds the focus, so that no key reaches a box or another button, and
// the button has it back once usable. Space twice on 发送数据 sends twice.
#include "tq52e_comm_fixture.h"
#include "harness/case_names.h"
#include "harness/greyed_press.h"
#include "harness/keys.h"

namespace {

struct GreyedRow {
    const char* name;
    Tq52eCommTest::Mode mode;
    int button;
};
void PrintTo(const GreyedRow& r, std::ostream* os) { *os << r.name; }

} // namespace

class GreyedButtonTest : public Tq52eCommTest {
protected:
    void open_filled(Mode mode)
    {
        open_window(mode);
        f16->box(tq52e::Tq52eCommWindow::module_box)->setText(QStringLiteral("00:01:"));
        f16->box(tq52e::Tq52eCommWindow::receiver_box)->setText(QStringLiteral("12:34:"));
        set_send(QStringLiteral("41:42:"));
    }
};

class GreyedButton : public GreyedButtonTest, public ::testing::WithParamInterface<GreyedRow> {};

TEST_P(GreyedButton, WindowHoldsTheFocusUntilTheButtonIsUsable)
{
    const GreyedRow& r = GetParam();
    open_filled(r.mode);
    QPushButton* button = f16->Command1[size_t(r.button)];
    const harness::GreyedPress press = harness::press_greying_button(clock, button, 10000);
    harness::expect_focus_held(press, f16, button);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, GreyedButton,
    ::testing::Values(GreyedRow{"SendData", Tq52eCommTest::active_format, tq52e::Tq52eCommWindow::send_button},
                      GreyedRow{"Refresh", Tq52eCommTest::active_format, tq52e::Tq52eCommWindow::refresh_button},
                      GreyedRow{"ReadData", Tq52eCommTest::passive_format, tq52e::Tq52eCommWindow::read_button},
                      GreyedRow{"MemoryCheck", Tq52eCommTest::passive_format,
                                tq52e::Tq52eCommWindow::memory_check_button}),
    harness::row_name);

TEST_F(GreyedButtonTest, SpaceTwiceOnSendDataSendsTwiceAndLeavesTheWindowOpen)
{
    open_filled(active_format);
    harness::focus_by_tab(f16->Command1[tq52e::Tq52eCommWindow::send_button]);
    line.clear_writes();
    harness::press_key(Qt::Key_Space);
    harness::press_key(Qt::Key_Space);
    const QByteArray frame = QByteArray::fromHex("D70112340002"
                                                 "4142");
    ASSERT_EQ(line.writes().size(), 2u);
    EXPECT_EQ(line.writes()[0].bytes.toHex(' '), frame.toHex(' '));
    EXPECT_EQ(line.writes()[1].bytes.toHex(' '), frame.toHex(' '));
    EXPECT_EQ(form(QStringLiteral("Form16")), f16);
}
