/*
 * Registers the TQ31E terminal window and its receiver, and hooks the main window's start-up so
 * that it gains the hidden item x. Triggering x copies sample_message into the shared rx_hex_text,
 * starts a block in the loaded terminal and enables its rTimer.
 */
#include "wire.h"
#include "sms_terminal_window.h"
#include "tq31e/rx_tq31e_terminal.h"
#include "shell/main_window.h"
#include "shell/shared.h"
#include "shell/windows.h"
#include <QAction>
#include <QMenuBar>

namespace tq31e {

// 你好 from 13800138000, stamped 26-12-14 20:30:00.
const char* const sample_message = "D7:01:01:38:00:13:80:00:00:0A:4F:60:59:7D:26:12:14:20:30:00:";

namespace {

// x never shows: only code (and tools that reach hidden items) triggers it.
void add_sample_item(shell::MainWindow* w)
{
    auto* x = w->menuBar()->addAction(QStringLiteral("x"));
    x->setObjectName(QStringLiteral("x"));
    x->setVisible(false);
    QObject::connect(x, &QAction::triggered, w, [] {
        // With no TQ31E terminal loaded, x does nothing and rx_hex_text stays untouched.
        auto* terminal = platform::findForm<SmsTerminalWindow>(QStringLiteral("TQ31E"));
        if (!terminal)
            return;
        shell::shared.rx_hex_text = QString::fromLatin1(sample_message);
        terminal->begin_block();
        terminal->rTimer->setEnabled(true);
    });
}

} // namespace

void wire_terminal()
{
    // This is the name that x's findForm call looks the terminal up by.
    shell::register_window(QStringLiteral("TQ31E"), [] { return new SmsTerminalWindow; });
    tq31e::register_rx_tq31e_terminal();
    shell::register_startup_hook(add_sample_item);
}

} // namespace tq31e
