#pragma once
// The code bytes of the preamble command family and the lengths of the
// replies of its connect handshake. A frame opens with sync_preamble
// (frames.h), then the code; a command carries a sub-code and data, a reply a
// payload whose length the code fixes.
#include "reply_length.h"

namespace protocol::preamble {

namespace code {
constexpr quint8 net_mode = 0xD1;    // 1 GPRS, 2 short-message mode
constexpr quint8 gprs_option = 0xD6; // 1: the GPRS tasks stay open in short-message mode
constexpr quint8 link_mode = 0xDA;   // identity-address setting or communication mode
constexpr quint8 version = 0xEC;
constexpr quint8 work_mode = 0xF8;
constexpr quint8 transmission = 0xF9;
constexpr quint8 status = 0xFD; // status report
constexpr quint8 status_query = 0xFE;
// The settings of a TQ52E.
constexpr quint8 identity_address = 0xF4;
constexpr quint8 heartbeat = 0xF6;
constexpr quint8 restart_count = 0xE4;
constexpr quint8 power_saving = 0xD3;
constexpr quint8 wake_times = 0xD2; // data and idle time after waking
constexpr quint8 wake_mode = 0xDB;  // mode after waking
constexpr quint8 passive_address = 0xE2;
constexpr quint8 target_address = 0xF3;
constexpr quint8 method = 0xFB; // transparent method
constexpr quint8 address_rules = 0xE1;
} // namespace code

namespace sub {
constexpr quint8 write = 0x01;
constexpr quint8 read = 0x03;
} // namespace sub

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

} // namespace protocol::preamble
