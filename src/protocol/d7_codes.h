#pragma once
// The code bytes of the D7 command family and the lengths of the replies that
// the TQ52 handlers read. A reply is D7, the code of the command it answers
// (FD for a status report) and a payload whose length the code fixes.
#include "reply_length.h"

namespace protocol::d7 {

constexpr quint8 head = 0xD7;

namespace code {
constexpr quint8 data = 0x01;          // format data frame
constexpr quint8 address_rules = 0xE1; // address start, length, group maximum, type
constexpr quint8 passive_address = 0xE2;
constexpr quint8 version = 0xEC;
constexpr quint8 baud = 0xF2; // baud_code write (in place of the sub-code) or read
constexpr quint8 target_address = 0xF3;
constexpr quint8 identity_address = 0xF4;
constexpr quint8 address_pair = 0xF5; // no window asks; its first two values are an address pair
constexpr quint8 heartbeat = 0xF6;
constexpr quint8 four_bytes = 0xF7; // no window asks; four bytes shown in hexadecimal
constexpr quint8 work_mode = 0xF8;
constexpr quint8 transmission = 0xF9;
constexpr quint8 sent = 0xFA;        // a format send went out
constexpr quint8 method = 0xFB;      // transparent method
constexpr quint8 send_failed = 0xFC; // a format send failed (the power-saving modules)
constexpr quint8 status = 0xFD;      // status report
constexpr quint8 status_query = 0xFE;
constexpr quint8 not_on_network = 0xFF; // a format send found no network
} // namespace code

// Sub-codes of a command.
namespace sub {
constexpr quint8 write = 0x01;
constexpr quint8 forced_write = 0x02;
constexpr quint8 read = 0x03;
constexpr quint8 read_identity = 0x04; // the settings window's identity-address read
constexpr quint8 read_baud = 0x10;
} // namespace sub

// The result byte of an identity-address reply.
namespace identity {
constexpr quint8 address_follows = 0x03; // a read: the four address bytes follow
constexpr quint8 taken = 0x08;           // held by another module; a forced write replaces it
constexpr quint8 offline = 0x0A;
constexpr quint8 set = 0xFA;
constexpr quint8 failed = 0xFC;
} // namespace identity

// The frames of passive mode open with a character of their own and end with
// CR: the PC's requests "$", the module's answers "!" (to the last request),
// "%" (sent), "@" (not on the network) and "?" (format error).
namespace passive {
constexpr char request = '$';
constexpr char read = 'R';
constexpr char write = 'W';
constexpr char end = '\r';
constexpr quint8 answer = '!';
constexpr quint8 sent = '%';
constexpr quint8 offline = '@';
constexpr quint8 format_error = '?';
// The state byte of a memory check's answer.
constexpr quint8 memory_empty = '0';
constexpr quint8 memory_held = '1';
} // namespace passive

// The payload lengths of the TQ52's replies to its settings reads and writes.
inline constexpr ReplyLength tq52_reply_lengths[] = {
    {code::status, 1},         {code::version, 11},         {code::passive_address, 3},
    {code::target_address, 3}, {code::identity_address, 1}, {code::address_pair, 9},
    {code::heartbeat, 3},      {code::four_bytes, 5},       {code::work_mode, 2},
    {code::transmission, 2},   {code::method, 2},           {code::address_rules, 5},
    {code::baud, 1},
};
// After the identity result address_follows: the four address bytes.
constexpr int identity_address_length = 4;
// The status report of the connect handshake carries the module's mode too.
constexpr int connect_status_length = 2;

} // namespace protocol::d7
