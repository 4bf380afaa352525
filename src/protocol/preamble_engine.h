#pragma once
// The reply discipline of the preamble command family, run from a handler's
// table, as the D7 engine runs the D7 family's (reply_fields.h holds what the
// two share).
//
// A reply is sync_preamble, a code and a payload whose length the code fixes.
// Each of the four windows' handlers has its table of codes, payload states
// and lengths (preamble_codes.h); the handler gives a reader for each code
// and, for the codes that read a second unit, the fields of those units.
// PreambleEngine does the rest for every handler alike:
//   - between frames (state 0) one byte is read at a time and everything but
//     1F is dropped; after 1F the seven other bytes of sync_preamble are read
//     as one block (state 100), and a block that does not match is dropped
//     whole, a 1F inside it included;
//   - the code (state 1): a code that the table does not hold is dropped and
//     the next byte is read as the code again, so a payload of an unknown
//     code is read as codes;
//   - the payload is read as reply_fields.h says: a complete reply ends the
//     frame (state 0, threshold and read length 1) before its action runs, so
//     bytes that arrive under a box the action opens start a new frame;
//   - a frame cut short waits in its payload state without a time-out;
//   - a parse state that the table does not know (one another handler left)
//     counts as between frames.
#include "preamble_codes.h"
#include "reply_fields.h"
#include <span>

namespace protocol::preamble {

// What a handler gives for one code of its table.
struct CodeReader {
    quint8 code;
    FieldReader read;
};

struct PreambleTable {
    std::vector<Code> codes;
    std::vector<Field> fields;
};

// The table of a handler: each code of `replies` with its payload state and
// length, read by the reader given for it, and the fields that follow a
// payload (Outcome::next) in states of their own. A code of `replies`
// without a reader, or a reader for a code that `replies` does not hold,
// throws std::logic_error: a handler's table must match its mode's codes.
PreambleTable preamble_table(std::span<const ReplyCode> replies, std::vector<CodeReader> readers,
                             std::vector<Field> further = {});

class PreambleEngine {
public:
    explicit PreambleEngine(PreambleTable table);
    // One receive event: consumes every complete field that waits and returns
    // when the next field is not all there.
    void run(ReplyInput& in);

private:
    // Reads the field of the current state; false when it is not all there.
    bool step(ReplyInput& in);

    ReplyFields fields_;
};

} // namespace protocol::preamble
