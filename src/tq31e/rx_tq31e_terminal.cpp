// rx_tq31e_terminal: each receive event goes to the read-back half (the
// answers of read_back_replies.h, which fill 系统设置) or to the traffic half
// (rx_tq31e_terminal_traffic.cpp), by the read-back flag.
#include "rx_tq31e_terminal.h"
#include "preamble_family/preamble_handler.h"
#include "read_back_replies.h"
#include "tq31e_terminal_view.h"
#include "protocol/reply_fields.h"
#include "shell/dispatcher.h"
#include "shell/reply_port.h"
#include "shell/shared.h"
#include "shell/windows.h"

namespace tq31e {

using namespace protocol::preamble;
using shell::shared;

namespace {

std::vector<CodeReader> readers()
{
    return read_back_readers({
        .view = []() -> Tq31eReadBackView* { return shell::find_view<Tq31eTerminalView>(QStringLiteral("TQ31E")); },
        .initialised_text = QStringLiteral("模块初始化已经完成，您可以接收和发射数据了"),
        // Only the value 1 counts as power saving.
        .power_saving_on = [](quint8 value) { return value == 1; },
        .after_power_saving_off = wake_mode_step,
        .keeps_link_settings = true,
    });
}

} // namespace

void register_rx_tq31e_terminal()
{
    struct Receiver {
        PreambleEngine settings{preamble_table(tq31e_terminal_replies, readers())};
        // The half of the last pass: true the parameter replies.
        bool settings_half = false;
    };
    auto r = std::make_shared<Receiver>();
    shell::register_reply_handler(QStringLiteral("rx_tq31e_terminal"), [r] {
        // Each pass picks its half by the read-back flag, which a box of the
        // settings half may let a timer lower; a position that one half left
        // means nothing to the other, so the parser starts between frames
        // whenever the half changes.
        shell::ReplyPort port;
        shell::HalfPort settings_port(port, shared.sms_param_read_active, true);
        shell::HalfPort traffic_port(port, shared.sms_param_read_active, false);
        protocol::ReplyInput in(port, shared.parse_state);
        protocol::ReplyInput settings_in(settings_port, shared.parse_state);
        protocol::ReplyInput traffic_in(traffic_port, shared.parse_state);
        while (in.waiting() != 0) {
            const bool settings = shared.sms_param_read_active;
            if (settings != r->settings_half) {
                r->settings_half = settings;
                in.expect(protocol::between_frames, 1);
            }
            if (settings)
                r->settings.run(settings_in);
            else
                read_sms_traffic(traffic_in);
            // A half stops early only when the flag changed under it.
            if (shared.sms_param_read_active == settings)
                return;
        }
    });
}

} // namespace tq31e
