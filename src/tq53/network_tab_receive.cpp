// Clients, UDP peers and what they send: the client list, the peer registry
// and the receive area.
#include "network_tab.h"
#include "shell/main_window.h"
#include "widgets/text_area.h"
#include "widgets/text_pieces.h"
#include "platform/text.h"
#include <QListWidget>
#include <QRadioButton>

namespace tq53 {

namespace {

const QString crlf = QStringLiteral("\r\n");
const QString registry = QStringLiteral("控件资料");
const QString registry_field = QStringLiteral("IP地址");

// An address as the dotted IPv4 form (an IPv4 address mapped into IPv6 too).
QString dotted(const QHostAddress& address)
{
    bool ipv4 = false;
    const quint32 host = address.toIPv4Address(&ipv4);
    return ipv4 ? QHostAddress(host).toString() : address.toString();
}

// The bytes as hex_colon_text, in pieces of at most 64 KB, converted only
// when shown.
constexpr qsizetype piece_bytes = 65536;

shell::TextPieces hex_pieces(QByteArray bytes)
{
    return [bytes = std::move(bytes), at = qsizetype(0)](qsizetype) mutable {
        shell::TextPiece piece;
        if (at < bytes.size())
            piece.hex =
                at == 0 && bytes.size() <= piece_bytes ? bytes : bytes.sliced(at, qMin(piece_bytes, bytes.size() - at));
        at += piece.hex.size();
        return piece;
    };
}

} // namespace

void NetworkTab::client_connected(int n, const QHostAddress& address, quint16 port)
{
    client_addresses_.insert(n, address);
    List1->addItem(QStringLiteral("%1:%2:%3:").arg(n).arg(dotted(address)).arg(port));
}

void NetworkTab::tcp_data(int n, const QByteArray& bytes)
{
    show_received(dotted(client_addresses_.value(n)) + QStringLiteral(": "), bytes);
}

void NetworkTab::udp_datagram(const QHostAddress& address, quint16 port, const QByteArray& bytes)
{
    const QString peer = QStringLiteral("%1:%2").arg(dotted(address)).arg(port);
    // The peers of this opening are known in memory, as the registry (emptied
    // when the tab was made) holds them: a datagram asks no database, and the
    // registry gains its row once per new peer.
    if (!known_peers_.contains(peer)) {
        known_peers_.insert(peer);
        if (shell::MainWindow* main = shell::mainWin())
            main->db.addRow(registry, {{registry_field, peer}});
        List1->addItem(peer);
    }
    show_received(peer, bytes);
}

void NetworkTab::show_received(const QString& header, const QByteArray& bytes)
{
    Text5->appendAtEnd(header + crlf);
    if (Option4[hex_format]->isChecked())
        Text5->appendAtEnd(shell::pieces_of({hex_pieces(bytes), shell::pieces_of(crlf)}));
    else
        Text5->appendAtEnd(platform::fromCp936(bytes) + crlf);
}

} // namespace tq53
