// A click back into Form17 on the real back ends, with the calculator the
// active window before it: a click on a caption leaves the focus on the
// control the user was last on in Form17, not on one Form17 had at an earlier
// visit, nor on one the user left before clicking a box.
#include "tq31e_window_fixture.h"
#include "harness/control_tree.h"
#include "harness/keys.h"
#include "shell/address_calculator.h"
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

using namespace production;

namespace {

QWidget* form17_caption() { return harness::reading(form17(), QStringLiteral("工作形式")); }

} // namespace

class Tq31eClickBack : public Tq31eWindowProductionTest {
protected:
    // Form17 over the open port, shown again once the welcome page is up, so
    // that it is the active window.
    void show_form17_over_welcome_page()
    {
        open_form17();
        driver.then(
            QStringLiteral("the welcome page"),
            [] {
                platform::Form* welcome = form(QStringLiteral("Form3"));
                return welcome && welcome->isVisible();
            },
            [] { shell::show_child(QStringLiteral("Form17"), 0, 0, 9000, 11940); });
    }
    // Script: once Form17 shows, active with no box over it, act runs.
    void once_form17_is_active(std::function<void()> act)
    {
        driver.then(
            QStringLiteral("Form17, active"),
            [this] {
                return form17() && form17()->isVisible() && main()->isActiveWindow() &&
                       !QApplication::activeModalWidget() &&
                       main()->workspace()->activeSubWindow() == form17()->parentWidget();
            },
            std::move(act));
    }
    // Script: once the calculator is the active window, act runs.
    void once_the_calculator_is_active(std::function<void()> act)
    {
        driver.then(
            QStringLiteral("the calculator, active"),
            [this] {
                platform::Form* calculator = form(QStringLiteral("Form9"));
                return calculator && main()->workspace()->activeSubWindow() == calculator->parentWidget();
            },
            std::move(act));
    }
    // Whether Form17 is the active window with the focus on the control.
    bool form17_has_focus_on(const QWidget* control)
    {
        return wait_until([&] {
            return driver.finished() && QApplication::focusWidget() == control &&
                   main()->workspace()->activeSubWindow() == form17()->parentWidget();
        });
    }
};

// The grid clicked, the calculator opened and Form17 given back by Ctrl+Tab;
// eight Tab stops on to 组内最大数, Ctrl+Tab to the calculator, a click on a
// caption of Form17.
TEST_F(Tq31eClickBack, ACaptionGivesBackTheControlTheWalkEndedOn)
{
    show_form17_over_welcome_page();
    once_form17_is_active([this] {
        QTest::mouseClick(form17()->Grid, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), form17()->Grid);
        main()->calc_address->trigger();
    });
    once_the_calculator_is_active([this] {
        harness::ctrl_tab();
        ASSERT_EQ(main()->workspace()->activeSubWindow(), form17()->parentWidget());
        for (int i = 0; i < 8; ++i)
            harness::press_key(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), form17()->Text7);
        harness::ctrl_tab();
    });
    once_the_calculator_is_active([] { QTest::mouseClick(form17_caption(), Qt::LeftButton); });
    ASSERT_TRUE(form17_has_focus_on(form17()->Text7))
        << driver.waiting_for().toStdString() << ", the focus on " << harness::widget_text(QApplication::focusWidget());
}

// Tab to 退出, the calculator opened, a click on the box 短信密码 and then on a
// caption: the focus stays in the box.
TEST_F(Tq31eClickBack, ACaptionAfterABoxLeavesTheFocusInTheBox)
{
    show_form17_over_welcome_page();
    once_form17_is_active([this] {
        ASSERT_TRUE(harness::tab_to(form17()->Command10));
        main()->calc_address->trigger();
    });
    once_the_calculator_is_active([] {
        QTest::mouseClick(form17()->Text1, Qt::LeftButton);
        QTest::mouseClick(form17_caption(), Qt::LeftButton);
    });
    ASSERT_TRUE(form17_has_focus_on(form17()->Text1))
        << driver.waiting_for().toStdString() << ", the focus on " << harness::widget_text(QApplication::focusWidget());
}
