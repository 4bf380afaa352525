#pragma once
// What the TQ31E's parameter window sends beyond the codes of
// preamble_codes.h: the restart time's read sub-code and the requests and
// records of the address-to-phone table. A parameter is written with
// sub::write and read with sub::read, the restart time with
// sub::read_restart_time.
#include "preamble_codes.h"

namespace protocol::preamble {

namespace sub {
constexpr quint8 read_restart_time = 0x02;
} // namespace sub

// The operation byte of a request to the address-to-phone table.
namespace phone_request {
constexpr quint8 read = 0x01;  // sync_preamble, D4, 01, the index twice, high byte first
constexpr quint8 write = 0x02; // a whole phone_table_record
} // namespace phone_request

// phone_table_record: sync_preamble, D4, the operation, the address twice,
// the first digit (01) and five packed-BCD bytes of the number, the CRC low
// byte first. An empty entry has FF in all six number bytes.
constexpr int phone_record_length = 22;
constexpr int phone_record_crc_at = 20;
constexpr quint8 phone_first_digit = 0x01;
constexpr quint8 phone_empty_byte = 0xFF;
constexpr int phone_read_request_length = 14;

} // namespace protocol::preamble
