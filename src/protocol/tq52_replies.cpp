/*
 * Builds the TQ52 D7 table by numbering payload states in the order of by_code, starting one past
 * wait_code, and taking each length from tq52_reply_lengths by code.
 */
#include "tq52_replies.h"

namespace protocol::d7 {

D7Table tq52_reply_table(const Tq52Readers& readers)
{
    const std::pair<quint8, const FieldReader*> by_code[] = {
        {code::status, &readers.status},
        {code::version, &readers.version},
        {code::passive_address, &readers.passive_address},
        {code::target_address, &readers.target_address},
        {code::identity_address, &readers.identity_result},
        {code::address_pair, &readers.address_pair},
        {code::heartbeat, &readers.heartbeat},
        {code::four_bytes, &readers.four_bytes},
        {code::work_mode, &readers.work_mode},
        {code::transmission, &readers.transmission},
        {code::method, &readers.method},
        {code::address_rules, &readers.address_rules},
        {code::baud, &readers.baud},
    };
    // The check ties the pair count to the length table's entries, so the last code state stays
    // exactly one below tq52_identity_address_state.
    static_assert(sizeof(by_code) / sizeof(by_code[0]) == std::size(tq52_reply_lengths));
    D7Table t;
    qint16 state = wait_code;
    for (const auto& [c, reader] : by_code) {
        // Incrementing before use gives the first code the state wait_code + 1.
        ++state;
        t.codes.push_back({c, state});
        t.fields.push_back({state, reply_length(tq52_reply_lengths, c), *reader});
    }
    t.fields.push_back({tq52_identity_address_state, identity_address_length, readers.identity_address});
    return t;
}

} // namespace protocol::d7
