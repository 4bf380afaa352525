/*
 * Form6 sends the test window's send area over the serial port again and again. "开始" zeroes the
 * shared send count, disables itself and starts Timer1 at 100 ms. Each tick then re-reads the
 * interval from Text1, asks the Form2 test window to write its send area, and counts in Label2
 * each write that succeeds. A missing window or a failed write stops the timer and brings "开始"
 * back, and "停止" unloads the dialog.
 */
#include "serial_continuous_send_dialog.h"
#include "tq53_test_window.h"
#include "shell/main_window.h"
#include "shell/send_checks.h"
#include "shell/shared.h"
#include "platform/controls.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tq53 {

using platform::place;

namespace {
// The first send comes this long after "开始".
constexpr int first_send_ms = 100;
// The longest interval a timer takes.
constexpr int longest_interval = 65535;
} // namespace

SerialContinuousSendDialog::SerialContinuousSendDialog() : platform::Form(QStringLiteral("Form6"))
{
    setWindowTitle(QStringLiteral("客户端--连续发送数据"));
    makeFixedDialog(4320, 2400);
    auto* interval_caption = place(new QLabel(QStringLiteral("发送数据间隔"), this), {360, 420});
    Text1 = place(new QLineEdit(QStringLiteral("3000"), this), {1800, 360, 1200, 315}, QStringLiteral("Text1"));
    platform::nameAfterCaption(Text1, interval_caption);
    place(new QLabel(QStringLiteral("毫秒"), this), {3120, 420});
    auto* count_caption = place(new QLabel(QStringLiteral("发送数据次数："), this), {360, 960});
    Label2 = place(new QLabel(QStringLiteral("0"), this), {1800, 930, 1200, 300}, QStringLiteral("Label2"));
    platform::nameAfterCaption(Label2, count_caption);
    Command1[start_button] = place(new QPushButton(QStringLiteral("开始"), this), {600, 1560, 1215, 435},
                                   platform::itemName(QStringLiteral("Command1"), start_button));
    Command1[stop_button] = place(new QPushButton(QStringLiteral("停止"), this), {2400, 1560, 1215, 435},
                                  platform::itemName(QStringLiteral("Command1"), stop_button));
    Timer1 = new platform::Timer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->onTick = [this] { tick(); };
    connect(Command1[start_button], &QPushButton::clicked, this, shell::port_command([this] { start_run(); }));
    connect(Command1[stop_button], &QPushButton::clicked, this, [this] { unload(); });
    centreOn(shell::mainWin());
}

// Text that is not a whole number, or is below 0 or above 65535, gives 0: "3000" gives 3000, while
// "70000" and "abc" give 0.
int SerialContinuousSendDialog::interval_of(const QString& text)
{
    bool number = false;
    const int ms = text.toInt(&number);
    return number && ms >= 0 && ms <= longest_interval ? ms : 0;
}

void SerialContinuousSendDialog::start_run()
{
    // The first send comes 100 ms after the click; tick then sets the interval typed in Text1.
    Timer1->setInterval(first_send_ms);
    Timer1->setEnabled(true);
    shell::shared.send_count = 0;
    Command1[start_button]->setEnabled(false);
}

void SerialContinuousSendDialog::tick()
{
    // An edit of the interval applies from the next tick on.
    Timer1->setInterval(interval_of(Text1->text()));
    // A port that has closed (the device hung up) or a write that failed
    // ends the run: only what went out counts, and 开始 is back.
    auto* test_window = platform::findForm<Tq53TestWindow>(QStringLiteral("Form2"));
    if (!test_window || !test_window->write_send_area()) {
        Timer1->setEnabled(false);
        Command1[start_button]->setEnabled(true);
        return;
    }
    // The count rises only after a write that succeeded. It lives in shell::shared and is zeroed
    // at each start.
    ++shell::shared.send_count;
    Label2->setText(QString::number(shell::shared.send_count));
}

} // namespace tq53
