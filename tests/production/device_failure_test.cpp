// The device goes away under an open port: the far end of the line hangs up,
// as a USB adapter does when it is pulled out.
#include "production_fixture.h"
#include "texts.h"
#include "shell/frame_log.h"
#include "tq52/tq52_comm_window.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <ctime>
#include <iostream>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace production;

namespace {
// CPU time of the whole process so far, in seconds.
double process_cpu_seconds()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}
// While it lives, the calling thread obeys files' access rights even as
// root: it drops the capabilities that override them from its effective set
// (the permitted set keeps them, and they come back at the end).
class ObeyFileRights {
public:
    ObeyFileRights()
    {
        if (::syscall(SYS_capget, &header_, saved_) != 0)
            return;
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        lowered_ = ::syscall(SYS_capset, &header_, lowered) == 0;
    }
    ~ObeyFileRights()
    {
        if (lowered_)
            ::syscall(SYS_capset, &header_, saved_);
    }
    ObeyFileRights(const ObeyFileRights&) = delete;
    ObeyFileRights& operator=(const ObeyFileRights&) = delete;

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
    bool lowered_ = false;
};
} // namespace

// A device the user may not open: the real box says so in Chinese and names
// the device; the dialog stays for another try.
TEST_F(ProductionTest, DeviceWithoutPermissionIsNamedInTheBox)
{
    start_module();
    const QString device = qEnvironmentVariable("TERMBENCH_COM1");
    ASSERT_EQ(::chmod(QFile::encodeName(device).constData(), 0), 0);
    ObeyFileRights obey;
    start_program();
    script_open_dialog(&shell::WelcomePage::Label1, QStringLiteral("Form5"), [] {
        auto* f = form<legacy_connect::Tq52Dialog>(QStringLiteral("Form5"));
        f->Option2->setChecked(true);
        f->Command1[0]->click();
    });
    script_answer(QStringLiteral("没有使用串口设备"));
    // The dialog, modal, on top again: still usable; it is then closed.
    bool usable = false;
    driver.then(
        QStringLiteral("the dialog after the box"),
        [this] {
            return watcher.boxes_titled(port_error_title) == 1 &&
                   QApplication::activeModalWidget() == form(QStringLiteral("Form5"));
        },
        [&usable] {
            auto* f5 = form<legacy_connect::Tq52Dialog>(QStringLiteral("Form5"));
            usable = f5->Command1[0]->isEnabled() && f5->Frame1->isEnabled();
            f5->unload();
        });
    ASSERT_TRUE(wait_until([&] { return driver.finished() && !QApplication::activeModalWidget(); }))
        << driver.waiting_for().toStdString();
    ASSERT_EQ(watcher.boxes_titled(port_error_title), 1);
    for (const SeenBox& b : watcher.boxes()) {
        if (b.title == port_error_title) {
            EXPECT_EQ(b.text, QStringLiteral("没有使用串口设备 %1 的权限，串口无法打开").arg(device));
        }
    }
    EXPECT_TRUE(usable);
    EXPECT_FALSE(main()->MSComm1.PortOpen());
}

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
            // The real box's words: how the device failed, in Chinese, and which device.
            EXPECT_EQ(b.text, QStringLiteral("串口设备 %1 已被拔出或出现故障，串口已关闭")
                                  .arg(qEnvironmentVariable("TERMBENCH_COM1")));
        }
    }
    auto* f8 = form<tq52::Tq52CommWindow>(QStringLiteral("Form8"));
    ASSERT_NE(f8, nullptr);
    EXPECT_FALSE(f8->area(0)->toPlainText().contains(shell::log_tx_data));
    EXPECT_NE(panel(2), QStringLiteral("模块状态：发射数据"));
}
