// The count-down dialog asks for a power cycle; the module restarts and
// reports while the dialog is open, and the answer decides what the report
// means.
#include "production_fixture.h"
#include "texts.h"
#include "shell/power_cycle_dialog.h"
#include "shell/shared.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QPushButton>

using namespace production;

class PowerCycleTest : public ProductionTest {
protected:
    // A TQ52 in communication mode, the identity-address task: the dialog
    // opens, the module restarts in setting mode, and its report is on the
    // line before the user answers.
    void script_report_under_dialog()
    {
        start_module();
        start_program();
        script_connect(&legacy_connect::Tq52Dialog::Option1);
        driver.then(
            QStringLiteral("the count-down dialog"), [] { return dialog() && dialog()->isVisible(); },
            [this] { command(QStringLiteral("power-cycle 100 setting")); });
        driver.then(
            QStringLiteral("the restart report, written"), [this] { return module_sent(QStringLiteral("D7FD01")); },
            [this] { report_sent.start(); });
        // Across the line in well under a second.
        driver.then(QStringLiteral("the restart report, arrived"), [this] {
            return report_sent.isValid() && (main()->MSComm1.InBufferCount() >= 3 || report_sent.elapsed() > 500);
        });
    }
    static shell::PowerCycleDialog* dialog() { return form<shell::PowerCycleDialog>(QStringLiteral("Dialog")); }

    QElapsedTimer report_sent;
};

TEST_F(PowerCycleTest, ReportUnderTheCountDownLeadsToTheSettingsWindowAfterOk)
{
    script_report_under_dialog();
    driver.then(
        QStringLiteral("确定"), [] { return true; }, [] { dialog()->OKButton->click(); });
    script_answer(works);
    ASSERT_TRUE(wait_until([&] { return driver.finished() && form(QStringLiteral("Form1")) != nullptr; }))
        << driver.waiting_for().toStdString();
    EXPECT_EQ(shell::shared.receive_mode, 1);
    EXPECT_EQ(form(QStringLiteral("Form5")), nullptr);
    // The report had come: no wait window.
    EXPECT_FALSE(watcher.windows_shown().contains(QStringLiteral("Form11")));
}

TEST_F(PowerCycleTest, CancelLeavesTheWaitingReportUnreadAndThePortOpen)
{
    script_report_under_dialog();
    QElapsedTimer cancelled;
    driver.then(
        QStringLiteral("取消"), [] { return true; },
        [&] {
            cancelled.start();
            dialog()->CancelButton->click();
        });
    // Longer than the payload watchdog: a report taken for the start of a
    // status answer would have had the port closed by now.
    driver.then(
        QStringLiteral("a second and a half later"), [&] { return cancelled.isValid() && cancelled.elapsed() > 1500; },
        [this] {
            auto* f = form<legacy_connect::Tq52Dialog>(QStringLiteral("Form5"));
            ASSERT_NE(f, nullptr);
            EXPECT_TRUE(f->Frame1->isEnabled());
            EXPECT_TRUE(main()->MSComm1.PortOpen());
            EXPECT_EQ(shell::shared.receive_mode, 9);
            EXPECT_EQ(shell::shared.parse_state, 0);
            EXPECT_EQ(main()->MSComm1.InBufferCount(), 0);
            EXPECT_EQ(watcher.boxes().size(), 1u);
            // The restarted module fits the task now: 确认 again opens its window.
            f->Command1[0]->click();
        });
    script_answer(QStringLiteral("请确认您的模块信号指示灯"));
    script_answer(works);
    ASSERT_TRUE(wait_until([&] { return driver.finished() && form(QStringLiteral("Form1")) != nullptr; }))
        << driver.waiting_for().toStdString();
    EXPECT_FALSE(watcher.windows_shown().contains(QStringLiteral("Form11")));
}
