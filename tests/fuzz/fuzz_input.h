#pragma once
// How a fuzz input becomes what an engine meets on the line: chunks of bytes
// as the port delivers them. Each chunk is a length byte (1 to 32) and that
// many bytes; after every chunk the target checks its engine.
#include "byte_port.h"
#include "sample_replies.h"
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace protocol_test {

// Stops the run as a finding when an invariant does not hold.
inline void require(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

// Delivers the input's chunks to the port, then check(). An engine may make a
// few port calls per byte it meets (the port stops a run that makes more, as
// a spin) and never read past what arrived (the port stops that too).
template <class Check> void deliver_chunks(BytePort& port, const uint8_t* data, size_t size, Check check)
{
    size_t i = 0;
    while (i < size) {
        const size_t n = std::min<size_t>(data[i] % 32 + 1, size - i - 1);
        ++i;
        if (n == 0)
            break;
        port.call_limit = 8L * (port.bytes_waiting() + long(n) + 2);
        port.calls = 0;
        port.deliver(QByteArray(reinterpret_cast<const char*>(data + i), qsizetype(n)));
        i += n;
        port.call_limit = 0;
        check();
    }
}

// What holds after every chunk for an engine that reads whole fields: the
// threshold and the read length are one value of at least 1, and everything
// that could be read has been (fewer bytes wait than the next field needs).
inline void require_settled(const BytePort& port)
{
    require(port.threshold() == port.read_length(), "threshold and read length differ");
    require(port.threshold() >= 1, "threshold below 1");
    require(port.bytes_waiting() < port.threshold(), "a complete field left unread");
}

// Runs an engine that records its replies in got on the input's chunks; after
// each chunk the port is settled and the parse state in range.
template <class Engine, class InRange>
void fuzz_engine(Engine& engine, std::vector<Reply>& got, const uint8_t* data, size_t size, InRange state_in_range)
{
    BytePort port;
    qint16 state = 0;
    protocol::ReplyInput in(port, state);
    port.on_receive = [&] { engine.run(in); };
    deliver_chunks(port, data, size, [&] {
        require_settled(port);
        require(state_in_range(state), "parse state out of range");
        got.clear();
    });
}

} // namespace protocol_test
