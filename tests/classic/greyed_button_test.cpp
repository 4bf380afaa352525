// The classic windows' 刷新 greys itself while it reads the module: the
// window holds the focus meanwhile, so that a key typed during the read
// reaches no box, and 刷新 has it back once usable.
#include "comm_window_fixture.h"
#include "harness/case_names.h"
#include "harness/greyed_press.h"

class GreyedButton;

namespace {

struct GreyedRow {
    const char* name;
    // Opens the window; returns it and its button.
    std::pair<platform::Form*, QPushButton*> (*open)(GreyedButton&);
};
void PrintTo(const GreyedRow& r, std::ostream* os) { *os << r.name; }

} // namespace

class GreyedButton : public ClassicCommWindowTest, public ::testing::WithParamInterface<GreyedRow> {
public:
    static std::pair<platform::Form*, QPushButton*> comm_window(GreyedButton& t)
    {
        tq52::Tq52CommWindow* w = t.open_comm_window(passive);
        return {w, w->Command1[tq52::Tq52CommWindow::refresh_button]};
    }
    static std::pair<platform::Form*, QPushButton*> settings_window(GreyedButton& t)
    {
        t.plug_older_tq52();
        tq52::Tq52SettingsWindow* w = t.open_settings_window();
        return {w, w->Command1.at(tq52::Tq52SettingsWindow::refresh_button)};
    }
};

TEST_P(GreyedButton, WindowHoldsTheFocusUntilTheButtonIsUsable)
{
    const auto [window, button] = GetParam().open(*this);
    ASSERT_NE(window, nullptr);
    const harness::GreyedPress press = harness::press_greying_button(clock, button, 20000);
    harness::expect_focus_held(press, window, button);
}

INSTANTIATE_TEST_SUITE_P(Windows, GreyedButton,
                         ::testing::Values(GreyedRow{"Form8", &GreyedButton::comm_window},
                                           GreyedRow{"Form1", &GreyedButton::settings_window}),
                         harness::row_name);
