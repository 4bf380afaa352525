#pragma once
// What a TQ52E in communication mode delivers to the PC outside a parameter
// read-back, read by the module's work mode:
//   - format transmission: the answers D7 FA (sent), D7 FC (failed), D7 FF
//     (not on the network), and data frames D7 01, the sender's address, a
//     two-byte length and the data;
//   - transparent transmission: bare data;
//   - passive mode: "!", the module's address and what the last request asks
//     for (a length and the stored data after a read, three status bytes
//     after a memory check, one status byte after data were sent), or "?"
//     and three bytes; each ends with 0D.
// Data carry no end the reader could trust (the length of a data frame is
// not used): a block starts at its head and takes every byte that follows
// until the window ends it, once the line has been quiet.
#include "reply_input.h"
#include <QByteArray>

namespace protocol::tq52e {

// How the module delivers data, by its work mode and transmission.
enum class DataLayout { passive, format, transparent };

// The passive request that went out last (the program's passive_cmd).
namespace passive_request {
constexpr qint16 read = 1;
constexpr qint16 memory_check = 2;
constexpr qint16 data_sent = 3;
} // namespace passive_request

// Where the reader's findings go.
class DataSink {
public:
    virtual ~DataSink() = default;
    // A short answer, whole: a D7 status, a "!" answer without data, "?".
    virtual void answer(const QByteArray& frame) = 0;
    // A data block begins with these head bytes; what was gathered before
    // is dropped.
    virtual void start_block(const QByteArray& head) = 0;
    // Bytes of the block being gathered (transparent data: the block itself).
    virtual void add_to_block(const QByteArray& bytes) = 0;
};

class DataReader {
public:
    // Reads one field of the layout in force: false when its bytes are not
    // all there. A parse state that the layout does not use counts as
    // between frames. A block's data are taken all at once, as they wait.
    bool step(ReplyInput& in, DataLayout layout, qint16 passive_cmd, DataSink& sink);

private:
    bool format_step(ReplyInput& in, DataSink& sink);
    bool passive_step(ReplyInput& in, qint16 passive_cmd, DataSink& sink);

    // The "!" answer being read: the module's address, then the length of a
    // read or the first status byte of a memory check.
    QByteArray bang_;
};

} // namespace protocol::tq52e
