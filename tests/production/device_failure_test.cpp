// The device goes away under an open port: the far end of the line hangs up,
// as a USB adapter does when it is pulled out.
#include "production_fixture.h"
#include "texts.h"
#include "shell/frame_log.h"
#include "tq52/tq52_comm_window.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <ctime>
#include <iostream>

using namespace production;

namespace {
// CPU time of the whole process so far, in seconds.
double process_cpu_seconds()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}
} // namespace

TEST_F(ProductionTest, FarEndHangingUpClosesThePortOnceWithoutSpinning)
{
    start_module();
    start_program();
    script_connect(&legacy_connect::Tq52Dialog::Option2);
    script_answer(works);
    QElapsedTimer hung;
    double cpu_at_hang_up = 0;
    double cpu_used = 0;
    qint64 wall_ms = 0;
    driver.then(
        QStringLiteral("the communication window"),
        [] { return form(QStringLiteral("Form8")) && !QApplication::activeModalWidget(); },
        [&] {
            cpu_at_hang_up = process_cpu_seconds();
            hung.start();
            command(QStringLiteral("hangup"));
        });
    // Whatever the program does after the hang-up, a box included, it does
    // in this second: a busy loop would use all of it.
    driver.then(
        QStringLiteral("a second after the hang-up"), [&] { return hung.isValid() && hung.elapsed() >= 1000; },
        [&] {
            cpu_used = process_cpu_seconds() - cpu_at_hang_up;
            wall_ms = hung.elapsed();
        });
    script_answer(port_error_title);
    driver.then(
        QStringLiteral("a send after the box"),
        [&] {
            return watcher.boxes_titled(port_error_title) == 1 && !QApplication::activeModalWidget() &&
                   form(QStringLiteral("Form8"));
        },
        [] {
            auto* f8 = form<tq52::Tq52CommWindow>(QStringLiteral("Form8"));
            f8->send_area()->setPlainText(QStringLiteral("41:42:"));
            f8->Command1[0]->click();
        });
    script_answer(port_closed);
    const bool finished = wait_until([&] { return driver.finished() && wall_ms > 0; });
    std::cout << "CPU time in the second after the hang-up: " << cpu_used * 1000 << " ms of " << wall_ms << " ms\n";
    ASSERT_TRUE(finished) << driver.waiting_for().toStdString();
    EXPECT_LT(cpu_used, 0.25 * double(wall_ms) / 1000);
    EXPECT_FALSE(main()->MSComm1.PortOpen());
    EXPECT_EQ(panel(1), QStringLiteral("串口：未使用"));
    ASSERT_EQ(watcher.boxes_titled(port_error_title), 1);
    EXPECT_EQ(watcher.boxes_saying(port_closed), 1);
    for (const SeenBox& b : watcher.boxes()) {
        if (b.title == port_error_title) {
            EXPECT_TRUE(b.text.contains(qEnvironmentVariable("TERMBENCH_COM1"))) << b.text.toStdString();
        }
    }
    auto* f8 = form<tq52::Tq52CommWindow>(QStringLiteral("Form8"));
    ASSERT_NE(f8, nullptr);
    EXPECT_FALSE(f8->area(0)->toPlainText().contains(shell::log_tx_data));
    EXPECT_NE(panel(2), QStringLiteral("模块状态：发射数据"));
}
