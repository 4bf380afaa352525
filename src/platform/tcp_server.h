#pragma once
// A TCP server whose connections are known by numbers: the first client to
// connect is 0, the next 1, and so on; a number is never used again while
// the server lives, also after its client has gone. Events come on the
// user-interface thread as the socket layer reports them: a new connection,
// the bytes that wait on one (all of them at once), and its end, before
// which the bytes that still wait are handed over. Errors that a connection
// reports of its own accord end it like a close. A client's address and port
// are those the system gives with the connection as it is accepted, so a
// client that has already reset is still listed as who it was. When
// accepting fails for lack of resources (no descriptors left), the server
// tries again a second later instead of giving up.
#include "timer.h"
#include <QHostAddress>
#include <QObject>
#include <functional>
#include <map>

class QSocketNotifier;
class QTcpServer;
class QTcpSocket;

namespace platform {

class TcpServer : public QObject {
    Q_OBJECT
public:
    explicit TcpServer(QObject* parent = nullptr);
    ~TcpServer() override;

    // Listens on the address and port; false, with the system's reason,
    // when it cannot.
    bool listen(const QHostAddress& address, quint16 port);
    QString errorString() const;
    bool addressInUse() const;
    quint16 port() const;

    // Writes the bytes to connection n. False when n is no open connection.
    bool send(int n, const QByteArray& bytes);
    bool isOpen(int n) const;
    // Connections open now.
    int openCount() const { return int(sockets_.size()); }
    // Ends every connection and stops listening, without events.
    void closeAll();

    std::function<void(int n, const QHostAddress& address, quint16 port)> onConnect;
    std::function<void(int n, const QByteArray& bytes)> onData;
    std::function<void(int n)> onClose;

private:
    void acceptPending();
    void readAll(int n);
    void closed(int n);

    // QTcpServer binds and listens; the connections are accepted here, where
    // the system tells who connected.
    QTcpServer* server_;
    QSocketNotifier* incoming_ = nullptr;
    std::map<int, QTcpSocket*> sockets_;
    int next_ = 0;
    Timer retry_;
};

} // namespace platform
