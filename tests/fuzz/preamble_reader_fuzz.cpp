// The preamble family's frame start under every byte stream, read by a
// handler of the connect replies.
#include "fuzz_input.h"
#include "sample_replies.h"

using namespace protocol_test;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    PreambleHandler handler;
    BytePort port;
    qint16 state = 0;
    protocol::ReplyInput in(port, state);
    port.on_receive = [&] { handler.run(in); };
    deliver_chunks(port, data, size, [&] {
        require_settled(port);
        require(PreambleHandler::state_in_range(state), "parse state out of range");
        handler.got.clear();
    });
    return 0;
}
