/*
 * Splits what a TQ52E window receives in data mode into answers and data blocks for a DataSink, in
 * one of three layouts. Transparent passes everything that waits on as pieces of a block. Format
 * looks for the D7 head, passes answer codes on as two-byte answers and opens a block with a data
 * frame's six head bytes. Passive rebuilds the answer to the request named by passive_cmd in bang_
 * across receive events. Each case reads one field and sets the next expect, and it returns false
 * only when that field is not all there.
 */
#include "tq52e_data_reader.h"
#include "d7_codes.h"

namespace protocol::tq52e {

namespace {

using namespace protocol::d7;

// Parse states of the format layout.
enum : qint16 { format_head = 0, format_code = 1, format_sender = 2, format_data = 3 };
// Parse states of the passive layout.
enum : qint16 {
    passive_start = 0,
    passive_address = 1,
    passive_first = 2,
    read_length_low = 3,
    empty_read_end = 4,
    read_data = 5,
    memory_status = 6,
    format_error_bytes = 7,
};

// The code after D7 that a data frame has; the others are answers.
bool is_answer_code(quint8 c) { return c == code::sent || c == code::send_failed || c == code::not_on_network; }

// Everything that waits, as one piece of a block.
bool take_all(ReplyInput& in, DataSink& sink)
{
    // With nothing waiting this asks for 0 bytes, which take refuses, so an empty port ends the
    // loop instead of adding an empty piece.
    const std::optional<QByteArray> bytes = in.take(in.waiting());
    if (!bytes)
        return false;
    sink.add_to_block(*bytes);
    return true;
}

} // namespace

bool DataReader::step(ReplyInput& in, DataLayout layout, qint16 passive_cmd, DataSink& sink)
{
    switch (layout) {
    case DataLayout::transparent:
        // A state left by another layout is reset to 0 with a one-byte read before any byte is
        // taken.
        if (in.state() != 0) {
            in.expect(0, 1);
            return true;
        }
        return take_all(in, sink);
    case DataLayout::format:
        return format_step(in, sink);
    case DataLayout::passive:
        return passive_step(in, passive_cmd, sink);
    }
    return false;
}

bool DataReader::format_step(ReplyInput& in, DataSink& sink)
{
    switch (in.state()) {
    case format_head: {
        const std::optional<QByteArray> b = in.take(1);
        if (!b)
            return false;
        // Any other byte is dropped and the state stays format_head.
        if (quint8(b->at(0)) == head)
            in.expect(format_code, 1);
        return true;
    }
    case format_code: {
        const std::optional<QByteArray> b = in.take(1);
        if (!b)
            return false;
        const quint8 c = quint8(b->at(0));
        if (is_answer_code(c)) {
            in.expect(format_head, 1);
            // The reader is back at format_head before the sink sees the answer: the D7 head and
            // the answer code, two bytes.
            sink.answer(QByteArray(1, char(head)) + *b);
        } else if (c == code::data) {
            in.expect(format_sender, 4);
        }
        // Any other byte is dropped and the next one read as the code.
        return true;
    }
    case format_sender: {
        const std::optional<QByteArray> b = in.take(4);
        if (!b)
            return false;
        in.expect(format_data, 1);
        // The block opens with D7, the data code and the four sender bytes, six bytes in all;
        // format_data never leaves its state, so every later byte is added to this block.
        sink.start_block(QByteArray(1, char(head)) + char(code::data) + *b);
        return true;
    }
    case format_data:
        return take_all(in, sink);
    default:
        in.expect(format_head, 1);
        return true;
    }
}

bool DataReader::passive_step(ReplyInput& in, qint16 passive_cmd, DataSink& sink)
{
    switch (in.state()) {
    case passive_start: {
        const std::optional<QByteArray> b = in.take(1);
        if (!b)
            return false;
        const quint8 c = quint8(b->at(0));
        if (c == passive::answer)
            in.expect(passive_address, 2);
        else if (c == passive::format_error)
            in.expect(format_error_bytes, 3);
        // Anything else, the closing 0D of an answer among them, is dropped.
        return true;
    }
    case passive_address: {
        const std::optional<QByteArray> b = in.take(2);
        if (!b)
            return false;
        // bang_ collects the answer across receive events: the marker, the two address bytes, then
        // the request-specific bytes.
        bang_ = QByteArray(1, char(passive::answer)) + *b;
        in.expect(passive_first, 1);
        return true;
    }
    case passive_first: {
        const std::optional<QByteArray> b = in.take(1);
        if (!b)
            return false;
        // The caller's passive_cmd decides how the answer continues after its first byte.
        switch (passive_cmd) {
        case passive_request::read:
            bang_ += *b;
            in.expect(read_length_low, 1);
            break;
        case passive_request::memory_check:
            bang_ += *b;
            in.expect(memory_status, 2);
            break;
        case passive_request::data_sent:
            in.expect(passive_start, 1);
            sink.answer(bang_ + *b);
            break;
        default:
            // No request of the window is known: the answer is dropped and
            // the reader waits for a new frame.
            in.expect(passive_start, 1);
            break;
        }
        return true;
    }
    case read_length_low: {
        const std::optional<QByteArray> b = in.take(1);
        if (!b)
            return false;
        bang_ += *b;
        // Index 3 is the byte after the address and index 4 the length-low byte; when both are
        // zero the read is empty. For example, marker, address, 00, 00 and one closing byte reach
        // the sink as a six-byte answer.
        if (bang_.at(3) == 0 && bang_.at(4) == 0) {
            in.expect(empty_read_end, 1);
        } else {
            in.expect(read_data, 1);
            // A non-empty read opens a block with the five bytes of bang_; read_data never leaves
            // its state, so all later bytes join that block.
            sink.start_block(bang_);
        }
        return true;
    }
    case empty_read_end: {
        const std::optional<QByteArray> b = in.take(1);
        if (!b)
            return false;
        in.expect(passive_start, 1);
        sink.answer(bang_ + *b);
        return true;
    }
    case read_data:
        return take_all(in, sink);
    case memory_status: {
        const std::optional<QByteArray> b = in.take(2);
        if (!b)
            return false;
        in.expect(passive_start, 1);
        sink.answer(bang_ + *b);
        return true;
    }
    case format_error_bytes: {
        const std::optional<QByteArray> b = in.take(3);
        if (!b)
            return false;
        in.expect(passive_start, 1);
        // The marker is put back in front of the three bytes, giving a four-byte answer.
        sink.answer(QByteArray(1, char(passive::format_error)) + *b);
        return true;
    }
    default:
        // An unknown state, such as one another layout left, restarts at passive_start without
        // taking a byte.
        in.expect(passive_start, 1);
        return true;
    }
}

} // namespace protocol::tq52e
