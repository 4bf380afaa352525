// The TQ52 communication window's parameter refresh: the replies to its
// queries go into the window's parameter display, steer its next query and,
// at the last reply, end the refresh. No boxes, and the port's speed stays as
// it is.
#include "comm_view.h"
#include "parameter_replies.h"
#include "tq52_comm_handlers.h"
#include "family_common/value_texts.h"
#include "d7_family/d7_handler.h"

namespace tq52 {

using namespace protocol::d7;

void register_rx_refresh_reply()
{
    Tq52Readers r = parameter_readers({
        .view = [] { return static_cast<family_common::ParameterView*>(comm_view()); },
        .end_refresh =
            [] {
                if (CommView* v = comm_view())
                    v->end_refresh();
            },
    });
    r.status = [](const QByteArray&) { return Outcome::end(); };
    r.identity_result = [](const QByteArray& b) {
        return quint8(b.at(0)) == identity::address_follows ? Outcome::next(tq52_identity_address_state)
                                                            : Outcome::stay();
    };
    r.baud = [](const QByteArray& b) {
        return Outcome::end([c = quint8(b.at(0))] {
            if (CommView* v = comm_view())
                v->show_baud_rate(family_common::baud_rate_text(c));
        });
    };
    d7_family::register_d7_handler(QStringLiteral("rx_refresh_reply"), tq52_reply_table(r));
}

} // namespace tq52
