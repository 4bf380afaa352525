#pragma once
// The server-test tab of the TQ53 test window: the PC plays the data centre
// that a TQ53 module reaches through the network. The engineer picks one of
// the PC's IPv4 addresses, a port and a protocol and starts listening, as a
// TCP server that accepts any number of clients or as a UDP endpoint; every
// client and every UDP peer is listed, whatever they send is shown as hex or
// text, and the send area goes to the chosen client or peer once (here) or
// repeatedly (the continuous-send dialog). The tab fills a page that the
// window gives it; its controls keep the program's names.
#include "platform/form.h"
#include "platform/tcp_server.h"
#include "platform/timer.h"
#include "platform/udp_endpoint.h"
#include "widgets/hex_box.h"
#include "widgets/text_area.h"
#include <QHash>
#include <QSet>
#include <QObject>
#include <functional>
#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace tq53 {

class NetworkTab : public QObject {
    Q_OBJECT
public:
    // Label3(i): the captions of the tab; a click on any empties the receive
    // area.
    enum CaptionItem : int {
        users_caption = 0,
        receive_caption = 1,
        send_caption = 2,
        port_caption = 3,
        address_caption = 4,
        protocol_caption = 7,
    };
    // Command3(i).
    enum ButtonItem : int { continuous_button = 0, single_button = 1, exit_button = 2 };
    // Option3(i) and Option4(i).
    enum FormatItem : int { hex_format = 0, text_format = 1 };
    enum class Protocol { none, tcp, udp };

    static const QString hex_sample;  // "30:31:...:46:"
    static const QString text_sample; // "0123456789ABCDEF"
    static const QString tcp_text;    // "TCP协议"
    static const QString udp_text;    // "UDP协议"

    // Builds the tab's controls on the page. The server ends when the window
    // unloads; exit runs when the tab's "退出" is clicked (the window's own
    // exit, which the edition decides).
    NetworkTab(QWidget* page, platform::Form* window, std::function<void()> exit);
    ~NetworkTab() override;

    // The network tab of a loaded TQ53 test window, or nullptr.
    static NetworkTab* of(QWidget* window);

    // Fills the address box's list with the PC's IPv4 addresses.
    void start();
    // The lock at the load: the send options and the two send buttons stay
    // disabled until an entry of the client list is chosen.
    void lock_sends();
    // What one send came to: the payload went out; there was nothing to
    // send (no server started, no entry chosen, an empty payload); or the
    // socket could not take it (a client that has gone, a datagram the
    // system refused), which the send has reported in a box.
    enum class SendResult { sent, nothing_to_send, failed };
    // One send of the continuous-send dialog: to the chosen entry, without the
    // animation or the box for a missing choice.
    SendResult send_continuous();

    // Frame "服务器端".
    QGroupBox* server_frame;
    QComboBox* Combo3; // local address
    QLineEdit* Text7;  // port
    QComboBox* Combo4; // protocol
    QPushButton* Command4;
    // Frame "客户端".
    QGroupBox* client_frame;
    QListWidget* List1;
    // The receive frame.
    QGroupBox* receive_frame;
    std::array<QRadioButton*, 2> Option4{};
    widgets::TextArea* Text5;
    // The send frame.
    QGroupBox* send_frame;
    std::array<QRadioButton*, 2> Option3{};
    widgets::HexArea* Text6;
    std::array<QPushButton*, 3> Command3{};
    QProgressBar* ProgressBar2;
    std::array<QLabel*, 8> Label3{};
    // The send animation.
    platform::Timer* Timer7;

    // The sockets: the TCP server with its numbered clients, and the UDP
    // socket.
    platform::TcpServer* Winsock1;
    platform::UdpEndpoint* Winsock2;

    Protocol started() const { return started_; }
    int net_port() const { return net_port_; }
    QString listen_host_ip() const { return listen_host_ip_; }

private:
    void build_layout(QWidget* page);
    // The send options and the two send buttons, which the lock disables.
    QList<QWidget*> send_controls() const;
    void connect_controls();

    // Starting (network_tab_start.cpp).
    void start_click();
    bool start_tcp();
    bool start_udp();
    void refuse_start(const QString& text);

    // Receiving (network_tab_receive.cpp).
    void client_connected(int n, const QHostAddress& address, quint16 port);
    void tcp_data(int n, const QByteArray& bytes);
    void udp_datagrams(const std::vector<platform::UdpEndpoint::Datagram>& batch);

    // Sending (network_tab_send.cpp).
    enum class SendKind { single, continuous };
    SendResult send(SendKind kind);
    QByteArray payload() const;
    void client_chosen();
    void animation_tick();
    void format_click(int item);

    std::function<void()> exit_;
    Protocol started_ = Protocol::none;
    qint32 net_port_ = 0;
    QString listen_host_ip_;
    QHash<int, QHostAddress> client_addresses_;
    // The UDP peers listed, by their entry text.
    QSet<QString> known_peers_;
    qint16 send_anim_step_ = 0;
};

} // namespace tq53
