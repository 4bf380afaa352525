#pragma once
// The TQ52's replies to its settings reads and writes as one D7 table: the
// codes and payload lengths of tq52_reply_lengths, each payload read by the
// handler's reader for that reply. The settings window's handler and the
// communication window's refresh handler both read them through it.
#include "d7_codes.h"
#include "d7_engine.h"
#include <iterator>

namespace protocol::d7 {

// One reader per reply. A reader of multi-byte payloads gets the whole
// payload, its first (uninterpreted) byte included.
struct Tq52Readers {
    FieldReader status;
    FieldReader version;
    FieldReader passive_address;
    FieldReader target_address;
    // The result byte; address_follows leads on with
    // Outcome::next(tq52_identity_address_state) to identity_address.
    FieldReader identity_result;
    FieldReader identity_address;
    FieldReader address_pair;
    FieldReader heartbeat;
    FieldReader four_bytes;
    FieldReader work_mode;
    FieldReader transmission;
    FieldReader method;
    FieldReader address_rules;
    FieldReader baud;
};

// The payload states are numbered from 2, one per code; the identity
// address comes after them.
constexpr qint16 tq52_identity_address_state = qint16(wait_code + 1 + std::size(tq52_reply_lengths));

D7Table tq52_reply_table(const Tq52Readers& readers);

} // namespace protocol::d7
