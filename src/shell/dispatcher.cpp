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
