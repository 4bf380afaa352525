// The receiver of the TQ52E communication window. Each pass of its loop picks
// its half by param_read_active: the module's parameter replies during a
// read-back (on the preamble engine), else the data traffic of the module's
// work mode. A position that one half left means nothing to the other, so
// the parser starts between frames whenever the half changes.
#include "rx_tq52e_comm.h"
#include "comm_view.h"
#include "settings_replies.h"
#include "protocol/tq52e_data_reader.h"
#include "shell/dispatcher.h"
#include "shell/reply_port.h"
#include "shell/shared.h"
#include "shell/windows.h"

namespace tq52e {

using shell::shared;

CommView* comm_view() { return shell::find_view<CommView>(QStringLiteral("Form16")); }

namespace {

using protocol::tq52e::DataLayout;

// The layout that the connect handshake's findings imply. Any transmission
// but 0 counts as format, as the window shows it.
DataLayout data_layout()
{
    if (shared.module_work_mode[0] == 0)
        return DataLayout::passive;
    return shared.module_transmission[0] == 0 ? DataLayout::transparent : DataLayout::format;
}

// The data half's findings, into the loaded window.
class WindowSink final : public protocol::tq52e::DataSink {
public:
    void answer(const QByteArray& frame) override
    {
        if (CommView* v = comm_view())
            v->log_answer(frame);
    }
    void start_block(const QByteArray& head) override
    {
        if (CommView* v = comm_view())
            v->start_block(head);
    }
    void add_to_block(const QByteArray& bytes) override
    {
        if (CommView* v = comm_view())
            v->add_to_block(bytes);
    }
};

// The port as the settings half sees it: no byte waits for it once the
// read-back flag is down (a box of its own may have let a timer lower it),
// so that the engine stops at the end of a field and the data half goes on.
class SettingsPort final : public protocol::Port {
public:
    explicit SettingsPort(protocol::Port& port) : port_(port) {}
    int bytes_waiting() const override { return shared.param_read_active ? port_.bytes_waiting() : 0; }
    QByteArray read(int n) override { return port_.read(n); }
    void set_read_length(int n) override { port_.set_read_length(n); }

private:
    protocol::Port& port_;
};

struct Receiver {
    protocol::preamble::PreambleEngine settings{settings_reply_table()};
    protocol::tq52e::DataReader data;
    WindowSink sink;
    // The half of the last pass: true the parameter replies.
    bool settings_half = false;
};

Receiver& receiver()
{
    static Receiver r;
    return r;
}

void rx_tq52e_comm()
{
    Receiver& r = receiver();
    shell::ReplyPort port;
    SettingsPort settings_port(port);
    protocol::ReplyInput in(port, shared.parse_state);
    protocol::ReplyInput settings_in(settings_port, shared.parse_state);
    while (in.waiting() != 0) {
        const bool settings = shared.param_read_active;
        if (settings != r.settings_half) {
            r.settings_half = settings;
            in.expect(0, 1);
        }
        if (settings) {
            // The engine reads every field that is all there; it stops early
            // only when the flag went down under it.
            r.settings.run(settings_in);
            if (shared.param_read_active)
                return;
        } else if (!r.data.step(in, data_layout(), shared.passive_cmd, r.sink)) {
            return;
        }
    }
}

} // namespace

void register_rx_tq52e_comm() { shell::register_reply_handler(QStringLiteral("rx_tq52e_comm"), rx_tq52e_comm); }

} // namespace tq52e
