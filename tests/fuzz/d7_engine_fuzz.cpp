// The D7 reply engine under every byte stream, with the table of every reply
// the modules send in each of the engine's three framings (D7 head, unknown
// code back to the head, no head). The input's first byte picks the framing.
#include "fuzz_input.h"

using namespace protocol_test;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    std::vector<Reply> got;
    protocol::d7::D7Table table = d7_reply_table(got);
    table.unknown_code_to_head = data[0] % 3 == 1;
    table.no_head = data[0] % 3 == 2;
    protocol::d7::D7Engine engine(std::move(table));
    fuzz_engine(engine, got, data + 1, size - 1, d7_state_in_range);
    return 0;
}
