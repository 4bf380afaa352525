#pragma once
// The code bytes of the preamble command family, the lengths of the replies
// of its connect handshake and the reply tables of the four windows' handlers.
// A frame opens with sync_preamble (frames.h), then the code; a command
// carries a sub-code and data, a reply a payload whose length the code fixes.
#include "d7_codes.h"
#include "reply_length.h"

namespace protocol::preamble {

namespace code {
constexpr quint8 password_required = 0xA1;
constexpr quint8 receiver_number = 0xA2; // the number short messages go to
constexpr quint8 silence_restart = 0xA3; // restart time without messages, in 5 ms
constexpr quint8 net_mode = 0xD1;        // 1 GPRS, 2 short-message mode (also the module type)
constexpr quint8 wake_times = 0xD2;      // data and idle time after wake-up, in 0.4 s
constexpr quint8 power_saving = 0xD3;
constexpr quint8 phone_table = 0xD4; // the address-to-phone table
constexpr quint8 gprs_option = 0xD6; // 1: the GPRS tasks stay open in short-message mode
constexpr quint8 link_mode = 0xDA;   // identity-address setting or communication mode
constexpr quint8 wake_mode = 0xDB;   // mode after wake-up
constexpr quint8 address_rules = 0xE1;
constexpr quint8 passive_address = 0xE2;
constexpr quint8 restart_count = 0xE4;
constexpr quint8 version = 0xEC;
constexpr quint8 password = 0xF1; // the short-message password
constexpr quint8 baud = 0xF2;
constexpr quint8 target_address = 0xF3;
constexpr quint8 identity_address = 0xF4;
constexpr quint8 address_pair = 0xF5;
constexpr quint8 heartbeat = 0xF6;
constexpr quint8 four_bytes = 0xF7; // four bytes shown in hexadecimal
constexpr quint8 work_mode = 0xF8;
constexpr quint8 transmission = 0xF9;
constexpr quint8 method = 0xFB; // sub-mode of transparent transmission
constexpr quint8 status = 0xFD; // status report
constexpr quint8 status_query = 0xFE;
} // namespace code

namespace sub {
constexpr quint8 write = 0x01;
constexpr quint8 forced_write = 0x02;
constexpr quint8 read = 0x03;
constexpr quint8 read_identity = 0x04;
} // namespace sub

// The status report's value and the identity-address result are those of the
// D7 family.
namespace identity = d7::identity;
namespace status {
constexpr quint8 initialised = 1;
constexpr quint8 fault = 2;
constexpr quint8 failure = 3;
} // namespace status

// The operation byte of an address-to-phone reply.
namespace phone {
constexpr quint8 record = 0x01;       // a table entry: four bytes, then eight
constexpr quint8 write_answer = 0x02; // the answer to a table write: four bytes
} // namespace phone

// The data byte of a mode switch (code::net_mode and code::link_mode writes).
namespace value {
constexpr quint8 gprs = 0x01;
constexpr quint8 short_message = 0x02;
constexpr quint8 identity_setting = 0x01;
constexpr quint8 communication = 0x00;
} // namespace value

// The value byte with which the module acknowledges a mode switch.
constexpr quint8 acknowledged = 0x01;
// The mode byte of a status report (its third byte) in communication mode;
// 0 is setting mode.
constexpr quint8 communication_link = 0x80;

// The payload lengths of the connect handshake's replies. A status report
// that no status query waits for is cut to its first byte.
inline constexpr ReplyLength connect_reply_lengths[] = {
    {code::status, 3},   {code::work_mode, 2},   {code::transmission, 2},
    {code::version, 12}, {code::gprs_option, 2}, {code::net_mode, 2},
};
constexpr int stray_status_length = 1;
// A mode switch's answer: its code and the acknowledgement.
constexpr int switch_answer_length = 2;

// A reply code of a handler's table: the parse state of its payload and the
// payload's length. A payload read up_to its length takes the bytes that
// wait, at least one, without waiting for the rest.
struct ReplyCode {
    quint8 code;
    qint16 state;
    int length;
    bool up_to = false;
};

// Parse states that every handler of the four windows shares; the payload
// states are each table's own.
constexpr qint16 reply_code_state = 1;
constexpr qint16 sync_tail_state = 100;

// The TQ52E settings window's handler (receive_mode 16).
inline constexpr ReplyCode tq52e_settings_replies[] = {
    {code::status, 2, 1},         {code::version, 3, 12},         {code::passive_address, 4, 3},
    {code::target_address, 5, 3}, {code::identity_address, 6, 1}, {code::address_pair, 7, 9},
    {code::heartbeat, 8, 3},      {code::four_bytes, 9, 5},       {code::work_mode, 10, 2},
    {code::transmission, 11, 2},  {code::method, 12, 2},          {code::address_rules, 13, 5},
    {code::baud, 14, 1},          {code::restart_count, 16, 2},   {code::power_saving, 17, 2},
    {code::wake_times, 18, 5},    {code::wake_mode, 19, 2},
};
// The TQ52E communication window's handler while it reads parameters
// (receive_mode 15): the codes of the settings window but F7.
inline constexpr ReplyCode tq52e_comm_replies[] = {
    {code::status, 2, 1},         {code::version, 3, 12},         {code::passive_address, 4, 3},
    {code::target_address, 5, 3}, {code::identity_address, 6, 1}, {code::address_pair, 7, 9},
    {code::heartbeat, 8, 3},      {code::work_mode, 10, 2},       {code::transmission, 11, 2},
    {code::method, 12, 2},        {code::address_rules, 13, 5},   {code::baud, 14, 1},
    {code::restart_count, 16, 2}, {code::power_saving, 17, 2},    {code::wake_times, 18, 5},
    {code::wake_mode, 19, 2},
};
// After the identity result identity::address_follows in both TQ52E
// handlers: the identity address and a second address pair.
constexpr qint16 tq52e_identity_address_state = 15;
constexpr int identity_address_length = 4;

// The TQ31E parameter window's handler (receive_mode 17).
inline constexpr ReplyCode tq31e_settings_replies[] = {
    {code::status, 2, 1},           {code::work_mode, 3, 2},         {code::transmission, 4, 2},
    {code::receiver_number, 5, 7},  {code::password_required, 6, 2}, {code::password, 7, 5},
    {code::version, 8, 12},         {code::passive_address, 9, 3},   {code::baud, 10, 2, true},
    {code::silence_restart, 11, 5}, {code::method, 12, 2},           {code::address_rules, 13, 5},
    {code::power_saving, 14, 2},    {code::wake_times, 15, 5},       {code::phone_table, 16, 1},
    {code::wake_mode, 20, 2},
};
// After the operation byte of an address-to-phone reply: a table entry's
// first four bytes and its last eight, or the four bytes of a write answer.
constexpr qint16 phone_record_head_state = 17;
constexpr qint16 phone_record_tail_state = 18;
constexpr qint16 phone_write_answer_state = 19;
constexpr int phone_record_head_length = 4;
constexpr int phone_record_tail_length = 8;
constexpr int phone_write_answer_length = 4;

// The TQ31E terminal's handler while it reads parameters (receive_mode 18).
inline constexpr ReplyCode tq31e_terminal_replies[] = {
    {code::status, 2, 1},           {code::work_mode, 3, 2},         {code::transmission, 4, 2},
    {code::receiver_number, 5, 7},  {code::password_required, 6, 2}, {code::password, 7, 5},
    {code::version, 8, 12},         {code::passive_address, 9, 3},   {code::baud, 10, 2, true},
    {code::silence_restart, 11, 5}, {code::method, 12, 2},           {code::address_rules, 13, 5},
    {code::power_saving, 14, 2},    {code::wake_times, 15, 5},       {code::wake_mode, 16, 2},
};

} // namespace protocol::preamble
