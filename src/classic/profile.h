#pragma once
// The classic edition, termbench-classic: the older program for the TQ52 and
// the TQ53 alone. It is the main program's shell, legacy connect, D7 reply
// engine and TQ52 and TQ53 windows, set up by this profile: its caption,
// receive modes, menus and welcome labels, four ports and dialogs that stay
// open-ported on cancel, a handshake without the version query, one-byte
// length fields with the 240-byte limit, its log line and words, its
// settings window's refresh, and a TQ53 test window whose exits end the
// program (registered in wiring.cpp).
#include "legacy_connect/wire.h"
#include "tq52/length_form.h"
#include "tq52/tq52_comm_handlers.h"
#include "shell/main_window_profile.h"
#include "shell/welcome_page.h"
#include "tq52/refresh_steps.h"

namespace classic {

// Caption, receive modes 1 to 10 and 12, table 控件资料 only, the menus
// 文件 and 工具 with the one calculator.
shell::MainWindowProfile main_window();
// The TQ52 and TQ53 labels with lines drawn under them.
shell::WelcomeLayout welcome();
// COM1 to COM4, cancel leaves the port open, sizable windows; mode queries
// without the version.
legacy_connect::LegacyConnectProfile legacy_connect();
// Every length field is one byte.
tq52::LengthForm one_byte_lengths();
// One-byte lengths; the format log shows a data frame without its length.
tq52::CommReceivers comm_receivers();
// The address types in three words: 0 "16进制ASCII", 1 "二进制", else "BCD码".
QString address_type_word(quint8 type);
// Form1's refresh asks the identity address with sub-code 03, then the baud
// rate.
std::vector<tq52::RefreshStep> settings_refresh();

} // namespace classic
