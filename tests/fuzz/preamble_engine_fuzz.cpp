// The preamble reply engine under every byte stream, with the table of each
// of the four windows' handlers (receive_mode 15 to 18). The input's first
// byte picks the table.
#include "fuzz_input.h"

using namespace protocol_test;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    std::vector<Reply> got;
    protocol::preamble::PreambleEngine engine(preamble_mode_table(15 + data[0] % 4, got));
    fuzz_engine(engine, got, data + 1, size - 1, preamble_mode_state_in_range);
    return 0;
}
