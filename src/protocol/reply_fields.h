#pragma once
// The payload side of a reply engine, shared by both command families: a
// handler's table of the codes it knows, the payload fields each code leads
// to and what their bytes mean. An engine reads the frame head its own way
// (D7, or sync_preamble) and hands the code and the payload fields to this.
//   - one field per read, with the port's threshold and read length set to
//     the field's length, so the next receive event comes when the whole
//     field can be there;
//   - a field is read only once all its bytes wait (or, for a field read
//     "up to" its length, once one does); otherwise the call returns at once
//     and the next receive event resumes the same field;
//   - a complete reply puts the engine between frames (parse state 0,
//     threshold and read length 1) before its action runs, so an action may
//     open a box under which the handler is entered again and reads the next
//     frame from its start.
#include "reply_input.h"
#include <QByteArray>
#include <functional>
#include <vector>

namespace protocol {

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
// of that field's choosing gives length 0. A field read up_to its length
// takes the bytes that wait, at least one, without waiting for the rest.
struct Field {
    qint16 state;
    int length;
    FieldReader read;
    bool up_to = false;
};

// A code the handler knows and the state of its payload's first field. The
// action, if any, runs once the engine waits for that field (a watchdog for
// the payload, say). A code whose state has no field completes its reply at
// once: the engine goes between frames and then runs the action.
struct Code {
    quint8 code;
    qint16 state;
    std::function<void()> action = {};
};

// The parse state between frames, in both families.
constexpr qint16 between_frames = 0;

class ReplyFields {
public:
    ReplyFields(std::vector<Code> codes, std::vector<Field> fields);

    const Field* field(qint16 state) const;
    // A code byte: a known code makes the engine wait for its first field and
    // runs the code's action; false for a byte that is no known code.
    bool start(ReplyInput& in, quint8 code);
    // Reads the field awaited in the state in force and acts on what it
    // leads to; false when the field is not all there.
    bool read(ReplyInput& in, const Field& f);

private:
    const Code* code(quint8 c) const;
    // The length of a field, or the one its predecessor chose.
    int length_of(const Field& f) const;

    std::vector<Code> codes_;
    std::vector<Field> fields_;
    // The length of the field awaited when it is one of variable length.
    int variable_length_ = 1;
};

} // namespace protocol
