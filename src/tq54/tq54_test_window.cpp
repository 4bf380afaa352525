/*
 * Wires up the TQ54 test window. Its buttons go through shell::connect_port_commands, each timer's
 * tick goes to its handler, and the Tq54View methods put rx_tq54_reply's values into the labels
 * and boxes. Received data is appended to the receive area; Timer4, restarted on each burst, ends
 * the line once data stop. Leaving closes the port, and an unload during a read-back or a baud
 * wait clears the shared read flags.
 */
#include "tq54_test_window.h"
#include "shell/port_open.h"
#include "shell/send_checks.h"
#include "shell/main_window.h"
#include "shell/shared.h"
#include <QLabel>
#include <QPushButton>

namespace tq54 {

using shell::shared;

namespace {
// The send area's example: thirty bytes (0B and 10 are not among them).
const QString example_data =
    QStringLiteral("00:01:02:03:04:05:06:07:08:09:0A:0C:0D:0E:0F:11:22:33:44:55:66:77:88:99:AA:BB:CC:DD:EE:FF:");
} // namespace

Tq54TestWindow::Tq54TestWindow() : platform::Form(QStringLiteral("Form12"))
{
    build_layout();
    shell::connect_port_commands(this, {
                                           {Command1, &Tq54TestWindow::write_domain},
                                           {Command2, &Tq54TestWindow::write_baud_rate},
                                           {Command3, &Tq54TestWindow::write_protocol},
                                           {Command4, &Tq54TestWindow::write_port},
                                           {Command5, &Tq54TestWindow::start_read_back},
                                           {Command6, &Tq54TestWindow::start_send},
                                       });
    connect(Command7, &QPushButton::clicked, this, [this] { exit_click(); });
    Timer2->onTick = [this] { read_back_tick(); };
    Timer3->onTick = [this] { end_baud_answer_wait(); };
    Timer1->onTick = [this] { write_send_area(); };
    endtimer->onTick = [this] { end_send(); };
    Timer4->onTick = [this] { end_received_line(); };

    // No read-back of another window goes on here: until this window asks,
    // every byte is data.
    shared.param_read_active = false;
    Text2->setPlainText(example_data);
}

void Tq54TestWindow::show_domain(const QString& text) { Text5->setPlainText(text); }
void Tq54TestWindow::show_protocol(const QString& text) { Label3->setText(text); }
void Tq54TestWindow::show_port(const QString& text) { Label4->setText(text); }
void Tq54TestWindow::show_version(const QString& text) { Label5->setText(text); }
void Tq54TestWindow::show_port_settings(const QString& text) { Label2->setText(text); }

void Tq54TestWindow::append_received(const QString& text) { Text3->appendAtEnd(text); }

void Tq54TestWindow::restart_display_timer(int quiet_ms)
{
    // Disabling first restarts the countdown, so each burst moves the line end another quiet_ms
    // later. At 200 ms, bytes arriving every 100 ms never end the line.
    Timer4->setEnabled(false);
    Timer4->setInterval(quiet_ms);
    Timer4->setEnabled(true);
}

void Tq54TestWindow::end_received_line()
{
    Timer4->setEnabled(false);
    Text3->appendAtEnd(QStringLiteral("\r\n"));
}

void Tq54TestWindow::exit_click()
{
    shell::close_port_if_open();
    unload();
}

void Tq54TestWindow::onUnload()
{
    // A read-back or a baud-rate wait ends with the window: no later window
    // takes data for answers.
    if (reading_back_ || awaiting_baud_) {
        // The shared flags are cleared only when this window set them, so a read state the window
        // never started is left as it is.
        shared.param_read_active = false;
        shared.param_step = 0;
    }
    if (shell::mainWin())
        shell::close_port_if_open();
}

} // namespace tq54
