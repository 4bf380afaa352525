// The terminal's commands grey their button through the 2 s pause before
// the command, in which keys are still taken: the window holds the focus
// meanwhile, so that no key reaches a box, and the button has it back once
// usable.
#include "terminal_fixture.h"
#include "harness/case_names.h"
#include "harness/greyed_press.h"

namespace {

struct GreyedRow {
    const char* name;
    int button;
};
void PrintTo(const GreyedRow& r, std::ostream* os) { *os << r.name; }

} // namespace

class GreyedButton : public TerminalTest, public ::testing::WithParamInterface<GreyedRow> {};

TEST_P(GreyedButton, WindowHoldsTheFocusUntilTheButtonIsUsable)
{
    open_terminal(false, true);
    set_send(QStringLiteral("ABC"));
    w->box(Window::receiver_box)->setText(QStringLiteral("12345678901"));
    w->Text2->setText(QStringLiteral("01:02:"));
    QPushButton* button = w->Command1[size_t(GetParam().button)];
    const harness::GreyedPress press = harness::press_greying_button(clock, button, 10000);
    harness::expect_focus_held(press, w, button);
}

INSTANTIATE_TEST_SUITE_P(Commands, GreyedButton,
                         ::testing::Values(GreyedRow{"ReadMessages", tq31e::SmsTerminalWindow::read_button},
                                           GreyedRow{"SendStatus", tq31e::SmsTerminalWindow::status_button},
                                           GreyedRow{"SendMessage", tq31e::SmsTerminalWindow::send_button}),
                         harness::row_name);
