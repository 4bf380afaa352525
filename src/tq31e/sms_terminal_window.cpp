/*
 * Builds the TQ31E terminal window and selects receive mode 18, whose handler fills and feeds it.
 * The traffic half gathers message bytes and calls restart_block_timer. Once the line has been
 * quiet for 200 ms, rTimer fires show_block. Timer5 drives the read-back ticks, and the value
 * labels start as placeholders that the read-back's answers replace through the show_ methods.
 * Closing the window hides the short-message manner menu it showed and closes the port if it is
 * still open.
 */
#include "sms_terminal_window.h"
#include "protocol/sms_frame.h"
#include "shell/frame_log.h"
#include "shell/main_window.h"
#include "shell/port_open.h"
#include "shell/send_checks.h"
#include "shell/receive_mode.h"
#include "shell/shared.h"
#include "shell/status.h"
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace tq31e {

using shell::shared;

namespace {
// A frame log line longer than 44 characters is cut after its 45th.
constexpr shell::LogSplit split_after_45{44, 45};
// A block is shown once the line has been quiet this long.
constexpr int block_quiet_ms = 200;
} // namespace

SmsTerminalWindow::SmsTerminalWindow() : platform::Form(QStringLiteral("TQ31E"))
{
    build_layout();
    setWindowTitle(QStringLiteral("TQ31E设置"));
    reset_value_labels();

    // Each of the five buttons passes its own index to command_click.
    for (int i = 0; i < 5; ++i)
        connect(Command1[size_t(i)], &QPushButton::clicked, this, [this, i] { command_click(i); });
    connect(Command2, &QPushButton::clicked, this, shell::port_command([this] { readback_click(); }));
    connect(send_area(), &QPlainTextEdit::textChanged, this, [this] { update_byte_count(); });
    rTimer->onTick = [this] { show_block(); };
    Timer5->onTick = [this] { readback_tick(); };

    shell::mainWin()->sms_Manner->menuAction()->setVisible(true);
    lay_out_for_mode();
    shell::set_receive_mode(18);
    area(log_text)->clear();
    send_area()->clear();
    area(receive_text)->clear();
    box(sender_box)->clear();
    box(receiver_box)->clear();
    Text2->clear();
    update_byte_count();
    // Lowered so the handler reads traffic until a read-back raises it.
    shared.sms_param_read_active = false;
    shell::show_port_in_use();
}

void SmsTerminalWindow::lay_out_for_mode()
{
    // Both bytes are judged as read_sms_traffic judges them: work mode 0 is passive, and any
    // nonzero transmission, 2 included, is format.
    const bool passive = shared.module_work_mode[0] == 0;
    const bool format = shared.module_transmission[0] != 0;
    for (QWidget* w : {static_cast<QWidget*>(Label11), static_cast<QWidget*>(Text2),
                       static_cast<QWidget*>(Command1[read_button]), static_cast<QWidget*>(Command1[status_button])})
        w->setVisible(passive);
    for (QWidget* w :
         {Text1[sender_box], Text1[receiver_box], static_cast<QWidget*>(Label1[4]), static_cast<QWidget*>(Label1[5])})
        w->setVisible(format);
}

Manner SmsTerminalWindow::checked_manner()
{
    const shell::MainWindow* w = shell::mainWin();
    // The checks run in order, so Chinese wins when several are set; with none set the manner is
    // hex.
    if (w->chinese->isChecked())
        return Manner::chinese;
    if (w->english->isChecked())
        return Manner::english;
    return Manner::hex;
}

void SmsTerminalWindow::clear_text(int item)
{
    if (item == log_text || item == receive_text)
        area(item)->clear();
    else if (item == send_text)
        send_area()->clear();
    else
        box(item)->clear();
}

void SmsTerminalWindow::update_byte_count()
{
    const shell::MainWindow* w = shell::mainWin();
    // Hex text takes three characters per byte, as in 41:42:, so 6 characters count 2 bytes; a
    // Chinese character counts 2 and an English one 1. With none of the three checked, the count
    // and the status are left as they were.
    const qsizetype n = message_text(send_area()->toPlainText()).size();
    qsizetype count;
    if (w->chinese->isChecked())
        count = 2 * n;
    else if (w->english->isChecked())
        count = n;
    else if (w->sendhex->isChecked())
        count = n / 3;
    else
        return;
    // A longer text shows the largest length that a message frame holds.
    shared.send_byte_count = int(qMin<qsizetype>(count, protocol::sms::largest_length));
    shell::show_send_count(shared.send_byte_count);
}

void SmsTerminalWindow::reset_value_labels()
{
    const std::pair<int, const char*> placeholders[] = {
        {10, "****"}, {5, "**:**:**:**:"}, {3, "* * * *"},     {4, "* * * *"}, {12, "**"},         {13, "**"},
        {14, "**"},   {15, "**"},          {6, "***********"}, {9, "**:**:"},  {8, "***********"}, {18, "***"},
        {19, "***"},  {16, "********"},    {17, ""},           {20, "**"},
    };
    // Item 17 is emptied rather than starred; items not listed keep their text.
    for (const auto& [item, text] : placeholders)
        value[size_t(item)]->setText(QString::fromUtf8(text));
}

void SmsTerminalWindow::log_line(const QString& prefix, const QString& hex_text)
{
    shell::append_log_line(area(log_text), prefix, hex_text, split_after_45);
}

void SmsTerminalWindow::log_received(const QString& hex_text) { log_line(shell::log_received, hex_text); }

void SmsTerminalWindow::restart_block_timer()
{
    // Turning the timer off before setting it restarts its count, so each gather moves the block's
    // showing to 200 ms after the latest byte.
    rTimer->setEnabled(false);
    rTimer->setInterval(block_quiet_ms);
    rTimer->setEnabled(true);
}

void SmsTerminalWindow::show_version(const QString& rate, const QString& version)
{
    value[7]->setText(rate);
    value[8]->setText(version);
}

void SmsTerminalWindow::show_passive_address(const QString& hex_text)
{
    value[9]->setText(hex_text);
    // Also put in Text2, which lay_out_for_mode shows only in passive mode.
    Text2->setText(hex_text);
}

void SmsTerminalWindow::show_restart_time(const QString& bytes, const QString& seconds)
{
    value[16]->setText(bytes);
    value[17]->setText(seconds);
}

void SmsTerminalWindow::show_address_rules(const QString& start, const QString& length, const QString& largest,
                                           const QString& type)
{
    value[12]->setText(start);
    value[13]->setText(length);
    value[14]->setText(largest);
    value[15]->setText(type);
}

void SmsTerminalWindow::onUnload()
{
    shell::MainWindow* w = shell::mainWin();
    // With the main window gone there is no menu to hide and no port to close.
    if (!w)
        return;
    w->sms_Manner->menuAction()->setVisible(false);
    // 退出 has closed the port already; a window closed another way closes it.
    if (w->MSComm1.PortOpen())
        shell::close_port_if_open();
}

} // namespace tq31e
