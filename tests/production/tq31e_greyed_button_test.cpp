// Form17's buttons that grey themselves while it talks to the module,
// pressed by Space on the real program against termbench-modsim: a digit
// typed meanwhile and just after changes no box, and the button has the focus
// back once usable, so that Space again presses it again: 开始读取 starts,
// then pauses.
#include "tq31e_window_fixture.h"
#include "texts.h"
#include "harness/keys.h"
#include <QApplication>
#include <QPushButton>

using namespace production;

namespace {

// Script: once the window shows, and the welcome page the program shows after
// its start, the button takes the focus as Tab gives it and Space presses it.
void script_space_on(Driver& driver, QPushButton* tq31e::Tq31eParamWindow::*button)
{
    driver.then(
        QStringLiteral("the window, and the welcome page the program shows after its start"),
        [] { return form17()->isVisible() && platform::findForm(QStringLiteral("Form3")); },
        [button] {
            harness::focus_by_tab(form17()->*button);
            harness::press_key(Qt::Key_Space);
        });
}

} // namespace

TEST_F(Tq31eWindowProductionTest, SpaceTwiceOnStartReadingStartsThenPauses)
{
    open_form17();
    ASSERT_NE(form17(), nullptr);
    form17()->Text12->setText(QStringLiteral("20"));
    script_space_on(driver, &tq31e::Tq31eParamWindow::Command13);
    QWidget* focus_while_reading = nullptr;
    driver.then(
        QStringLiteral("the second request"), [] { return form17()->Label28->text() == QStringLiteral("读2"); },
        [&focus_while_reading] {
            focus_while_reading = QApplication::focusWidget();
            harness::press_key(Qt::Key_5);
            harness::press_key(Qt::Key_Space);
        });
    ASSERT_TRUE(wait_until([&] { return driver.finished(); })) << driver.waiting_for().toStdString();
    EXPECT_EQ(focus_while_reading, form17()->Command13);
    EXPECT_EQ(form17()->Command13->text(), QStringLiteral("开始读取"));
    EXPECT_FALSE(form17()->Timer4->Enabled());
    EXPECT_TRUE(form17()->Command8->isEnabled());
    EXPECT_EQ(form17()->Text12->text(), QStringLiteral("20"));
}

TEST_F(Tq31eWindowProductionTest, DigitTypedDuringAndAfterRefreshChangesNoBox)
{
    open_form17();
    ASSERT_NE(form17(), nullptr);
    const QString identity = form17()->Text8->text();
    script_space_on(driver, &tq31e::Tq31eParamWindow::Command8);
    QWidget* focus_while_grey = nullptr;
    driver.then(
        QStringLiteral("the read under way"), [] { return !form17()->Command8->isEnabled(); },
        [&focus_while_grey] {
            focus_while_grey = QApplication::focusWidget();
            harness::press_key(Qt::Key_5);
        });
    QWidget* focus_after = nullptr;
    driver.then(
        QStringLiteral("the read over"), [] { return form17()->Command8->isEnabled(); },
        [&focus_after] {
            focus_after = QApplication::focusWidget();
            harness::press_key(Qt::Key_5);
        });
    ASSERT_TRUE(wait_until([&] { return driver.finished(); }, 15000)) << driver.waiting_for().toStdString();
    EXPECT_EQ(focus_while_grey, form17());
    EXPECT_EQ(focus_after, form17()->Command8);
    EXPECT_EQ(form17()->Text8->text(), identity);
}

// The module pulled out while 刷新 is grey: one box names the port, the read
// ends, and 刷新 has the focus back, so that the next key neither changes a
// box nor goes astray; 退出 then leaves the window.
TEST_F(Tq31eWindowProductionTest, ModulePulledOutDuringRefreshGivesTheFocusBackOnOneBox)
{
    open_form17();
    ASSERT_NE(form17(), nullptr);
    const QString identity = form17()->Text8->text();
    script_space_on(driver, &tq31e::Tq31eParamWindow::Command8);
    driver.then(
        QStringLiteral("the read under way"), [] { return !form17()->Command8->isEnabled(); },
        [this] { command(QStringLiteral("hangup")); });
    script_answer(port_error_title);
    QWidget* focus_after = nullptr;
    driver.then(
        QStringLiteral("the read over, the box answered"),
        [] { return form17()->Command8->isEnabled() && !QApplication::activeModalWidget(); },
        [&focus_after] {
            focus_after = QApplication::focusWidget();
            harness::press_key(Qt::Key_5);
        });
    ASSERT_TRUE(wait_until([&] { return driver.finished(); }, 15000)) << driver.waiting_for().toStdString();
    EXPECT_EQ(focus_after, form17()->Command8);
    EXPECT_EQ(form17()->Text8->text(), identity);
    EXPECT_FALSE(main()->MSComm1.PortOpen());
    EXPECT_EQ(watcher.boxes().size(), 1u);
    EXPECT_EQ(watcher.boxes_titled(port_error_title), 1);

    driver.then(
        QStringLiteral("退出"), [] { return true; },
        [] {
            harness::focus_by_tab(form17()->Command10);
            harness::press_key(Qt::Key_Space);
        });
    ASSERT_TRUE(wait_until([&] { return driver.finished() && !form17(); })) << driver.waiting_for().toStdString();
    EXPECT_EQ(watcher.boxes().size(), 1u);
}
