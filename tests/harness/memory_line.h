#pragma once
// The test back end of the serial port: an in-memory line with a simulated
// module at its far end. Every write is recorded as one frame with its
// virtual time, and so is every change of DTR and of the line rate. Bytes
// cross the line only when both ends run at the same rate; otherwise the far
// end receives garbage.
#include "modsim/module.h"
#include "platform/serial_backend.h"
#include "virtual_clock.h"
#include <QHash>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace harness {

struct Frame {
    qint64 time;
    QByteArray bytes;
};
struct LineEvent {
    qint64 time;
    int value; // DTR 0/1, or the rate
};

class MemoryLine : public platform::SerialBackend, public modsim::Environment {
public:
    explicit MemoryLine(VirtualClock& clock) : clock_(clock) {}

    // The module at the far end (owned by the line).
    template <class M> M& plug()
    {
        auto m = std::make_unique<M>(*this);
        M& ref = *m;
        module_ = std::move(m);
        return ref;
    }
    modsim::Module* module() const { return module_.get(); }

    // Port n's device, as the production line names it ("/dev/ttyS0" for
    // COM1 unless the environment names another).
    static QString device(int port);
    // Makes opening port n fail with an error code and the kind of failure.
    void fail_open(int port, int code, platform::FaultKind kind = platform::FaultKind::other)
    {
        openErrors_.insert(port, platform::OpenError{code, {kind, device(port)}});
    }
    // The device goes away under the open port (a read fails), or fails in
    // another way.
    void hang_up(platform::FaultKind kind = platform::FaultKind::device_failed);
    // From now on every write fails; as in production, the failure closes the
    // port from the event loop, after the write has returned.
    void fail_writes(platform::FaultKind kind = platform::FaultKind::device_failed) { writeFailure_ = kind; }
    // From now on the line refuses every change of rate, failing as the kind
    // says; nullopt takes them again.
    void refuse_rates(std::optional<platform::FaultKind> kind = platform::FaultKind::other) { rateRefusal_ = kind; }

    // PC side.
    platform::OpenError open(int portNumber, int baud, bool dtr) override;
    void close() override;
    bool setBaud(int baud, platform::PortFault& refusal) override;
    void setDtr(bool on) override;
    bool write(const QByteArray& bytes) override;
    // The event comes at the clock's next advance, as from an event loop.
    void raiseLater() override;

    // Module side.
    void send(const QByteArray& bytes) override;
    void after(int ms, std::function<void()> fn) override;
    // Bytes arriving at the PC now, whatever the module (noise, a frame).
    void inject(const QByteArray& bytes);
    // The same bytes one at a time, each delivered on its own.
    void trickle(const QByteArray& bytes)
    {
        for (char c : bytes)
            inject(QByteArray(1, c));
    }

    bool is_open() const { return open_; }
    int baud() const { return baud_; }
    bool dtr() const { return dtr_; }
    int open_port() const { return portNumber_; }
    const std::vector<Frame>& writes() const { return writes_; }
    const std::vector<LineEvent>& dtr_changes() const { return dtrChanges_; }
    const std::vector<LineEvent>& rate_changes() const { return rateChanges_; }
    void clear_writes() { writes_.clear(); }
    // Each write as upper-case hex without spaces, and the time of each.
    std::vector<QString> written_hex() const;
    std::vector<qint64> write_times() const;

private:
    VirtualClock& clock_;
    std::unique_ptr<modsim::Module> module_;
    QHash<int, platform::OpenError> openErrors_;
    std::optional<platform::FaultKind> writeFailure_;
    std::optional<platform::FaultKind> rateRefusal_;
    bool raiseQueued_ = false;
    bool open_ = false;
    bool dtr_ = false;
    int baud_ = 9600;
    int portNumber_ = 0;
    std::vector<Frame> writes_;
    std::vector<LineEvent> dtrChanges_;
    std::vector<LineEvent> rateChanges_;
};

} // namespace harness
