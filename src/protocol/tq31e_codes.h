#pragma once
// The codes of the TQ31E's parameters and of its address-to-phone table in
// the preamble command family (preamble_codes.h holds the connect codes:
// version, work mode, transmission, net mode, status). A parameter is written
// with sub::write and read with sub::read, the restart time with
// sub::read_restart_time.
#include "preamble_codes.h"

namespace protocol::preamble {

namespace code {
constexpr quint8 password_required = 0xA1;
constexpr quint8 receiver_number = 0xA2;
constexpr quint8 restart_time = 0xA3; // without short messages, units of 5 ms
constexpr quint8 phone_table = 0xD4;
constexpr quint8 wake_delays = 0xD2; // units of 0.4 s
constexpr quint8 power_saving = 0xD3;
constexpr quint8 wake_mode = 0xDB;
constexpr quint8 address_settings = 0xE1;
constexpr quint8 passive_address = 0xE2;
constexpr quint8 sms_password = 0xF1;
constexpr quint8 baud = 0xF2;
constexpr quint8 transparent_method = 0xFB;
} // namespace code

namespace sub {
constexpr quint8 read_restart_time = 0x02;
} // namespace sub

// The operation byte after code::phone_table.
namespace phone_op {
constexpr quint8 entry = 0x01; // a table entry (module to PC), or its read request
constexpr quint8 write = 0x02; // a table write (PC to module), or its answer
} // namespace phone_op

// phone_table_record: sync_preamble, D4, the operation, the address twice,
// the first digit (01) and five packed-BCD bytes of the number, the CRC low
// byte first. An empty entry has FF in all six number bytes.
constexpr int phone_record_length = 22;
constexpr int phone_record_crc_at = 20;
constexpr quint8 phone_first_digit = 0x01;
constexpr quint8 phone_empty_byte = 0xFF;
// The read request: sync_preamble, D4, 01, the index twice, high byte first.
constexpr int phone_read_request_length = 14;

} // namespace protocol::preamble
