/*
 * Builds the settings window's reply table from the shared parameter readers, aimed at Form1's
 * SettingsView, and registers it as rx_settings_reply. The status report, the identity-address
 * result and the baud answer get readers of their own here. end_settings_refresh is the readers'
 * end of the refresh; it clears the shared refresh state even when Form1 is closed.
 */
#include "rx_settings_reply.h"
#include "parameter_replies.h"
#include "family_common/settings_reply_boxes.h"
#include "settings_view.h"
#include "family_common/status_report.h"
#include "family_common/value_texts.h"
#include "d7_family/d7_handler.h"
#include "shell/shared.h"
#include "shell/windows.h"

namespace tq52 {

using namespace protocol::d7;

namespace {

SettingsView* settings_view() { return shell::find_view<SettingsView>(QStringLiteral("Form1")); }

D7Table settings_table(const std::function<QString(quint8)>& address_type)
{
    Tq52Readers r = parameter_readers({
        .view = [] { return static_cast<family_common::ParameterView*>(settings_view()); },
        .end_refresh = end_settings_refresh,
        .on_passive_mode = [] { shell::shared.param_read_active = false; },
        .address_type = address_type,
    });
    r.status = family_common::status_report;
    r.identity_result = [](const QByteArray& b) {
        // A forced identity write starts only when Form1 is loaded; otherwise the callback does
        // nothing.
        return family_common::identity_result(b, tq52_identity_address_state, [] {
            if (SettingsView* v = settings_view())
                v->start_forced_identity_write();
        });
    };
    r.baud = [](const QByteArray& b) {
        return family_common::baud_answer(b, [](const QString& rate) {
            if (SettingsView* v = settings_view())
                v->show_baud_rate(rate);
        });
    };
    return tq52_reply_table(r);
}

} // namespace

// Shared state is reset before the window is told, so a closed window still leaves the refresh
// stopped.
void end_settings_refresh()
{
    shell::shared.param_step = 0;
    shell::shared.param_read_active = false;
    if (SettingsView* v = settings_view())
        v->end_refresh();
}

void register_rx_settings_reply(const std::function<QString(quint8)>& address_type)
{
    d7_family::register_d7_handler(QStringLiteral("rx_settings_reply"), settings_table(address_type));
}

} // namespace tq52
