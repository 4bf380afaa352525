// The timed sequences of Form17, one frame per tick. Each timer is designed at
// 100 ms and set by every tick to its working interval (1000 ms for the write
// sequences, 400 ms for the read-back), which it keeps after the sequence: the
// first frame goes 100 ms after a window's first start, one working interval
// after later ones. The write sequences keep their own step; the read-back
// sends the query that sms_param_step names, and the reply handler stores the
// next one.
#include "leading_number.h"
#include "read_back_replies.h"
#include "tq31e_param_window.h"
#include "preamble_family/power_saving_write.h"
#include "protocol/frames.h"
#include "protocol/tq31e_codes.h"
#include "shell/send_checks.h"
#include "shell/shared.h"
#include "platform/dialogs.h"
#include "platform/text.h"

namespace tq31e {

using namespace protocol::preamble;
using protocol::preamble_command_frame;

namespace {

constexpr int write_interval_ms = 1000;
constexpr int read_interval_ms = 400;
// sms_param_step while a query is out and no answer has come.
constexpr qint16 query_out = 100;

const QString none_chosen = QStringLiteral("无");

QByteArray one(quint8 v) { return QByteArray(1, char(v)); }

// address_type_code of the address-type list's text.
quint8 address_type_code(const QString& text)
{
    const QString types[] = {QStringLiteral("ASCII"), QStringLiteral("16进制"), QStringLiteral("BCD码"),
                             QStringLiteral("P83模式")};
    for (quint8 i = 0; i < 4; ++i)
        if (text == types[i])
            return i;
    return 0;
}

// A wake-up delay in ms as units of 400 ms, each step to the nearest whole
// number (halves to even); nothing when it does not fit two bytes.
std::optional<quint16> wake_units(const QString& text)
{
    const double ms = leading_number(text);
    if (!(ms >= 0 && ms < 1e12))
        return std::nullopt;
    const qint64 units = platform::roundHalfEven(double(platform::roundHalfEven(ms)) / 400);
    if (units > 0xFFFF)
        return std::nullopt;
    return quint16(units);
}

} // namespace

void Tq31eParamWindow::start_work_mode_write()
{
    write_step_ = 0;
    Timer1->setEnabled(true);
    Disable_Command();
}

void Tq31eParamWindow::ask_for_work_form()
{
    // The question ends the sequence before it is shown: it comes once per
    // press, no tick runs beneath it, and the buttons are back for the next
    // press once a choice is made.
    end_work_mode_write();
    Combo1->setFocus();
    platform::msgBox(QStringLiteral("你必须选择需要的工作方式"), platform::Buttons::Ok, platform::Icon::None,
                     QStringLiteral("提示信息"));
}

void Tq31eParamWindow::end_work_mode_write()
{
    Timer1->setEnabled(false);
    Enable_Command();
}

void Tq31eParamWindow::work_mode_tick()
{
    if (!shell::open_port())
        return end_work_mode_write();
    Timer1->setInterval(write_interval_ms);
    switch (write_step_) {
    case 0: {
        const QString form = Combo1->currentText();
        if (form == none_chosen)
            return ask_for_work_form();
        if (form == QStringLiteral("主动形式"))
            write(preamble_command_frame(code::work_mode, sub::write, one(1)));
        else if (form == QStringLiteral("被动形式"))
            write(preamble_command_frame(code::work_mode, sub::write, one(0)));
        write_step_ = 1;
        return;
    }
    case 1: {
        // The transmission as this window writes it: 00 format, 01 and 02 the
        // transparent methods.
        const QString transmission = Combo2->currentText();
        if (transmission == none_chosen)
            return ask_for_work_form();
        const QString choices[] = {QStringLiteral("格式传输"), QStringLiteral("透明1"), QStringLiteral("透明2")};
        for (quint8 i = 0; i < 3; ++i) {
            if (transmission == choices[i]) {
                write(preamble_command_frame(code::transmission, sub::write, one(i)));
                write_step_ = i == 2 ? 4 : 5;
            }
        }
        return;
    }
    case 4: {
        QByteArray settings;
        for (const widgets::Spin* spin : {VS1, VS2, VS3})
            settings.append(char(spin->number()));
        settings.append(char(address_type_code(Combo4->currentText())));
        write(preamble_command_frame(code::address_rules, sub::write, settings));
        write_step_ = 5;
        return;
    }
    case 5:
        return end_work_mode_write();
    default:
        return;
    }
}

void Tq31eParamWindow::start_power_saving_write()
{
    if (Option5->isChecked() && (!wake_units(Text11->text()) || !wake_units(Text13->text())))
        return refuse();
    Timer3->setEnabled(true);
    Disable_Command();
    write_step_ = 0;
}

void Tq31eParamWindow::end_power_saving_write()
{
    Timer3->setEnabled(false);
    Command14->setEnabled(true);
    Enable_Command();
}

void Tq31eParamWindow::power_saving_tick()
{
    if (!shell::open_port())
        return end_power_saving_write();
    Timer3->setInterval(write_interval_ms);
    if (const std::optional<QByteArray> frame =
            preamble_family::power_saving_frame(write_step_, Option5->isChecked(), Option7->isChecked()))
        return write(*frame);
    switch (write_step_) {
    case 2: {
        const std::optional<quint16> data = wake_units(Text11->text());
        const std::optional<quint16> idle = wake_units(Text13->text());
        if (!data || !idle) {
            // Changed since the click to a value that does not fit: this
            // frame does not go out and the sequence ends as it would.
            write_step_ = 3;
            refuse();
            return;
        }
        QByteArray delays;
        for (quint16 v : {*data, *idle})
            delays.append(char(v >> 8)).append(char(v & 0xFF));
        write(preamble_command_frame(code::wake_times, sub::write, delays));
        write_step_ = 3;
        return;
    }
    case 3:
        return end_power_saving_write();
    default:
        return;
    }
}

void Tq31eParamWindow::show_refresh_masks()
{
    const std::pair<QLabel*, const char*> masks[] = {
        {Label10, "****"},     {Label5, "**:**:**:**:"}, {Label3, "* * * *"},     {Label4, "* * * *"},
        {Label15, "**"},       {Label16, "**"},          {Label17, "**"},         {Label18, "**"},
        {Label30, "**"},       {Label6, "***********"},  {Label9, "**:**:"},      {Label19, "**"},
        {Label22, "**"},       {Label7, "********"},     {Label8, "***********"}, {Label12, "*******"},
        {Label13, "********"},
    };
    for (const auto& [label, text] : masks)
        label->setText(QLatin1String(text));
}

void Tq31eParamWindow::start_read_back()
{
    show_refresh_masks();
    shell::shared.sms_param_step = 0;
    Timer2->setEnabled(true);
    Disable_Command();
}

void Tq31eParamWindow::read_back_tick()
{
    if (!shell::open_port())
        return end_read_back();
    Timer2->setInterval(read_interval_ms);
    qint16& step = shell::shared.sms_param_step;
    const std::optional<QByteArray> query = tq31e::read_back_query(step);
    if (!query)
        return end_read_back();
    write(*query);
    step = query_out;
}

void Tq31eParamWindow::end_read_back()
{
    Timer2->setEnabled(false);
    Enable_Command();
    shell::shared.sms_param_step = query_out;
}

} // namespace tq31e
