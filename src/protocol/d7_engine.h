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
#include "reply_input.h"
#include <QByteArray>
#include <functional>
#include <vector>

namespace protocol::d7 {

// What the bytes of one payload field lead to.
struct Outcome {
    enum class Kind { End, Stay, Next };
    Kind kind = Kind::End;
    // End: runs once the engine is between frames.
    std::function<void()> action;
    // Next: the state of the field that follows and its length.
    qint16 next_state = 0;
    int next_length = 0;

    // The reply is complete; the action runs after the engine is settled.
    static Outcome end(std::function<void()> action = {});
    // A value the handler does not know: dropped, the same field comes again.
    static Outcome stay();
    // Another field follows (the identity address after a read's result byte,
    // the characters after a length byte), of the given length or, when 0,
    // of that field's own length.
    static Outcome next(qint16 state, int length = 0);
};

using FieldReader = std::function<Outcome(const QByteArray& bytes)>;

// A payload field: the parse state in which it is awaited, its length and
// what its bytes mean. A field that only ever follows another with a length
// of that field's choosing gives length 0.
struct Field {
    qint16 state;
    int length;
    FieldReader read;
};

// A code the handler knows and the state of its payload's first field. The
// action, if any, runs once the engine waits for that field (a watchdog for
// the payload, say). A code without a payload (state wait_head) completes its
// reply at once: the engine goes between frames and then runs the action.
struct Code {
    quint8 code;
    qint16 state;
    std::function<void()> action = {};
};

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
    const Field* field(qint16 state) const;
    const Code* code(quint8 c) const;
    // Reads the field of the current state; false when it is not all there.
    bool step(ReplyInput& in);

    D7Table table_;
    // The length of the field awaited when it is one of variable length.
    int variable_length_ = 1;
};

} // namespace protocol::d7
