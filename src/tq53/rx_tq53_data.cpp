// The serial data test of Form2: the module's data carry no framing. Every
// waiting byte joins rx_text, as hex_colon_text or as one character per byte
// by the window's receive option at this event, and the window's display
// timer shows the gathered text once the line has been quiet for 200 ms.
#include "family_common/value_texts.h"
#include "tq53_handlers.h"
#include "tq53_views.h"
#include "shell/dispatcher.h"
#include "shell/main_window.h"
#include "shell/shared.h"
#include "shell/windows.h"
#include "protocol/hex_text.h"

namespace tq53 {

namespace {

constexpr int quiet_ms = 200;
// The receive area shows no more than its newest 2000 characters, so text
// gathered beyond that could never show.
constexpr qsizetype kept_characters = 2000;

void rx_tq53_data()
{
    shell::MainWindow* w = shell::mainWin();
    if (!w)
        return;
    // Every waiting byte in one read: reading the read length in force until
    // nothing waits would take the same bytes in turn.
    shell::shared.io_bytes = w->MSComm1.InputAll();
    Tq53DataView* v = shell::find_view<Tq53DataView>(QStringLiteral("Form2"));
    QString& gathered = shell::shared.rx_text;
    // Without the window the bytes show as hex text, the option's design state.
    gathered += !v || v->receives_hex() ? protocol::to_hex_colon_text(shell::shared.io_bytes)
                                        : family_common::single_byte_text(shell::shared.io_bytes);
    if (gathered.size() > kept_characters)
        gathered.remove(0, gathered.size() - kept_characters);
    if (v)
        v->restart_display_timer(quiet_ms);
}

} // namespace

void register_rx_tq53_data() { shell::register_reply_handler(QStringLiteral("rx_tq53_data"), rx_tq53_data); }

} // namespace tq53
