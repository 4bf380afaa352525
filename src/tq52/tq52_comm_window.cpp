/*
 * Runs the TQ52 communication window, where the engineer sends user data in the current work mode
 * and watches what comes back. The constructor builds the controls, wires the clicks and the two
 * timers, and sets the shared form8_open flag. It then empties the areas and boxes and lays the
 * window out for shared.receive_mode. Timer1 shows buffered transparent data and empties
 * shared.rx_bytes. Timer3 runs the parameter refresh. onUnload clears form8_open, ends any refresh
 * and closes the port.
 */
#include "tq52_comm_window.h"
#include "shell/frame_log.h"
#include "shell/main_window.h"
#include "shell/port_open.h"
#include "shell/send_checks.h"
#include "shell/shared.h"
#include "shell/status.h"
#include "platform/action_label.h"
#include "platform/geometry.h"
#include <QLabel>
#include <QPushButton>

namespace tq52 {

using shell::shared;

namespace {
// The widths of the identity-address label alone and beside its second half.
constexpr int identity_wide = 1215;
// Narrowed to 615 at left 1335, the label ends at 1950, exactly where Label1(27) starts, so the
// two halves of the address abut.
constexpr int identity_narrow = 615;
} // namespace

Tq52CommWindow::Tq52CommWindow(tq52::LengthForm one_byte_lengths)
    : platform::Form(QStringLiteral("Form8")), one_byte_lengths_(std::move(one_byte_lengths))
{
    build_layout();
    show_value_masks(false);

    connect(send_area(), &QPlainTextEdit::textChanged, this, [this] { update_byte_count(); });
    // Send, read, memory check and refresh are wrapped by shell::port_command. Exit and the
    // caption click are connected directly.
    connect(Command1[send_button], &QPushButton::clicked, this, shell::port_command([this] { send_data_click(); }));
    connect(Command1[read_button], &QPushButton::clicked, this, shell::port_command([this] { read_click(); }));
    connect(Command1[exit_button], &QPushButton::clicked, this, [this] { exit_click(); });
    connect(Command1[memory_check_button], &QPushButton::clicked, this,
            shell::port_command([this] { memory_check_click(); }));
    connect(Command1[refresh_button], &QPushButton::clicked, this, shell::port_command([this] { refresh_click(); }));
    // Each restart_display_timer call re-arms Timer1, so this tick comes only after quiet_ms
    // without a new piece.
    Timer1->onTick = [this] { show_transparent_block(); };
    Timer3->onTick = [this] { refresh_tick(); };
    connect(static_cast<platform::ActionLabel*>(Label1[0]), &platform::ActionLabel::activated, this,
            [this] { toggle_second_half(); });
    connect(static_cast<platform::ActionLabel*>(Label2[source_caption]), &platform::ActionLabel::activated, this,
            [this] { area(source_text)->clear(); });

    // Set before anything else and cleared first thing in onUnload.
    shared.form8_open = true;
    area(source_text)->clear();
    area(receive_text)->clear();
    send_area()->clear();
    for (int i = 3; i < 6; ++i)
        box(i)->clear();
    update_byte_count();
    platform::CommPort& port = shell::mainWin()->MSComm1;
    // DTR stays off while the window is idle. refresh_click raises it and end_refresh lowers it
    // again.
    port.setDTREnable(false);
    shell::show_port_in_use();
    // Uses the mode current at load. A mode other than 4, 5 or 6 keeps the title as it was,
    // although the visibility rules still apply.
    lay_out_for_mode(shared.receive_mode);
}

// Mode 4 shows the module-address box and enables read and memory check. Mode 6 hides the two
// address boxes and their captions (1, 4). For example, mode 5 keeps both addresses visible, hides
// the module box and disables read and memory check.
void Tq52CommWindow::lay_out_for_mode(qint16 mode)
{
    const bool passive = mode == 4;
    if (mode == 4)
        setWindowTitle(QStringLiteral("TQ52-被动方式通信"));
    else if (mode == 5)
        setWindowTitle(QStringLiteral("TQ52-主动/格式传输"));
    else if (mode == 6)
        setWindowTitle(QStringLiteral("TQ52-主动/透明传输"));
    // Module address: passive mode only; the two addresses: not transparent.
    box(module_box)->setVisible(passive);
    Label2[module_caption]->setVisible(passive);
    for (int item : {3, 4})
        box(item)->setVisible(mode != 6);
    for (int item : {1, 4})
        Label2[size_t(item)]->setVisible(mode != 6);
    Command1[read_button]->setEnabled(passive);
    Command1[memory_check_button]->setEnabled(passive);
}

void Tq52CommWindow::log_frame(const QString& prefix, const QString& text)
{
    shell::append_log_line(area(source_text), prefix, text);
}

void Tq52CommWindow::show_received(const QString& text) { area(receive_text)->setPlainText(text); }

void Tq52CommWindow::show_sender(const QString& address) { box(sender_box)->setText(address); }

// The disable, interval and enable sequence re-arms the timer with the new quiet period.
void Tq52CommWindow::restart_display_timer(int quiet_ms)
{
    Timer1->setEnabled(false);
    Timer1->setInterval(quiet_ms);
    Timer1->setEnabled(true);
}

void Tq52CommWindow::show_transparent_block()
{
    // Disabled first so that one quiet period shows one block. std::exchange leaves
    // shared.rx_bytes empty for the next block.
    Timer1->setEnabled(false);
    // Both areas share the block's bytes and show them as hex_colon_text.
    const shell::ReceivedBytes block = std::exchange(shared.rx_bytes, {});
    area(receive_text)
        ->setPlainText(
            widgets::pieces_of({shell::hex_colon_pieces(block, 0), widgets::pieces_of(QStringLiteral("\r\n"))}));
    shell::append_log_hex(area(source_text), shell::log_rx_data, block);
    shell::show_module_state(QStringLiteral("接收数据"));
}

void Tq52CommWindow::toggle_second_half()
{
    QLabel* first = Label1[0];
    // A hidden Label1(27) means the second half is not shown yet. For example, the first double
    // click narrows to 615 and shows it, and the next widens to 1215 and hides it.
    const bool show_second = Label1[27]->isHidden();
    first->resize(platform::twips(show_second ? identity_narrow : identity_wide), first->height());
    Label1[27]->setVisible(show_second);
}

void Tq52CommWindow::exit_click()
{
    // Resets the shown send count before the port closes and the window unloads.
    shell::show_send_count(0);
    shell::close_port_if_open();
    unload();
}

void Tq52CommWindow::onUnload()
{
    shared.form8_open = false;
    // With the main window already gone, only the flag is cleared. The refresh end and the port
    // close both reach into the main window's port.
    if (!shell::mainWin())
        return;
    end_refresh();
    shell::close_port_if_open();
}

} // namespace tq52
