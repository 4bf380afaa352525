// Tab 1 of Form2: the five setting commands, one whole frame per click, and
// the read-back, one query per 100 ms tick. Nothing waits for the module:
// rx_tq53_settings_reply shows the answers whenever they come.
#include "setting_frames.h"
#include "password_box.h"
#include "tq53_test_window.h"
#include "protocol/d7_codes.h"
#include "protocol/d7_engine.h"
#include "protocol/frames.h"
#include "protocol/tq53_codes.h"
#include "shell/main_window.h"
#include "shell/receive_mode.h"
#include "shell/send_checks.h"
#include "shell/shared.h"

namespace tq53 {

using namespace protocol::d7;

namespace {

void write(const QByteArray& frame)
{
    if (shell::MainWindow* w = shell::mainWin())
        w->MSComm1.Output(frame);
}

const QString value_mask = QStringLiteral("**********");

// The read-back's queries by param_step; the last one ends it.
const QByteArray& read_back_query(qint16 step)
{
    static const QByteArray queries[] = {
        protocol::d7_short_frame(code::version),
        protocol::d7_command_frame(tq53_codes::sms_password, sub::read),
        protocol::d7_command_frame(tq53_codes::net_protocol, sub::read),
        protocol::d7_command_frame(tq53_codes::server_port, sub::read),
        protocol::d7_command_frame(tq53_codes::server_ip, sub::read),
    };
    return queries[step];
}
constexpr qint16 read_back_steps = 5;

} // namespace

void Tq53TestWindow::set_ip_tq53()
{
    write(server_ip_frame({Text3[0]->text(), Text3[1]->text(), Text3[2]->text(), Text3[3]->text()}));
}

void Tq53TestWindow::set_sms_tq53() { write(password_frame(Text1->text())); }

void Tq53TestWindow::set_port_tq53() { write(port_frame(Text2->text())); }

void Tq53TestWindow::set_baud_tq53() { write(baud_frame(Combo1->currentText())); }

void Tq53TestWindow::set_pr_tq53() { write(protocol_frame(Combo2->currentText())); }

void Tq53TestWindow::show_value_masks()
{
    for (int i : {version_label, password_label, protocol_label, port_label, ip_label})
        Label1[i]->setText(value_mask);
}

void Tq53TestWindow::start_read_back()
{
    show_value_masks();
    Timer1->setEnabled(true);
    shell::shared.param_step = 0;
    // No reply that an earlier command left half read is taken for an answer.
    shell::expect_field(wait_head, 1);
}

void Tq53TestWindow::read_back_tick()
{
    qint16& step = shell::shared.param_step;
    if (step < 0 || step >= read_back_steps)
        return;
    // A port closed under the read-back (the port-error box said why) ends
    // it; the labels not yet answered keep their masks.
    platform::CommPort* port = shell::open_port();
    if (!port) {
        Timer1->setEnabled(false);
        step = read_back_steps;
        return;
    }
    const qint16 now = step++;
    if (step == read_back_steps)
        Timer1->setEnabled(false);
    port->Output(read_back_query(now));
}

} // namespace tq53
