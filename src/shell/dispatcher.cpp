#include "dispatcher.h"
#include "platform/comm_port.h"

namespace shell {

namespace {
QHash<QString, ReplyHandler>& handlers()
{
    static QHash<QString, ReplyHandler> h;
    return h;
}
} // namespace

const DispatchTable& termbench_dispatch_table()
{
    static const DispatchTable t{
        {1, QStringLiteral("rx_settings_reply")},
        {2, QStringLiteral("rx_tq53_settings_reply")},
        {3, QStringLiteral("rx_tq53_data")},
        {4, QStringLiteral("rx_passive_reply")},
        {5, QStringLiteral("rx_format_data")},
        {6, QStringLiteral("rx_transparent_data")},
        {7, QStringLiteral("rx_transparent_data")},
        {8, QStringLiteral("rx_transparent_data")},
        {9, QStringLiteral("rx_connect_reply")},
        {10, QStringLiteral("rx_reconnect_reply")},
        {12, QStringLiteral("rx_refresh_reply")},
        {13, QStringLiteral("rx_tq54_reply")},
        {14, QStringLiteral("rx_preamble_connect_reply")},
        {15, QStringLiteral("rx_tq52e_comm")},
        {16, QStringLiteral("rx_tq52e_settings_reply")},
        {17, QStringLiteral("rx_tq31e_settings_reply")},
        {18, QStringLiteral("rx_tq31e_terminal")},
        {19, QStringLiteral("rx_restart_reply")},
    };
    return t;
}

void register_reply_handler(const QString& name, ReplyHandler handler) { handlers().insert(name, std::move(handler)); }

void clear_reply_handlers() { handlers().clear(); }

void Dispatcher::on_comm(int comm_event, qint16 receive_mode) const
{
    if (comm_event != platform::comEvReceive)
        return;
    const QString name = table_.value(receive_mode);
    if (name.isEmpty())
        return;
    const auto it = handlers().constFind(name);
    if (it == handlers().constEnd() || !*it)
        return;
    // A copy: the handler may open a box in which the dispatcher runs again.
    const ReplyHandler handler = *it;
    handler();
}

} // namespace shell
