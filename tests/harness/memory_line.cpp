/*
 * Implements the in-memory serial line: the PC-side calls record the open, each rate and DTR
 * change and each written frame with its virtual time, and bytes from the module side are handed
 * to the attached port. A frame written to the module and the port's raised event are scheduled on
 * the virtual clock with no delay, so they take effect at the next clock advance rather than
 * inside the call. When the module's rate differs from the line's, the bytes it hears or sends
 * become zero bytes of the same length.
 */
#include "memory_line.h"
#include "platform/comm_port.h"
#include "platform/qt_serial_backend.h"

namespace harness {

namespace {
// What a byte sent at one rate looks like at another: framing garbage.
QByteArray garble(const QByteArray& bytes) { return QByteArray(bytes.size(), '\0'); }
} // namespace

platform::OpenError MemoryLine::open(int portNumber, int baud, bool dtr)
{
    // A configured failure returns before any state changes: the line stays closed and no DTR
    // event is recorded.
    const auto it = openErrors_.constFind(portNumber);
    if (it != openErrors_.constEnd())
        return *it;
    open_ = true;
    portNumber_ = portNumber;
    baud_ = baud;
    dtr_ = dtr;
    // The DTR level at opening is recorded as an event, so dtr_changes begins with it.
    dtrChanges_.push_back({clock_.nowMs(), dtr ? 1 : 0});
    return {};
}

void MemoryLine::close() { open_ = false; }

bool MemoryLine::setBaud(int baud, platform::PortFault& refusal)
{
    // A refusal leaves baud_ and rateChanges_ unchanged; the device is named from the port of the
    // last open.
    if (rateRefusal_) {
        refusal = {*rateRefusal_, device(portNumber_)};
        return false;
    }
    baud_ = baud;
    rateChanges_.push_back({clock_.nowMs(), baud});
    return true;
}

void MemoryLine::raiseLater()
{
    // Several calls before the next advance schedule a single callback.
    if (raiseQueued_)
        return;
    raiseQueued_ = true;
    clock_.schedule(0, [this] {
        raiseQueued_ = false;
        // The port is checked only when the callback runs, since it may be gone by then.
        if (port_)
            port_->raiseIfDue();
    });
}

void MemoryLine::setDtr(bool on)
{
    dtr_ = on;
    dtrChanges_.push_back({clock_.nowMs(), on ? 1 : 0});
}

QString MemoryLine::device(int port) { return platform::QtSerialBackend::deviceFor(port); }

void MemoryLine::hang_up(platform::FaultKind kind)
{
    // Does nothing on a closed line or without a port.
    if (open_ && port_)
        port_->fail({kind, device(portNumber_)});
}

bool MemoryLine::write(const QByteArray& bytes)
{
    // The failed write is not recorded, and the hang-up comes at the next advance, so the caller
    // sees false before the port fails.
    if (writeFailure_) {
        clock_.schedule(0, [this] { hang_up(*writeFailure_); });
        return false;
    }
    writes_.push_back({clock_.nowMs(), bytes});
    // Without a module the write is still recorded and succeeds.
    if (!module_)
        return true;
    // The rates are compared at write time: with the module at 9600 and the line at 19200, a
    // 3-byte frame arrives as 3 zero bytes.
    const QByteArray heard = module_->baud == baud_ ? bytes : garble(bytes);
    // The module hears the frame once it has crossed the line, not inside the write.
    clock_.schedule(0, [this, heard] {
        // module_ is read again when the callback runs, so a module plugged in meanwhile hears the
        // frame.
        if (module_)
            module_->hear(heard);
    });
    return true;
}

void MemoryLine::send(const QByteArray& bytes)
{
    if (!module_)
        return;
    // Unlike a write, the module's bytes reach the port at once, without waiting for the clock.
    inject(module_->baud == baud_ ? bytes : garble(bytes));
}

void MemoryLine::after(int ms, std::function<void()> fn) { clock_.schedule(ms, std::move(fn)); }

void MemoryLine::inject(const QByteArray& bytes)
{
    // Bytes arriving while the line is closed are dropped.
    if (open_ && port_)
        port_->deliver(bytes);
}

std::vector<QString> MemoryLine::written_hex() const
{
    std::vector<QString> out;
    for (const Frame& w : writes_)
        out.push_back(QString::fromLatin1(w.bytes.toHex().toUpper()));
    return out;
}

std::vector<qint64> MemoryLine::write_times() const
{
    std::vector<qint64> out;
    for (const Frame& w : writes_)
        out.push_back(w.time);
    return out;
}

} // namespace harness
