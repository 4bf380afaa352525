#include "tcp_server.h"
#include <QNetworkProxy>
#include <QPointer>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>
#include <cerrno>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {

namespace {
constexpr int retry_accept_ms = 1000;
// Clients that connect at the same moment wait in the system's queue.
constexpr int listen_backlog = 128;
// What one read of a client takes at the most.
constexpr qint64 read_slice_bytes = 256 * 1024;
} // namespace

TcpServer::TcpServer(QObject* parent) : QObject(parent), server_(new QTcpServer(this)), retry_(this, retry_accept_ms)
{
    server_->setListenBacklogSize(listen_backlog);
    // Clients reach the PC's own address: no system proxy is asked.
    server_->setProxy(QNetworkProxy::NoProxy);
    retry_.onTick = [this] {
        retry_.setEnabled(false);
        if (!incoming_)
            return;
        incoming_->setEnabled(true);
        acceptPending();
    };
}

TcpServer::~TcpServer() { closeAll(); }

bool TcpServer::listen(const QHostAddress& address, quint16 port)
{
    if (!server_->listen(address, port))
        return false;
    server_->pauseAccepting();
    incoming_ = new QSocketNotifier(server_->socketDescriptor(), QSocketNotifier::Read, this);
    connect(incoming_, &QSocketNotifier::activated, this, [this] { acceptPending(); });
    return true;
}

namespace {

quint16 port_of(const sockaddr_storage& a)
{
    if (a.ss_family == AF_INET)
        return ntohs(reinterpret_cast<const sockaddr_in&>(a).sin_port);
    if (a.ss_family == AF_INET6)
        return ntohs(reinterpret_cast<const sockaddr_in6&>(a).sin6_port);
    return 0;
}

// Accepting cannot go on until descriptors or memory come free.
bool out_of_resources(int error) { return error == EMFILE || error == ENFILE || error == ENOBUFS || error == ENOMEM; }

} // namespace

QString TcpServer::errorString() const { return server_->errorString(); }

bool TcpServer::addressInUse() const { return server_->serverError() == QAbstractSocket::AddressInUseError; }

quint16 TcpServer::port() const { return server_->serverPort(); }

void TcpServer::acceptPending()
{
    QPointer<TcpServer> alive(this);
    while (alive && incoming_) {
        sockaddr_storage from{};
        socklen_t length = sizeof from;
        const int fd = ::accept4(int(incoming_->socket()), reinterpret_cast<sockaddr*>(&from), &length,
                                 SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            // A client that went away before it was accepted is no client.
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            // Accepting starts again after a while, when descriptors may
            // have come free.
            if (out_of_resources(errno)) {
                incoming_->setEnabled(false);
                retry_.setEnabled(true);
            }
            return;
        }
        const QHostAddress address(reinterpret_cast<const sockaddr*>(&from));
        const quint16 port = port_of(from);
        auto* s = new QTcpSocket(this);
        s->setProxy(QNetworkProxy::NoProxy);
        if (!s->setSocketDescriptor(fd)) {
            ::close(fd);
            delete s;
            continue;
        }
        // A client streaming without pause is read a bounded slice per turn
        // of the event loop; the rest waits in the system's buffer.
        s->setReadBufferSize(read_slice_bytes);
        const int n = next_++;
        sockets_[n] = s;
        connect(s, &QTcpSocket::readyRead, this, [this, n] { readAll(n); });
        connect(
            s, &QTcpSocket::disconnected, this, [this, n] { closed(n); }, Qt::QueuedConnection);
        if (onConnect)
            onConnect(n, address, port);
        // Bytes that came before the accept, and a client already gone.
        if (alive && s->bytesAvailable() > 0)
            readAll(n);
        if (alive && sockets_.count(n) && s->state() == QAbstractSocket::UnconnectedState)
            closed(n);
    }
}

void TcpServer::readAll(int n)
{
    const auto it = sockets_.find(n);
    if (it == sockets_.end())
        return;
    const QByteArray bytes = it->second->readAll();
    if (!bytes.isEmpty() && onData)
        onData(n, bytes);
}

void TcpServer::closed(int n)
{
    if (!sockets_.count(n))
        return;
    readAll(n);
    const auto it = sockets_.find(n);
    if (it == sockets_.end())
        return;
    QTcpSocket* s = it->second;
    sockets_.erase(it);
    s->disconnect(this);
    s->abort();
    s->deleteLater();
    if (onClose)
        onClose(n);
}

bool TcpServer::send(int n, const QByteArray& bytes)
{
    const auto it = sockets_.find(n);
    if (it == sockets_.end() || it->second->state() != QAbstractSocket::ConnectedState)
        return false;
    return it->second->write(bytes) == bytes.size();
}

bool TcpServer::isOpen(int n) const
{
    const auto it = sockets_.find(n);
    return it != sockets_.end() && it->second->state() == QAbstractSocket::ConnectedState;
}

void TcpServer::closeAll()
{
    retry_.setEnabled(false);
    // Maybe inside its own notification: it goes once that has returned.
    if (incoming_) {
        incoming_->setEnabled(false);
        incoming_->deleteLater();
        incoming_ = nullptr;
    }
    server_->close();
    for (auto& [n, s] : sockets_) {
        s->disconnect(this);
        s->abort();
        s->deleteLater();
    }
    sockets_.clear();
}

} // namespace platform
