#pragma once
// The read-back of the TQ52E settings window: param_step names the request
// that the window's read-back timer sends at its next tick, and the answers
// of rx_tq52e_settings_reply store the step that follows.
#include <QByteArray>
#include <QtGlobal>
#include <optional>

namespace tq52e::tq52e_step {

constexpr qint16 identity_address = 0;
constexpr qint16 version = 1;
constexpr qint16 heartbeat = 2;
constexpr qint16 restart_count = 3;
constexpr qint16 power_saving = 4;
constexpr qint16 wake_times = 5;
constexpr qint16 work_mode = 6;
constexpr qint16 passive_address = 7;
constexpr qint16 transmission = 8;
constexpr qint16 target_address = 9;
constexpr qint16 method = 10;
constexpr qint16 address_rules = 11;
constexpr qint16 wake_mode = 12;
// A request is out and no answer has stored the next step, or the last
// answer ended the read-back.
constexpr qint16 done = 100;

// The request a step sends; nothing for a step without one.
std::optional<QByteArray> read_request(qint16 step);

} // namespace tq52e::tq52e_step
