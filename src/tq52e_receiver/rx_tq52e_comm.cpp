// The receiver of the TQ52E communication window. Each pass of its loop picks
// its half by param_read_active: the module's parameter replies during a
// read-back, else the data traffic of the module's work mode. A position
// that one half left means nothing to the other, so the parser starts
// between frames whenever the half changes.
#include "rx_tq52e_comm.h"
#include "comm_view.h"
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

struct Receiver {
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

// One pass of the settings half; false when its field is not all there.
bool settings_step(protocol::ReplyInput& in)
{
    // Until the parameter replies are read here, a read-back's answers are
    // dropped byte by byte.
    return in.take(1).has_value();
}

void rx_tq52e_comm()
{
    Receiver& r = receiver();
    shell::ReplyEvent event;
    protocol::ReplyInput& in = event.input();
    while (in.waiting() != 0) {
        const bool settings = shared.param_read_active;
        if (settings != r.settings_half) {
            r.settings_half = settings;
            in.expect(0, 1);
        }
        const bool read = settings ? settings_step(in) : r.data.step(in, data_layout(), shared.passive_cmd, r.sink);
        if (!read)
            return;
    }
}

} // namespace

void register_rx_tq52e_comm() { shell::register_reply_handler(QStringLiteral("rx_tq52e_comm"), rx_tq52e_comm); }

} // namespace tq52e
