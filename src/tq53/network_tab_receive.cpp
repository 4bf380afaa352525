// Clients, UDP peers and what they send: the client list, the peer registry
// and the receive area.
#include "network_tab.h"
#include "shell/main_window.h"
#include "widgets/text_area.h"
#include "widgets/text_pieces.h"
#include "platform/text.h"
#include <QListWidget>
#include <QRadioButton>
#include <utility>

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

// Hex data are handed to the receive area in slices of at most 64 KB, so
// that a large TCP read goes in over several turns.
constexpr qsizetype piece_bytes = 65536;

// What one read shows in the receive area, for one append: each delivery's
// header line and data line, in turn. Hex data stay bytes, converted only
// when shown; the text between them is gathered into one piece, of exactly
// its size, since the area keeps it as it is.
class Shown {
public:
    explicit Shown(bool hex) : hex_(hex) {}

    void add(const QString& header, const QByteArray& bytes)
    {
        if (!hex_) {
            text_ += header + crlf + platform::fromCp936(bytes) + crlf;
            return;
        }
        text_ = joined(text_, header, crlf);
        for (qsizetype at = 0; at < bytes.size(); at += piece_bytes) {
            end_text();
            pieces_.push_back(
                {{}, bytes.size() <= piece_bytes ? bytes : bytes.sliced(at, qMin(piece_bytes, bytes.size() - at))});
        }
        text_ = joined(text_, crlf, {});
    }

    // The pieces, a text piece cut to the size asked.
    widgets::TextPieces pieces() &&
    {
        text_.squeeze();
        end_text();
        return [pieces = std::move(pieces_), i = size_t(0), at = qsizetype(0)](qsizetype max_chars) mutable {
            for (; i < pieces.size(); ++i, at = 0) {
                widgets::TextPiece& piece = pieces[i];
                if (!piece.hex.isEmpty() || (at == 0 && piece.text.size() <= max_chars))
                    return std::move(pieces[i++]);
                if (at < piece.text.size()) {
                    const QString part = piece.text.mid(at, qMax<qsizetype>(1, max_chars));
                    at += part.size();
                    return widgets::TextPiece{part, {}};
                }
            }
            return widgets::TextPiece{};
        };
    }

private:
    // Three texts as one, of exactly their size.
    static QString joined(QStringView a, QStringView b, QStringView c)
    {
        QString s;
        s.reserve(a.size() + b.size() + c.size());
        return s.append(a).append(b).append(c);
    }
    void end_text()
    {
        if (!text_.isEmpty())
            pieces_.push_back({std::exchange(text_, {}), {}});
    }

    bool hex_;
    std::vector<widgets::TextPiece> pieces_;
    QString text_;
};

} // namespace

void NetworkTab::client_connected(int n, const QHostAddress& address, quint16 port)
{
    client_addresses_.insert(n, address);
    List1->addItem(QStringLiteral("%1:%2:%3:").arg(n).arg(dotted(address)).arg(port));
}

void NetworkTab::tcp_data(int n, const QByteArray& bytes)
{
    Shown shown(Option4[hex_format]->isChecked());
    shown.add(dotted(client_addresses_.value(n)) + QStringLiteral(": "), bytes);
    Text5->appendAtEnd(std::move(shown).pieces());
}

void NetworkTab::udp_datagrams(const std::vector<platform::UdpEndpoint::Datagram>& batch)
{
    Shown shown(Option4[hex_format]->isChecked());
    for (const platform::UdpEndpoint::Datagram& d : batch) {
        const QString peer = QStringLiteral("%1:%2").arg(dotted(d.address)).arg(d.port);
        // The peers of this opening are known in memory, as the registry
        // (emptied when the tab was made) holds them: a datagram asks no
        // database, and the registry gains its row once per new peer.
        if (!known_peers_.contains(peer)) {
            known_peers_.insert(peer);
            if (shell::MainWindow* main = shell::mainWin())
                main->db.addRow(registry, {{registry_field, peer}});
            List1->addItem(peer);
        }
        shown.add(peer, d.bytes);
    }
    // The whole read goes in at once, a slice per turn.
    Text5->appendAtEnd(std::move(shown).pieces());
}

} // namespace tq53
