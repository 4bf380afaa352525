#include "preamble_handler.h"
#include "shell/dispatcher.h"
#include "shell/reply_port.h"

namespace preamble {

void run_preamble(PreambleEngine& engine)
{
    shell::ReplyEvent event;
    engine.run(event.input());
}

std::shared_ptr<PreambleEngine> make_engine(protocol::preamble::PreambleTable table)
{
    return std::make_shared<PreambleEngine>(std::move(table));
}

void register_preamble_handler(const QString& name, protocol::preamble::PreambleTable table)
{
    auto engine = make_engine(std::move(table));
    shell::register_reply_handler(name, [engine] { run_preamble(*engine); });
}

} // namespace preamble
