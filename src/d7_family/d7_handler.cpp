/*
 * Turns D7 tables into named reply handlers that run an engine on each receive event's input.
 */
#include "d7_handler.h"
#include "shell/dispatcher.h"
#include "shell/reply_port.h"
#include <memory>

namespace d7_family {

void run_d7(protocol::d7::D7Engine& engine)
{
    shell::ReplyEvent event;
    engine.run(event.input());
}

void register_d7_handler(const QString& name, protocol::d7::D7Table table)
{
    auto engine = std::make_shared<protocol::d7::D7Engine>(std::move(table));
    // The lambda holds the shared_ptr, which keeps the engine alive.
    shell::register_reply_handler(name, [engine] { run_d7(*engine); });
}

} // namespace d7_family
