// A write or a read locks the window's buttons until it ends: the window
// holds the focus meanwhile, so that a key typed during it reaches no box, and
// the pressed button has it back once usable.
#include "settings_fixture.h"
#include "harness/case_names.h"
#include "harness/greyed_press.h"

namespace {

struct GreyedRow {
    const char* name;
    int button;
};
void PrintTo(const GreyedRow& r, std::ostream* os) { *os << r.name; }

} // namespace

class GreyedButton : public Tq52eSettingsTest, public ::testing::WithParamInterface<GreyedRow> {};

TEST_P(GreyedButton, WindowHoldsTheFocusUntilTheButtonIsUsable)
{
    open_window();
    // The welcome page, which the program shows after its start, is up.
    advance(100);
    f->Text4->setText(QStringLiteral("255"));
    f->Text10->setText(QStringLiteral("5"));
    QPushButton* button = f->Command1.at(size_t(GetParam().button));
    const harness::GreyedPress press = harness::press_greying_button(clock, button, 20000);
    harness::expect_focus_held(press, f, button);
}

INSTANTIATE_TEST_SUITE_P(Commands, GreyedButton,
                         ::testing::Values(GreyedRow{"Refresh", tq52e::Tq52eSettingsWindow::refresh_button},
                                           GreyedRow{"HeartbeatWrite", tq52e::Tq52eSettingsWindow::heartbeat_button}),
                         harness::row_name);
