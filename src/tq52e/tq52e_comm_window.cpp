/*
 * Builds and runs the TQ52E communication window Form16. The constructor lays out the controls and
 * wires the buttons through on_click, wrapping those that need the port in port_command. It then
 * hooks up both timers, sets form16_open, shows the controls for the found work mode and switches
 * to receive mode 15. Received bytes arrive through start_block and add_to_block, and each call
 * restarts the 200 ms quiet timer. When that timer fires, end_block logs the whole block, cuts the
 * data out of it by work mode and clears param_read_active. Unloading clears form16_open and ends
 * any running read-back.
 */
#include "tq52e_comm_window.h"
#include "block_cut.h"
#include "protocol/hex_text.h"
#include "shell/frame_log.h"
#include "shell/main_window.h"
#include "shell/port_open.h"
#include "shell/receive_mode.h"
#include "shell/send_checks.h"
#include "shell/shared.h"
#include "shell/status.h"
#include "platform/action_label.h"
#include "platform/geometry.h"
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace tq52e {

using shell::shared;

namespace {

// The frame log's prefixes; a line is split once after 42 characters (14
// bytes of hex_colon_text).
constexpr shell::LogSplit log_split{42, 42};
// How long the line must be quiet before a received block shows.
constexpr int quiet_ms = 200;
// The widths of the identity address's value label alone and beside its
// second pair.
constexpr int identity_wide = 1215;
// Used while the second pair's label is visible beside the identity value.
constexpr int identity_narrow = 615;

} // namespace

Tq52eCommWindow::Tq52eCommWindow() : platform::Form(QStringLiteral("Form16"))
{
    // Must come first: Command1, Label1, Text1 and both timers are created there and used by every
    // line below.
    build_layout();

    connect(send_area(), &QPlainTextEdit::textChanged, this, [this] { update_byte_count(); });
    connect(Command1[send_button], &QPushButton::clicked, this,
            shell::port_command([this] { on_click(send_button, &Tq52eCommWindow::send_data); }));
    connect(Command1[read_button], &QPushButton::clicked, this,
            shell::port_command([this] { on_click(read_button, &Tq52eCommWindow::read_data); }));
    connect(Command1[memory_check_button], &QPushButton::clicked, this,
            shell::port_command([this] { on_click(memory_check_button, &Tq52eCommWindow::check_memory); }));
    connect(Command1[exit_button], &QPushButton::clicked, this,
            [this] { on_click(exit_button, &Tq52eCommWindow::exit_window); });
    connect(Command1[refresh_button], &QPushButton::clicked, this,
            shell::port_command([this] { on_click(refresh_button, &Tq52eCommWindow::start_read_back); }));
    // Each quiet-timer tick closes the block gathered so far.
    rTimer->onTick = [this] { end_block(); };
    Timer3->onTick = [this] { read_back_tick(); };
    // Label1[0] is the identity address's value label; activating it shows or hides the second
    // pair.
    connect(static_cast<platform::ActionLabel*>(Label1[0]), &platform::ActionLabel::activated, this,
            [this] { toggle_second_pair(); });

    // The open flag is set before receive mode 15 takes over the port.
    shared.form16_open = true;
    lay_out_for_mode();
    shell::set_receive_mode(15);
    for (int item : {receiver_box, module_box, sender_box})
        box(item)->clear();
    shell::show_port_in_use();
}

void Tq52eCommWindow::lay_out_for_mode()
{
    // Passive modes show the module address box and the read and memory check buttons, and format
    // modes show the sender and receiver boxes. For example, active transparent mode hides all of
    // these.
    const WorkMode mode = found_work_mode();
    const bool passive = mode == WorkMode::passive_format || mode == WorkMode::passive_transparent;
    const bool format = mode == WorkMode::passive_format || mode == WorkMode::active_format;
    Label2[module_caption]->setVisible(passive);
    box(module_box)->setVisible(passive);
    Command1[read_button]->setVisible(passive);
    Command1[memory_check_button]->setVisible(passive);
    for (int item : {sender_caption, receiver_caption})
        Label2[size_t(item)]->setVisible(format);
    for (int item : {receiver_box, sender_box})
        box(item)->setVisible(format);
}

void Tq52eCommWindow::on_click(int button, void (Tq52eCommWindow::*command)())
{
    // The QPointer becomes null if the command destroys the button, for example by unloading the
    // window. The exit button and any button of an unloaded window stay disabled.
    QPointer<QPushButton> b = Command1[size_t(button)];
    b->setEnabled(false);
    (this->*command)();
    if (button != exit_button && b && !isUnloaded())
        b->setEnabled(true);
}

void Tq52eCommWindow::log_sent(const QByteArray& frame)
{
    shell::append_log_line(area(source_text), shell::log_sent, protocol::to_hex_colon_text(frame), log_split);
}

void Tq52eCommWindow::log_request(const QString& module, const QString& rest)
{
    shell::append_log_line(area(source_text), shell::log_sent, QStringLiteral("24:") + module + rest, log_split);
}

void Tq52eCommWindow::show_passive_address(const QString& text)
{
    ParameterLabels::show_passive_address(text);
    box(module_box)->setText(text);
}

void Tq52eCommWindow::log_answer(const QByteArray& frame)
{
    shell::append_log_line(area(source_text), shell::log_received, protocol::to_hex_colon_text(frame), log_split);
}

void Tq52eCommWindow::restart_block_timer()
{
    // Disabling first restarts the count, so the 200 ms are measured from the latest bytes.
    rTimer->setEnabled(false);
    rTimer->setInterval(quiet_ms);
    rTimer->setEnabled(true);
}

void Tq52eCommWindow::start_block(const QByteArray& head)
{
    block_ = {};
    block_.append(head);
    restart_block_timer();
}

void Tq52eCommWindow::add_to_block(const QByteArray& bytes)
{
    block_.append(bytes);
    restart_block_timer();
}

void Tq52eCommWindow::end_block()
{
    rTimer->setEnabled(false);
    // Resets the receiver's expected field to 0 with a length of 1, as start_read_back does.
    shell::expect_field(0, 1);
    // The block is moved out, leaving block_ empty for the next head.
    const shell::ReceivedBytes block = std::exchange(block_, {});
    shell::append_log_hex(area(source_text), shell::log_received, block, log_split);
    // The receive area shows the data alone: the heads and the closing byte
    // are cut away, and the sender's address goes into its box.
    const BlockCut cut = cut_block(found_work_mode(), block.size());
    area(receive_text)->setPlainText(shell::hex_colon_pieces(block, cut.from, cut.to));
    if (cut.has_sender)
        box(sender_box)->setText(protocol::to_hex_colon_text(block.mid(cut.sender, cut.sender_end - cut.sender)));
    // Clearing the flag routes later replies to data traffic rather than the read-back.
    shared.param_read_active = false;
}

void Tq52eCommWindow::toggle_second_pair()
{
    QLabel* first = Label1[0];
    // A hidden Label1[27] means it is about to be shown, so the identity label narrows from 1215
    // to 615 twips to make room.
    const bool show_second = Label1[27]->isHidden();
    first->resize(platform::twips(show_second ? identity_narrow : identity_wide), first->height());
    Label1[27]->setVisible(show_second);
}

void Tq52eCommWindow::exit_window()
{
    shell::close_port_if_open();
    unload();
}

void Tq52eCommWindow::onUnload()
{
    shared.form16_open = false;
    // Without the main window, only the open flag is cleared.
    if (!shell::mainWin())
        return;
    // A read-back ends with the window.
    end_refresh();
    shell::close_port_if_open();
}

} // namespace tq52e
