// The TQ52E's data reader under every byte stream, in each work mode: it
// never reads past what arrived, never spins, and leaves no complete field
// unread.
#include "fuzz_input.h"
#include "protocol/tq52e_data_reader.h"

using namespace protocol_test;

namespace {

class NullSink : public protocol::tq52e::DataSink {
public:
    void answer(const QByteArray&) override {}
    void start_block(const QByteArray&) override {}
    void add_to_block(const QByteArray&) override {}
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    // The first byte picks the layout and the last passive request.
    const auto layout = protocol::tq52e::DataLayout(data[0] % 3);
    const qint16 passive_cmd = qint16(data[0] / 3 % 4);
    protocol::tq52e::DataReader reader;
    NullSink sink;
    BytePort port;
    qint16 state = 0;
    protocol::ReplyInput in(port, state);
    port.on_receive = [&] {
        while (in.waiting() != 0)
            if (!reader.step(in, layout, passive_cmd, sink))
                return;
    };
    deliver_chunks(port, data + 1, size - 1, [&] {
        require_settled(port);
        require(state >= 0 && state <= 7, "parse state out of range");
    });
    return 0;
}
