#pragma once
// The receive dispatcher: every receive event of the port goes to the one
// reply handler that receive_mode selects. Handlers live in several libraries
// and register themselves by name; an edition's table maps modes to names.
#include <QHash>
#include <QString>
#include <functional>

namespace shell {

using ReplyHandler = std::function<void()>;
using DispatchTable = QHash<int, QString>;

// The table of the main program (modes 1 to 19).
const DispatchTable& termbench_dispatch_table();

void register_reply_handler(const QString& name, ReplyHandler handler);
void clear_reply_handlers();

class Dispatcher {
public:
    explicit Dispatcher(DispatchTable table) : table_(std::move(table)) {}
    // main.MSComm1.OnComm: acts on receive events only.
    void on_comm(int comm_event, qint16 receive_mode) const;
    // The handler name a mode selects, or an empty text.
    QString handler_name(qint16 receive_mode) const { return table_.value(receive_mode); }

private:
    DispatchTable table_;
};

} // namespace shell
