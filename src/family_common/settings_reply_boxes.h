#pragma once
// What the settings windows' handlers of both command families do alike: the
// boxes of the answer to an identity-address write, and the port that
// follows a baud-rate answer (the status report: status_report.h).
#include "protocol/reply_fields.h"
#include <QString>
#include <functional>

namespace family_common {

// The result byte of an identity-address answer. The wait window Form10
// closes whatever it says; the address of a read follows in the field of
// address_state; the other results bring their boxes, and Yes to the
// question about an address held by another module calls force. Any other
// value is dropped and the next byte read as the result.
protocol::Outcome identity_result(const QByteArray& payload, qint16 address_state, std::function<void()> force);

// A baud-rate answer: the port moves to every rate the module acknowledges
// (3 to 11); during a read-back (param_read_active) the rate text goes to
// show_rate, otherwise status panel 1 and the completion box tell it.
protocol::Outcome baud_answer(const QByteArray& payload, std::function<void(const QString&)> show_rate);

} // namespace family_common
