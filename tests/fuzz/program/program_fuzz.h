#pragma once
// Fuzzing a reply handler as the program registers it: the main program on
// the harness (virtual clock, in-memory line, boxes answered from the input),
// one receive mode's window opened as the road to it leaves it, and the
// input's bytes on the line.
//
// The input: a first byte that picks the variant of the mode's window,
// then steps, each one byte and what it takes:
//   op % 4 == 0  a chunk (length byte, bytes) arrives in one delivery
//   op % 4 == 1  a chunk arrives one byte at a time
//   op % 4 == 2  the clock moves on (op / 4)^2 * 8 ms
//   op % 4 == 3  the clock moves on op / 4 ms
// A box takes one byte for its answer and may take a chunk that arrives while
// it is open (FuzzDialogs).
//
// After every step, with no box open, a run stops as a finding when
//   - the port's bookkeeping does not add up (a byte read twice or lost),
//   - bytes that reach the threshold of a handler in force wait unread,
// and after every receive event when it worked the port harder than a few
// calls per byte that it could read (a receive event that runs long).
#include <QtGlobal>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace program_fuzz {

struct ModeTarget {
    qint16 mode;
    // The window that open() shows; it stays open from one run to the next
    // while the variant stays the same (opening it takes far longer than a
    // run).
    const char* window;
    // How many variants of the window open() tells apart (input's first byte
    // modulo this).
    int variants;
    // Opens the mode's window on the program, its port open.
    std::function<void(quint8 variant)> open;
};

// The target of one receive mode of the main program.
ModeTarget mode_target(qint16 mode);

// One run on a fresh program: returns 0, or stops the process at a finding.
int run(const ModeTarget& target, const uint8_t* data, size_t size);

} // namespace program_fuzz
