#pragma once
// The reply discipline of the D7 command family, run from a handler's table.
//
// A reply is D7, a code, and a payload whose length the code fixes. A handler
// declares which codes it knows, the parse state of each code's payload and
// how many bytes it takes, and what the payload means. D7Engine does the rest
// for every handler alike:
//   - one field per read, with the port's threshold and read length set to
//     the field's length (1 between frames and for the code), so the next
//     receive event comes when the whole field can be there;
//   - bytes before D7 are dropped one by one; an unknown code is dropped and
//     the next byte is read as the code (or as a head, for handlers that ask);
//   - a payload is read only once all its bytes wait; otherwise the call
//     returns at once and the next receive event resumes the same field;
//   - a complete reply puts the engine between frames (parse state 0,
//     threshold and read length 1) before its action runs, so an action may
//     open a box under which the handler is entered again;
//   - the loop goes on while the port says bytes wait, and every pass reads
//     or returns. The program's port says none wait once an action has handed
//     the port to another handler.
#include "reply_fields.h"

namespace protocol::d7 {

// The payload side is the one both families share (reply_fields.h).
using protocol::Code;
using protocol::Field;
using protocol::FieldReader;
using protocol::Outcome;

struct D7Table {
    std::vector<Code> codes;
    std::vector<Field> fields;
    // An unknown code sends the engine back to waiting for D7 instead of
    // reading the next byte as the code.
    bool unknown_code_to_head = false;
    // Frames that open with their code, without D7 (the passive replies):
    // between frames the byte is read as the code, and a byte that is no
    // known code is dropped.
    bool no_head = false;
};

// States that every D7 handler shares.
enum : qint16 { wait_head = 0, wait_code = 1 };

class D7Engine {
public:
    explicit D7Engine(D7Table table);
    // One receive event: consumes every complete field that waits and returns
    // when the next field is not all there. A parse state the table does not
    // know counts as between frames.
    void run(ReplyInput& in);

private:
    // Reads the field of the current state; false when it is not all there.
    bool step(ReplyInput& in);

    bool unknown_code_to_head_;
    bool no_head_;
    ReplyFields fields_;
};

} // namespace protocol::d7
