// The classic TQ53 test window: it opens on the tab of its task, its exit
// buttons end the whole program with the port still open, and its server
// test sends continuously through Form7.
#include "classic_fixture.h"
#include "harness/case_names.h"
#include "legacy_connect/tq53_dialog.h"
#include "modsim/tq53.h"
#include "shell/windows.h"
#include "tq53/continuous_send_dialog.h"
#include "tq53/network_tab.h"
#include "tq53_network/network_fixture.h"
#include <QLabel>
#include "tq53/tq53_test_window.h"
#include <QPushButton>
#include <QRadioButton>

using Window = tq53::Tq53TestWindow;

namespace {

// Option points to the radio button of the TQ53 dialog that picks the task. Tab is the tab Form2
// should open on, and port_open says whether the port is open afterwards.
struct TaskCase {
    const char* name;
    QRadioButton* legacy_connect::Tq53Dialog::*option;
    int tab;
    bool port_open;
};
void PrintTo(const TaskCase& c, std::ostream* os) { *os << c.name; }

} // namespace

class ClassicTq53Window : public ClassicTest, public ::testing::WithParamInterface<TaskCase> {
protected:
    // Plugs a TQ53 simulator, reaches the welcome page, chooses a task in Form4, confirms, and
    // returns Form2 as a test window, or null if Form2 did not open.
    Window* open(QRadioButton* legacy_connect::Tq53Dialog::*option)
    {
        line.plug<modsim::Tq53>();
        start_to_welcome();
        auto* d = qobject_cast<legacy_connect::Tq53Dialog*>(shell::load_window(QStringLiteral("Form4")));
        d->show();
        click(d->*option);
        // Command1 is the confirm button, and confirming is what opens Form2.
        click(d->Command1);
        return form<Window>(QStringLiteral("Form2"));
    }
};

TEST_P(ClassicTq53Window, OpensOnTheTabOfItsTask)
{
    Window* f = open(GetParam().option);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->SSTab1->currentIndex(), GetParam().tab);
    // The tab index is checked both on the widget and in shell::shared, where it is stored as
    // well.
    EXPECT_EQ(shell::shared.tq53_current_tab, GetParam().tab);
    EXPECT_EQ(line.is_open(), GetParam().port_open);
}

// Only the two client tasks leave the port open; the server test, Option1, leaves it closed.
INSTANTIATE_TEST_SUITE_P(Tasks, ClassicTq53Window,
                         ::testing::Values(TaskCase{"ServerTest", &legacy_connect::Tq53Dialog::Option1, 0, false},
                                           TaskCase{"ClientSettings", &legacy_connect::Tq53Dialog::Option2, 1, true},
                                           TaskCase{"ClientTest", &legacy_connect::Tq53Dialog::Option3, 2, true}),
                         harness::row_name);

TEST_F(ClassicTq53Window, ExitEndsTheProgramWithThePortOpen)
{
    Window* f = open(&legacy_connect::Tq53Dialog::Option3);
    ASSERT_NE(f, nullptr);
    // The exit button ends the whole program, yet the window is not unloaded and the port stays
    // open.
    click(f->Command2[Window::exit_button]);
    EXPECT_TRUE(dialogs.ended());
    EXPECT_TRUE(line.is_open());
    EXPECT_FALSE(f->isUnloaded());
}

// The server tab's exit is the window's: it ends the program too.
TEST_F(ClassicTq53Window, ServerTabExitEndsTheProgram)
{
    Window* f = open(&legacy_connect::Tq53Dialog::Option1);
    ASSERT_NE(f, nullptr);
    // NetworkTab::of finds the server tab inside Form2.
    tq53::NetworkTab* tab = tq53::NetworkTab::of(f);
    ASSERT_NE(tab, nullptr);
    click(tab->Command3[tq53::NetworkTab::exit_button]);
    EXPECT_TRUE(dialogs.ended());
    EXPECT_FALSE(f->isUnloaded());
}

// Its unload, when the program goes, leaves the port alone.
TEST_F(ClassicTq53Window, UnloadLeavesThePortOpen)
{
    Window* f = open(&legacy_connect::Tq53Dialog::Option2);
    ASSERT_NE(f, nullptr);
    f->unload();
    // Settle lets the work that unloading starts run before the port is checked.
    harness::settle();
    EXPECT_TRUE(line.is_open());
}

// The server test on loopback: "连续发射" opens Form7, whose run sends the
// send area to the chosen client.
class ClassicServerTest : public tq53_test::NetworkTabTest {
protected:
    ClassicServerTest() : tq53_test::NetworkTabTest(classic_edition()) {}
};

TEST_F(ClassicServerTest, ContinuousSendOpensForm7AndSendsToTheChosenClient)
{
    start_to_welcome();
    auto* d = qobject_cast<legacy_connect::Tq53Dialog*>(shell::load_window(QStringLiteral("Form4")));
    d->show();
    click(d->Option1);
    click(d->Command1);
    tab = tq53::NetworkTab::of(form(QStringLiteral("Form2")));
    ASSERT_NE(tab, nullptr);
    // The window gets 50 ms first. Then a TCP listener starts, a client connects, and client 0 is
    // chosen as the target.
    advance(50);
    listen_tcp();
    connect_client();
    choose(0);

    bool opened = false;
    // The handler runs while Form7 is shown modally; every check on Form7 happens inside it, and
    // opened records that it ran.
    dialogs.on_modal(QStringLiteral("Form7"), [&](platform::Form* f) {
        opened = true;
        auto* form7 = qobject_cast<tq53::ContinuousSendDialog*>(f);
        ASSERT_NE(form7, nullptr);
        EXPECT_EQ(form7->windowTitle(), QStringLiteral("服务器端--连续发送数据"));
        click(form7->Command1[tq53::ContinuousSendDialog::start_button]);
        advance(100);
        // After 100 ms, client 0 has received the send area's 16 bytes, and the counter label
        // shows one run.
        EXPECT_EQ(read_bytes(clients[0].get(), 16), QByteArray("0123456789ABCDEF"));
        EXPECT_EQ(form7->Label2->text(), QStringLiteral("1"));
        click(form7->Command1[tq53::ContinuousSendDialog::stop_button]);
    });
    click(tab->Command3[tq53::NetworkTab::continuous_button]);
    EXPECT_TRUE(opened);
    // Once stopped, Form7 is gone and no message box was raised.
    EXPECT_EQ(form(QStringLiteral("Form7")), nullptr);
    EXPECT_TRUE(dialogs.boxes().empty());
}
