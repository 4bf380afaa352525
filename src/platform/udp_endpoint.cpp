/*
 * Wraps one QUdpSocket. bind takes a port on every local IPv4 address without sharing it. Each
 * readyRead makes readPending hand the waiting datagrams to onDatagrams in one bounded batch.
 * sendTo checks the socket's state and the size before writing, and keeps the kind of failure for
 * sendError().
 */
#include "udp_endpoint.h"
#include <QNetworkDatagram>
#include <QNetworkProxy>
#include <QUdpSocket>

namespace platform {

UdpEndpoint::UdpEndpoint(QObject* parent) : QObject(parent), socket_(new QUdpSocket(this))
{
    // Peers reach the PC's own addresses: no system proxy is asked.
    socket_->setProxy(QNetworkProxy::NoProxy);
    connect(socket_, &QUdpSocket::readyRead, this, [this] { readPending(); });
}

bool UdpEndpoint::bind(quint16 port)
{
    // Not shared: a port that another socket holds is reported as in use.
    const bool ok = socket_->bind(QHostAddress::AnyIPv4, port, QAbstractSocket::DontShareAddress);
    // The reason is copied at bind time, so later socket errors leave errorString() unchanged,
    // while addressInUse() reads the socket's current error.
    error_ = ok ? QString() : socket_->errorString();
    return ok;
}

QString UdpEndpoint::errorString() const { return error_; }

bool UdpEndpoint::addressInUse() const { return socket_->error() == QAbstractSocket::AddressInUseError; }

quint16 UdpEndpoint::port() const { return socket_->localPort(); }

void UdpEndpoint::readPending()
{
    // What is left beyond the batch stays in the system's buffer: the
    // socket reports it again at the next turn.
    std::vector<Datagram> batch;
    qsizetype bytes = 0;
    // Both limits are checked before each read, so a batch can pass batch_bytes by one datagram:
    // four datagrams of 65,507 bytes total 262,028, still under 262,144, so a fifth is read and
    // the batch ends at 327,535 bytes.
    while (batch.size() < batch_datagrams && bytes < batch_bytes && socket_->hasPendingDatagrams()) {
        const QNetworkDatagram d = socket_->receiveDatagram();
        // A failed read ends the batch, but the datagrams already read are still delivered.
        if (!d.isValid())
            break;
        batch.push_back({d.senderAddress(), quint16(d.senderPort()), d.data()});
        bytes += d.data().size();
    }
    if (!batch.empty() && onDatagrams)
        onDatagrams(batch);
}

namespace {

// Network errors and host-not-found both count as unreachable; any error without an entry becomes
// other.
UdpEndpoint::SendError send_error_of(QAbstractSocket::SocketError e)
{
    using E = UdpEndpoint::SendError;
    switch (e) {
    case QAbstractSocket::DatagramTooLargeError:
        return E::too_long;
    case QAbstractSocket::NetworkError:
    case QAbstractSocket::HostNotFoundError:
        return E::unreachable;
    case QAbstractSocket::ConnectionRefusedError:
        return E::refused;
    case QAbstractSocket::SocketAccessError:
        return E::not_allowed;
    case QAbstractSocket::SocketResourceError:
        return E::no_resources;
    default:
        return E::other;
    }
}

} // namespace

bool UdpEndpoint::sendTo(const QHostAddress& address, quint16 port, const QByteArray& bytes)
{
    // Reset on each call, so sendError() only ever describes the latest send.
    sendError_ = SendError::none;
    if (socket_->state() != QAbstractSocket::BoundState)
        sendError_ = SendError::not_bound;
    else if (bytes.size() > max_datagram)
        sendError_ = SendError::too_long;
    else if (socket_->writeDatagram(bytes, address, port) != bytes.size())
        sendError_ = send_error_of(socket_->error());
    // A write that is short or fails takes its kind from the socket's current error.
    return sendError_ == SendError::none;
}

void UdpEndpoint::close() { socket_->close(); }

} // namespace platform
