// The classic TQ53 test window: it opens on the tab of its task, and its exit
// buttons end the whole program with the port still open.
#include "classic_fixture.h"
#include "harness/case_names.h"
#include "legacy_connect/tq53_dialog.h"
#include "modsim/tq53.h"
#include "shell/windows.h"
#include "tq53/network_tab.h"
#include "tq53/tq53_test_window.h"
#include <QPushButton>
#include <QRadioButton>

using Window = tq53::Tq53TestWindow;

namespace {

struct TaskCase {
    const char* name;
    QRadioButton* shell::Tq53Dialog::*option;
    int tab;
    bool port_open;
};
void PrintTo(const TaskCase& c, std::ostream* os) { *os << c.name; }

} // namespace

class ClassicTq53Window : public ClassicTest, public ::testing::WithParamInterface<TaskCase> {
protected:
    Window* open(QRadioButton* shell::Tq53Dialog::*option)
    {
        line.plug<modsim::Tq53>();
        start_to_welcome();
        auto* d = qobject_cast<shell::Tq53Dialog*>(shell::load_window(QStringLiteral("Form4")));
        d->show();
        click(d->*option);
        click(d->Command1);
        return form<Window>(QStringLiteral("Form2"));
    }
};

TEST_P(ClassicTq53Window, OpensOnTheTabOfItsTask)
{
    Window* f = open(GetParam().option);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->SSTab1->currentIndex(), GetParam().tab);
    EXPECT_EQ(shell::shared.tq53_current_tab, GetParam().tab);
    EXPECT_EQ(line.is_open(), GetParam().port_open);
}

INSTANTIATE_TEST_SUITE_P(Tasks, ClassicTq53Window,
                         ::testing::Values(TaskCase{"ServerTest", &shell::Tq53Dialog::Option1, 0, false},
                                           TaskCase{"ClientSettings", &shell::Tq53Dialog::Option2, 1, true},
                                           TaskCase{"ClientTest", &shell::Tq53Dialog::Option3, 2, true}),
                         harness::row_name);

TEST_F(ClassicTq53Window, ExitEndsTheProgramWithThePortOpen)
{
    Window* f = open(&shell::Tq53Dialog::Option3);
    ASSERT_NE(f, nullptr);
    click(f->Command2[Window::exit_button]);
    EXPECT_TRUE(dialogs.ended());
    EXPECT_TRUE(line.is_open());
    EXPECT_FALSE(f->isUnloaded());
}

// The server tab's exit is the window's: it ends the program too.
TEST_F(ClassicTq53Window, ServerTabExitEndsTheProgram)
{
    Window* f = open(&shell::Tq53Dialog::Option1);
    ASSERT_NE(f, nullptr);
    tq53::NetworkTab* tab = tq53::NetworkTab::of(f);
    ASSERT_NE(tab, nullptr);
    click(tab->Command3[tq53::NetworkTab::exit_button]);
    EXPECT_TRUE(dialogs.ended());
    EXPECT_FALSE(f->isUnloaded());
}

// Its unload, when the program goes, leaves the port alone.
TEST_F(ClassicTq53Window, UnloadLeavesThePortOpen)
{
    Window* f = open(&shell::Tq53Dialog::Option2);
    ASSERT_NE(f, nullptr);
    f->unload();
    harness::settle();
    EXPECT_TRUE(line.is_open());
}
