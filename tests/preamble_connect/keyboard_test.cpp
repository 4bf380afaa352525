// Form14 by keyboard: from the task that the module's answers chose, Tab
// reaches the buttons as they stand, 进入 before 取消, so that Tab and Space
// enter the task.
#include "preamble_fixture.h"
#include "harness/case_names.h"
#include "harness/keys.h"
#include <QApplication>

struct TabRow {
    const char* name;
    quint8 net_mode, logged_on, link_mode;
    // The task the answers choose, 1 to 5, and the window it opens.
    int task;
    const char* window;
    // The controls Tab reaches from the task, up to 进入.
    const char* tab_path;
};
void PrintTo(const TabRow& r, std::ostream* os) { *os << r.name; }

class TabFromTheChosenTask : public PreambleTest, public ::testing::WithParamInterface<TabRow> {};

TEST_P(TabFromTheChosenTask, ReachesEnterBeforeCancel)
{
    const TabRow& r = GetParam();
    plug_module(r.net_mode, r.logged_on, r.link_mode);
    with_dialog([&](PreambleModeDialog& d) {
        connect_and_finish(d);
        ASSERT_EQ(d.selected_task(), r.task);
        d.activateWindow();
        QApplication::setActiveWindow(&d);
        ASSERT_TRUE(harness::tab_to(d.options()[size_t(r.task - 1)]));

        // Tab until one of the two buttons has the focus.
        QWidget* const enter = d.Command1[PreambleModeDialog::enter_button];
        QWidget* const cancel = d.Command1[PreambleModeDialog::cancel_button];
        QStringList reached;
        for (int i = 0; i < 10 && QApplication::focusWidget() != enter && QApplication::focusWidget() != cancel; ++i) {
            harness::press_key(Qt::Key_Tab);
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            reached << QApplication::focusWidget()->objectName();
        }
        ASSERT_EQ(reached.join(QLatin1Char(' ')).toStdString(), r.tab_path);
        harness::press_key(Qt::Key_Space);
        EXPECT_TRUE(d.isUnloaded());
        EXPECT_NE(form(QLatin1String(r.window)), nullptr);
        EXPECT_TRUE(line.is_open());
    });
}

// A module on the network leaves only the tasks and the two buttons usable;
// one not yet on it also the port, the rate and 连接, which Tab passes first.
INSTANTIATE_TEST_SUITE_P(Module, TabFromTheChosenTask,
                         ::testing::Values(TabRow{"GprsLoggedOn", 1, 1, 0x80, 2, "Form16", "Command1(2)"},
                                           TabRow{"GprsNotLoggedOn", 1, 0, 0x80, 3, "Form15",
                                                  "Combo1 Combo2 Command1(0) Command1(2)"}),
                         harness::row_name);

// Tab into the tasks, forward from 取消 or back from 进入, lands on the task
// the module's answers chose, not on the one that last had the focus, so that
// Space there keeps the choice. Another task has had the focus before each
// key, as when the user looked at it with the arrows, so that Qt's own memory
// of the group's Tab stop points away from the chosen one.
struct ChosenTaskRow {
    const char* name;
    quint8 net_mode, logged_on, link_mode;
    int task;
};
void PrintTo(const ChosenTaskRow& r, std::ostream* os) { *os << r.name; }

class TabIntoTheTasks : public PreambleTest, public ::testing::WithParamInterface<ChosenTaskRow> {};

TEST_P(TabIntoTheTasks, LandsOnTheChosenTaskFromEitherSide)
{
    const ChosenTaskRow& r = GetParam();
    plug_module(r.net_mode, r.logged_on, r.link_mode);
    with_dialog([&](PreambleModeDialog& d) {
        connect_and_finish(d);
        d.activateWindow();
        QApplication::setActiveWindow(&d);
        ASSERT_EQ(d.selected_task(), r.task);
        QWidget* const chosen = d.options()[size_t(r.task - 1)];
        QWidget* other = nullptr;
        for (QWidget* o : d.options())
            if (o != chosen && o->isEnabled())
                other = o;
        ASSERT_NE(other, nullptr);

        other->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), other);
        d.Command1[PreambleModeDialog::cancel_button]->setFocus(Qt::TabFocusReason);
        harness::press_key(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), chosen) << "Tab from 取消";

        other->setFocus(Qt::TabFocusReason);
        d.Command1[PreambleModeDialog::enter_button]->setFocus(Qt::TabFocusReason);
        harness::press_key(Qt::Key_Backtab);
        EXPECT_EQ(QApplication::focusWidget(), chosen) << "Shift+Tab from 进入";

        harness::press_key(Qt::Key_Space);
        EXPECT_EQ(d.selected_task(), r.task);
    });
}

INSTANTIATE_TEST_SUITE_P(Module, TabIntoTheTasks,
                         ::testing::Values(ChosenTaskRow{"SettingMode", 1, 1, 0, 1},
                                           ChosenTaskRow{"CommunicationMode", 1, 1, 0x80, 2},
                                           ChosenTaskRow{"ShortMessageMode", 2, 1, 0x80, 4}),
                         harness::row_name);
