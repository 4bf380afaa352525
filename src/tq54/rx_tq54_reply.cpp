#include "rx_tq54_reply.h"
#include "tq54_values.h"
#include "tq54_view.h"
#include "family_common/status_report.h"
#include "family_common/value_texts.h"
#include "protocol/tq54_codes.h"
#include "protocol/hex_text.h"
#include "shell/dispatcher.h"
#include "shell/main_window.h"
#include "shell/port_open.h"
#include "shell/reply_port.h"
#include "shell/shared.h"
#include "shell/status.h"
#include "shell/windows.h"
#include "platform/dialogs.h"
#include <memory>

namespace tq54 {

using namespace protocol::d7;
using protocol::reply_length;
using shell::shared;

Tq54View* tq54_view() { return shell::find_view<Tq54View>(QStringLiteral("Form12")); }

namespace {

// The quiet time after which a burst of received data ends its line.
constexpr int quiet_ms = 200;

// The payload states of the replies.
enum : qint16 {
    status_state = 2,
    version_state = 3,
    port_state = 5,
    protocol_state = 6,
    domain_length_state = 7,
    baud_state = 8,
    domain_state = 9,
};

void show(void (Tq54View::*method)(const QString&), const QString& text)
{
    if (Tq54View* v = tq54_view())
        (v->*method)(text);
}

Outcome version(const QByteArray& b)
{
    return Outcome::end([text = family_common::version_text(b)] {
        show(&Tq54View::show_version, text);
        show(&Tq54View::show_port_settings, shell::mainWin()->MSComm1.Settings());
    });
}

Outcome port(const QByteArray& b)
{
    return Outcome::end([text = port_text(b.mid(1))] { show(&Tq54View::show_port, text); });
}

Outcome protocol_reply(const QByteArray& b)
{
    return Outcome::end([text = protocol_text(quint8(b.at(1)))] { show(&Tq54View::show_protocol, text); });
}

// The length byte; an empty name ends the reply at once, as no field of no
// bytes can be read.
Outcome domain_length(const QByteArray& b)
{
    const quint8 n = quint8(b.at(1));
    if (n == 0)
        return Outcome::end([] { show(&Tq54View::show_domain, QString()); });
    return Outcome::next(domain_state, n);
}

Outcome domain(const QByteArray& b)
{
    return Outcome::end([text = family_common::single_byte_text(b)] { show(&Tq54View::show_domain, text); });
}

// The module's answer to a baud-rate write: the PC's port follows a rate of
// the window's list at once, and the box reports the rate.
Outcome baud(const QByteArray& b)
{
    return Outcome::end([rate = listed_rate_text(quint8(b.at(0)))] {
        platform::CommPort& comm = shell::mainWin()->MSComm1;
        if (!rate.isEmpty()) {
            // A rate the PC's port refuses is no completed setting: the panel
            // keeps the rate the port still runs at.
            if (!comm.setSettings(shell::rate_settings(rate))) {
                shell::report_rate_refused(rate, comm.settingsRefusal());
                return;
            }
            shell::show_port_text(QStringLiteral("COM") + QString::number(comm.CommPortNumber()) + QLatin1Char(',') +
                                  rate);
        }
        platform::msgBox(QStringLiteral("模块波特率  ") + rate + QStringLiteral("  设置完成"), platform::Buttons::Ok,
                         platform::Icon::None, QStringLiteral("系统提示"));
    });
}

D7Table tq54_table()
{
    auto length = [](quint8 c) { return reply_length(tq54_reply_lengths, c); };
    D7Table t;
    t.codes = {{code::status, status_state},
               {code::version, version_state},
               {tq54_codes::port, port_state},
               {tq54_codes::protocol, protocol_state},
               {tq54_codes::domain, domain_length_state},
               {code::baud, baud_state}};
    t.fields = {
        {status_state, length(code::status), family_common::status_report},
        {version_state, length(code::version), version},
        {port_state, length(tq54_codes::port), port},
        {protocol_state, length(tq54_codes::protocol), protocol_reply},
        {domain_length_state, length(tq54_codes::domain), domain_length},
        {domain_state, 0, domain},
        {baud_state, length(code::baud), baud},
    };
    return t;
}

// The port as the reply parser sees it: no byte waits for it while no
// read-back or baud-rate write waits for answers, so it stops at the step
// where param_read_active goes off (under a box its reply opened).
class ReadBackPort final : public protocol::Port {
public:
    explicit ReadBackPort(shell::ReplyPort& port) : port_(port) {}
    int bytes_waiting() const override { return shared.param_read_active ? port_.bytes_waiting() : 0; }
    QByteArray read(int n) override { return port_.read(n); }
    void set_read_length(int n) override { port_.set_read_length(n); }

private:
    shell::ReplyPort& port_;
};

// Received data: what waits is shown as hex_colon_text at the end of the
// receive area, and the line ends once the line has been quiet. The parser's
// state, the threshold and the read length stay as they are.
void show_data()
{
    shared.io_bytes = shell::mainWin()->MSComm1.InputAll();
    shared.rx_text = protocol::to_hex_colon_text(shared.io_bytes);
    if (Tq54View* v = tq54_view()) {
        v->append_received(shared.rx_text);
        v->restart_display_timer(quiet_ms);
    }
    shared.rx_text.clear();
}

void rx_tq54_reply(D7Engine& engine)
{
    if (!shell::mainWin())
        return;
    shell::ReplyPort port;
    ReadBackPort read_back(port);
    protocol::ReplyInput input(read_back, shared.parse_state);
    while (port.bytes_waiting() > 0) {
        if (!shared.param_read_active) {
            show_data();
            continue;
        }
        engine.run(input);
        // The parser returns with bytes waiting only when a field is not
        // all there yet: the next receive event goes on with it.
        if (shared.param_read_active)
            return;
    }
}

} // namespace

void register_rx_tq54_reply()
{
    auto engine = std::make_shared<D7Engine>(tq54_table());
    shell::register_reply_handler(QStringLiteral("rx_tq54_reply"), [engine] { rx_tq54_reply(*engine); });
}

} // namespace tq54
