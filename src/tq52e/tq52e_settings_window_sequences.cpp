// The timed sequences of Form15, one frame per tick: heartbeat and restart
// count (Timer1), read-back (Timer2), work mode (Timer4) and power saving
// (Timer5); the forced identity-address write (Timer3) is the settings
// windows' own (settings_window_controls.h). A sequence's timer starts at
// 100 ms and its first tick sets the working interval, which it keeps: 400 ms
// for the read-back, 1000 ms for the writes. The read-back follows the
// answers through param_step; the writes keep their own step and wait for no
// answer, so an answer that comes meanwhile changes nothing of them.
#include "tq52e_settings_values.h"
#include "tq52e_settings_window.h"
#include "tq52e/tq52e_read_steps.h"
#include "preamble_family/power_saving_write.h"
#include "protocol/frames.h"
#include "protocol/preamble_codes.h"
#include "shell/main_window.h"
#include "shell/send_checks.h"
#include "shell/shared.h"

namespace tq52e {

namespace {

using namespace protocol::preamble;
using protocol::preamble_command_frame;
using shell::shared;

constexpr int read_interval = 400;
constexpr int write_interval = 1000;
// A write sequence's step once its last frame is out.
constexpr qint16 write_done = 100;

QByteArray one(quint8 v) { return QByteArray(1, char(v)); }

// address_type_code of the address-type list's text.
quint8 address_type_code(const QString& text)
{
    const QString types[] = {QStringLiteral("ASCII"), QStringLiteral("16进制"), QStringLiteral("BCD码")};
    for (quint8 i = 0; i < 3; ++i)
        if (text == types[i])
            return i;
    return 3;
}

} // namespace

void Tq52eSettingsWindow::keep_interval(platform::Timer* t, int ms)
{
    t->setEnabled(false);
    t->setInterval(ms);
    t->setEnabled(true);
}

void Tq52eSettingsWindow::end_sequence(platform::Timer* t)
{
    t->setEnabled(false);
    unlock_buttons();
}

bool Tq52eSettingsWindow::end_on_closed_port(platform::Timer* t)
{
    if (shell::open_port())
        return false;
    end_sequence(t);
    return true;
}

void Tq52eSettingsWindow::start_heartbeat_write()
{
    if (Text4->text().isEmpty() || Text10->text().isEmpty() || !heartbeat_bytes(Text4->text()) ||
        !restart_count(Text10->text())) {
        refuse_incomplete();
        return;
    }
    Timer1->setEnabled(true);
    lock_buttons();
    shared.param_step = 0;
    write_step_ = 0;
}

void Tq52eSettingsWindow::heartbeat_tick()
{
    if (end_on_closed_port(Timer1))
        return;
    keep_interval(Timer1, write_interval);
    // The boxes are read at each tick; one that no longer fits ends the
    // sequence without its frame.
    if (write_step_ == 0) {
        const std::optional<QByteArray> h = heartbeat_bytes(Text4->text());
        if (!h)
            return end_sequence(Timer1);
        write(preamble_command_frame(code::heartbeat, sub::write, *h));
        write_step_ = 1;
        return;
    }
    if (const std::optional<quint8> n = restart_count(Text10->text()))
        write(preamble_command_frame(code::restart_count, sub::write, one(*n)));
    end_sequence(Timer1);
}

void Tq52eSettingsWindow::start_refresh()
{
    show_all_masks();
    lock_buttons();
    Timer2->setEnabled(true);
    shared.param_step = 0;
    shell::mainWin()->MSComm1.setDTREnable(false);
}

void Tq52eSettingsWindow::refresh_tick()
{
    keep_interval(Timer2, read_interval);
    const std::optional<QByteArray> request = tq52e::tq52e_step::read_request(shared.param_step);
    // A port closed under the read-back ends it as its last step does.
    if (!request || !shell::open_port()) {
        end_sequence(Timer2);
        shared.param_step = tq52e::tq52e_step::done;
        return;
    }
    write(*request);
    shared.param_step = tq52e::tq52e_step::done;
}

void Tq52eSettingsWindow::start_work_mode_write()
{
    shared.param_step = 0;
    write_step_ = 0;
    lock_buttons();
    const QString format = list_text(Combo2);
    const QString sub_mode = list_text(Combo3);
    const QString none = QStringLiteral("无");
    const bool incomplete =
        format == none || (format == QStringLiteral("透明传输") && sub_mode == none) ||
        (sub_mode == QStringLiteral("方式2") &&
         (Text5->text().isEmpty() || Text6->text().isEmpty() || Text7->text().isEmpty() || list_text(Combo4) == none));
    if (incomplete) {
        refuse_incomplete();
        unlock_buttons();
        return;
    }
    Timer4->setEnabled(true);
}

void Tq52eSettingsWindow::work_mode_tick()
{
    if (end_on_closed_port(Timer4))
        return;
    keep_interval(Timer4, write_interval);
    // A pair of choices: the first is written as 01, the second as 00.
    struct Choice {
        QComboBox* list;
        quint8 code;
        QString first;
        QString second;
        qint16 after_first;
        qint16 after_second;
    };
    const Choice choices[] = {
        {Combo1, code::work_mode, QStringLiteral("主动方式"), QStringLiteral("被动方式"), 1, 1},
        {Combo2, code::transmission, QStringLiteral("格式传输"), QStringLiteral("透明传输"), write_done, 2},
        {Combo3, code::method, QStringLiteral("方式1"), QStringLiteral("方式2"), write_done, 3},
    };
    if (write_step_ >= 0 && write_step_ < 3) {
        const Choice& c = choices[write_step_];
        const QString text = list_text(c.list);
        if (text == c.first || text == c.second) {
            write(preamble_command_frame(c.code, sub::write, one(text == c.first ? 1 : 0)));
            write_step_ = text == c.first ? c.after_first : c.after_second;
        } else if (write_step_ == 0) {
            // No work mode chosen: the format comes next all the same.
            write_step_ = 1;
        } else {
            // The list was set back to "无" meanwhile.
            end_sequence(Timer4);
        }
        return;
    }
    if (write_step_ == 3) {
        QByteArray rules;
        rules.append(char(VScroll3->number())).append(char(VScroll4->number())).append(char(VScroll5->number()));
        rules.append(char(address_type_code(list_text(Combo4))));
        write(preamble_command_frame(code::address_rules, sub::write, rules));
        write_step_ = write_done;
        return;
    }
    end_sequence(Timer4);
}

void Tq52eSettingsWindow::start_power_saving_write()
{
    if (Option3->isChecked() && (!wake_time_units(Text11->text()) || !wake_time_units(Text12->text()))) {
        refuse_incomplete();
        return;
    }
    Timer5->setEnabled(true);
    lock_buttons();
    shared.param_step = 0;
    write_step_ = 0;
}

void Tq52eSettingsWindow::power_saving_tick()
{
    if (end_on_closed_port(Timer5))
        return;
    keep_interval(Timer5, write_interval);
    if (const std::optional<QByteArray> frame =
            preamble_family::power_saving_frame(write_step_, Option3->isChecked(), Option7->isChecked())) {
        write(*frame);
        return;
    }
    if (write_step_ == 2) {
        const std::optional<QByteArray> a = wake_time_units(Text11->text());
        const std::optional<QByteArray> b = wake_time_units(Text12->text());
        if (!a || !b)
            return end_sequence(Timer5);
        write(preamble_command_frame(code::wake_times, sub::write, *a + *b));
        write_step_ = 3;
        return;
    }
    end_sequence(Timer5);
}

} // namespace tq52e
