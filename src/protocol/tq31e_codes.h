#pragma once
// The codes of the TQ31E's parameters and of its address-to-phone table in
// the preamble command family. A parameter is written with sub::write and
// read with sub::read, the restart time with sub::read_restart_time.
#include "preamble_codes.h"

namespace protocol::preamble {

namespace code {
constexpr quint8 password_required = 0xA1;
constexpr quint8 receiver_number = 0xA2; // the number short messages go to
constexpr quint8 silence_restart = 0xA3; // restart time without messages, in 5 ms
constexpr quint8 wake_times = 0xD2;      // data and idle time after wake-up, in 0.4 s
constexpr quint8 power_saving = 0xD3;
constexpr quint8 phone_table = 0xD4; // the address-to-phone table
constexpr quint8 wake_mode = 0xDB;   // mode after wake-up
constexpr quint8 address_rules = 0xE1;
constexpr quint8 passive_address = 0xE2;
constexpr quint8 password = 0xF1; // the short-message password
constexpr quint8 baud = 0xF2;
constexpr quint8 method = 0xFB; // sub-mode of transparent transmission
} // namespace code

// The operation byte of an address-to-phone reply.
namespace phone {
constexpr quint8 record = 0x01;       // a table entry: four bytes, then eight
constexpr quint8 write_answer = 0x02; // the answer to a table write: four bytes
} // namespace phone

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
