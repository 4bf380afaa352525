// Buttons that grey the window's buttons while it talks to the module: the
// window holds the focus meanwhile, so that a key typed during the read
// reaches no box, and the pressed button has it back once usable; 开始读取,
// usable again at once as 暂停读取, keeps it, so that Space twice starts and
// pauses.
#include "param_window_fixture.h"
#include "harness/case_names.h"
#include "harness/greyed_press.h"
#include "harness/keys.h"
#include <QApplication>
#include <QRadioButton>

namespace {

struct GreyedRow {
    const char* name;
    QPushButton* tq31e::Tq31eParamWindow::*button;
    // Readies what the button writes.
    void (*ready)(tq31e::Tq31eParamWindow&);
};
void PrintTo(const GreyedRow& r, std::ostream* os) { *os << r.name; }

} // namespace

class GreyedButton : public Tq31eWindowTest, public ::testing::WithParamInterface<GreyedRow> {};

TEST_P(GreyedButton, WindowHoldsTheFocusUntilTheButtonIsUsable)
{
    const GreyedRow& r = GetParam();
    open_window();
    // The welcome page, which the program shows after its start, is up.
    advance(100);
    r.ready(*f);
    QPushButton* button = f->*r.button;
    const harness::GreyedPress press = harness::press_greying_button(clock, button, 20000);
    harness::expect_focus_held(press, f, button);
}

INSTANTIATE_TEST_SUITE_P(Commands, GreyedButton,
                         ::testing::Values(GreyedRow{"Refresh", &tq31e::Tq31eParamWindow::Command8,
                                                     [](tq31e::Tq31eParamWindow&) {}},
                                           GreyedRow{"PowerSaving", &tq31e::Tq31eParamWindow::Command14,
                                                     [](tq31e::Tq31eParamWindow& w) { w.Option6->setChecked(true); }}),
                         harness::row_name);

TEST_F(Tq31eWindowTest, SpaceTwiceOnStartReadingStartsThenPauses)
{
    open_window();
    advance(100);
    f->Text10->setText(QStringLiteral("1"));
    f->Text12->setText(QStringLiteral("20"));
    harness::focus_by_tab(f->Command13);
    harness::press_key(Qt::Key_Space);
    EXPECT_EQ(f->Command13->text(), QStringLiteral("暂停读取"));
    EXPECT_EQ(QApplication::focusWidget(), f->Command13);
    advance(500);
    harness::press_key(Qt::Key_Space);
    EXPECT_EQ(f->Command13->text(), QStringLiteral("开始读取"));
    EXPECT_FALSE(f->Timer4->Enabled());
    EXPECT_EQ(buttons_enabled(), all(true));
    EXPECT_EQ(QApplication::focusWidget(), f->Command13);
}
