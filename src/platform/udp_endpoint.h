#pragma once
// A UDP socket bound to a port on every local IPv4 address. Datagrams are
// read whole (up to 65,507 bytes; an empty one too) and handed over in
// order, with their sender's IPv4 address and port, on the user-interface
// thread: in batches of at most batch_datagrams datagrams or about
// batch_bytes bytes, a batch each time the socket reports datagrams (once a
// turn of the event loop while some wait), so that peers sending without
// pause never keep the window from answering. What waits beyond a batch
// stays in the system's receive buffer until the next turn.
#include <QHostAddress>
#include <QObject>
#include <functional>
#include <vector>

class QUdpSocket;

namespace platform {

class UdpEndpoint : public QObject {
    Q_OBJECT
public:
    // The largest payload of one IPv4 datagram.
    static constexpr qsizetype max_datagram = 65507;
    // What one turn of the event loop reads at most: this many datagrams, or
    // the datagram that reaches this many bytes.
    static constexpr size_t batch_datagrams = 256;
    static constexpr qsizetype batch_bytes = 256 * 1024;

    struct Datagram {
        QHostAddress address;
        quint16 port = 0;
        QByteArray bytes;
    };

    explicit UdpEndpoint(QObject* parent = nullptr);

    // Binds to the port on every local IPv4 address; false, with the
    // system's reason, when it cannot.
    bool bind(quint16 port);
    QString errorString() const;
    bool addressInUse() const;
    quint16 port() const;

    // Why the last send failed.
    enum class SendError { none, not_bound, too_long, unreachable, refused, not_allowed, no_resources, other };

    // Sends one datagram; false, with the reason in sendError(), when it did
    // not go out.
    bool sendTo(const QHostAddress& address, quint16 port, const QByteArray& bytes);
    SendError sendError() const { return sendError_; }
    void close();

    // One batch, in the order the datagrams came.
    std::function<void(const std::vector<Datagram>& batch)> onDatagrams;

private:
    void readPending();

    QUdpSocket* socket_;
    QString error_;
    SendError sendError_ = SendError::none;
};

} // namespace platform
