#pragma once
// A UDP socket bound to a port on every local IPv4 address. Each time the
// socket layer reports datagrams, every datagram that waits is read whole
// (up to 65,507 bytes; an empty one too) and handed over with its sender's
// IPv4 address and port, on the user-interface thread.
#include <QHostAddress>
#include <QObject>
#include <functional>

class QUdpSocket;

namespace platform {

class UdpEndpoint : public QObject {
    Q_OBJECT
public:
    // The largest payload of one IPv4 datagram.
    static constexpr qsizetype max_datagram = 65507;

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

    std::function<void(const QHostAddress& address, quint16 port, const QByteArray& bytes)> onDatagram;

private:
    void readPending();

    QUdpSocket* socket_;
    QString error_;
    SendError sendError_ = SendError::none;
};

} // namespace platform
