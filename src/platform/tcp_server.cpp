#include "tcp_server.h"
#include <QNetworkProxy>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

namespace platform {

namespace {
constexpr int retry_accept_ms = 1000;
// Clients that connect at the same moment wait in the system's queue.
constexpr int listen_backlog = 128;
} // namespace

TcpServer::TcpServer(QObject* parent) : QObject(parent), server_(new QTcpServer(this)), retry_(this, retry_accept_ms)
{
    server_->setListenBacklogSize(listen_backlog);
    // Clients reach the PC's own address: no system proxy is asked.
    server_->setProxy(QNetworkProxy::NoProxy);
    connect(server_, &QTcpServer::newConnection, this, [this] { acceptPending(); });
    // Accepting stops on an error; it starts again after a while, when
    // descriptors may have come free.
    connect(server_, &QTcpServer::acceptError, this, [this](QAbstractSocket::SocketError) {
        if (!server_->isListening())
            return;
        retry_.setEnabled(true);
    });
    retry_.onTick = [this] {
        retry_.setEnabled(false);
        server_->resumeAccepting();
    };
}

TcpServer::~TcpServer() { closeAll(); }

bool TcpServer::listen(const QHostAddress& address, quint16 port) { return server_->listen(address, port); }

QString TcpServer::errorString() const { return server_->errorString(); }

bool TcpServer::addressInUse() const { return server_->serverError() == QAbstractSocket::AddressInUseError; }

quint16 TcpServer::port() const { return server_->serverPort(); }

void TcpServer::acceptPending()
{
    QPointer<TcpServer> alive(this);
    while (alive && server_->hasPendingConnections()) {
        QTcpSocket* s = server_->nextPendingConnection();
        if (!s)
            break;
        const int n = next_++;
        sockets_[n] = s;
        connect(s, &QTcpSocket::readyRead, this, [this, n] { readAll(n); });
        connect(
            s, &QTcpSocket::disconnected, this, [this, n] { closed(n); }, Qt::QueuedConnection);
        if (onConnect)
            onConnect(n, s->peerAddress(), s->peerPort());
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
    server_->close();
    for (auto& [n, s] : sockets_) {
        s->disconnect(this);
        s->abort();
        s->deleteLater();
    }
    sockets_.clear();
}

} // namespace platform
