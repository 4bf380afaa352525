// The timed sequences of Form1, one frame per tick: the parameter refresh
// (Timer2) and the work-mode write (Timer4); the forced identity-address
// write (Timer3) is the settings windows' own (settings_window_controls.h).
// None waits for the module: rx_settings_reply decodes the answers whenever
// they come and redirects or ends the refresh.
#include "tq52_settings_window.h"
#include "refresh_steps.h"
#include "tq52/rx_settings_reply.h"
#include "protocol/d7_codes.h"
#include "protocol/frames.h"
#include "shell/send_checks.h"
#include "shell/shared.h"
#include "platform/dialogs.h"

namespace tq52 {

namespace {

using namespace protocol::d7;
using protocol::d7_command_frame;

// address_type_code of the address-type list's text.
quint8 address_type_code(const QString& text)
{
    if (text == QStringLiteral("16进制ASCII"))
        return 0;
    if (text == QStringLiteral("二进制"))
        return 1;
    return 2;
}

// 80 for the first item of each pair of choices, 00 for the second.
constexpr char first_choice = char(0x80);
constexpr char second_choice = 0x00;

} // namespace

void Tq52SettingsWindow::start_refresh()
{
    show_value_masks(false);
    Command1[refresh_button]->setEnabled(false);
    Timer2->setEnabled(true);
    shell::shared.param_step = 0;
}

void Tq52SettingsWindow::refresh_tick()
{
    // A port closed under the refresh ends it: nothing can be asked.
    if (!shell::open_port()) {
        tq52::end_settings_refresh();
        return;
    }
    shell::shared.param_read_active = true;
    qint16& step = shell::shared.param_step;
    if (step == settings_refresh_done) {
        tq52::end_settings_refresh();
        return;
    }
    const RefreshStep* s = refresh_step(own_refresh_, step);
    if (!s)
        return;
    write(s->frame);
    step = s->next;
    // The address rules are the last read.
    if (s->step == 9)
        tq52::end_settings_refresh();
}

void Tq52SettingsWindow::end_refresh()
{
    Timer2->setEnabled(false);
    Command1[refresh_button]->setEnabled(true);
}

void Tq52SettingsWindow::start_work_mode_write()
{
    mode_write_step_ = 0;
    Command1[work_mode_button]->setEnabled(false);
    const QString mode = list_text(Combo1);
    const QString format = list_text(Combo2);
    const QString method = list_text(Combo3);
    const QString none = QStringLiteral("无");
    const bool incomplete =
        mode == none || (mode == QStringLiteral("主动方式") && format == none) ||
        (format == QStringLiteral("透明传输") && method == none) ||
        (method == QStringLiteral("方式2") &&
         (list_text(Combo4) == none || Text5->text().isEmpty() || Text6->text().isEmpty() || Text7->text().isEmpty()));
    if (incomplete) {
        platform::msgBox(QStringLiteral("模块设置时参数不全"), platform::Buttons::Ok, platform::Icon::None,
                         QStringLiteral("系统提示"));
        Command1[work_mode_button]->setEnabled(true);
        return;
    }
    Timer4->setEnabled(true);
}

void Tq52SettingsWindow::end_work_mode_write()
{
    Command1[work_mode_button]->setEnabled(true);
    Timer4->setEnabled(false);
}

void Tq52SettingsWindow::work_mode_tick()
{
    // A port closed under the write ends it, the button given back.
    if (!shell::open_port()) {
        end_work_mode_write();
        return;
    }
    // Each list's first item is written as 80 and ends the write where nothing
    // further applies; the second as 00.
    struct Choice {
        QComboBox* list;
        quint8 code;
        QString ends_with;
    };
    const Choice choices[] = {
        {Combo1, code::work_mode, QStringLiteral("被动方式")},
        {Combo2, code::transmission, QStringLiteral("格式传输")},
        {Combo3, code::method, QStringLiteral("方式1")},
    };
    if (mode_write_step_ >= 0 && mode_write_step_ < 3) {
        const Choice& c = choices[mode_write_step_];
        ++mode_write_step_;
        if (c.list->currentIndex() < 0)
            return;
        const char value = c.list->currentIndex() == 0 ? first_choice : second_choice;
        write(d7_command_frame(c.code, sub::write, QByteArray(1, value)));
        if (list_text(c.list) == c.ends_with)
            end_work_mode_write();
        return;
    }
    if (mode_write_step_ == 3) {
        QByteArray rules;
        rules.append(char(VScroll3->number())).append(char(VScroll4->number())).append(char(VScroll5->number()));
        rules.append(char(address_type_code(list_text(Combo4))));
        write(d7_command_frame(code::address_rules, sub::write, rules));
        end_work_mode_write();
    }
}

} // namespace tq52
