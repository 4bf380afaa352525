/*
 * Registers a named reply handler; its closure owns one PreambleEngine built from the table and
 * runs it on each event's input.
 */
#include "preamble_handler.h"
#include "shell/dispatcher.h"
#include "shell/reply_port.h"
#include <memory>

namespace preamble_family {

void register_preamble_handler(const QString& name, protocol::preamble::PreambleTable table)
{
    auto engine = std::make_shared<PreambleEngine>(std::move(table));
    shell::register_reply_handler(name, [engine] {
        shell::ReplyEvent event;
        engine->run(event.input());
    });
}

} // namespace preamble_family
