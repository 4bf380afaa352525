// "启动监听": the checks of the start input, then the TCP server or the UDP
// endpoint.
#include "network_tab.h"
#include "platform/dialogs.h"
#include "platform/local_addresses.h"
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace tq53 {

namespace {

const QString notice_title = QStringLiteral("系统提示");

// The port box's text as a port: a whole number from 1 to 65535, digits
// only, leading zeros allowed. Port 0 would let the system pick a port that
// no module knows.
std::optional<quint16> port_of(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    int port = 0;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        port = port * 10 + (c.unicode() - '0');
        // The check runs after each digit, so a long run of digits stops before int can overflow:
        // "70000" fails at its fifth digit, while "02020" gives 2020.
        if (port > 65535)
            return std::nullopt;
    }
    if (port == 0)
        return std::nullopt;
    return quint16(port);
}

// True when the text is the dotted form of one of the PC's IPv4 addresses.
bool is_local_address(const QString& text)
{
    // The table is read afresh at each call, so the PC's addresses are judged as they stand at the
    // click.
    const platform::Ipv4Table table = platform::localAddresses().read();
    for (const platform::Ipv4Address& a : table.rows)
        if (platform::dottedIp(a) == text)
            return true;
    return false;
}

} // namespace

void NetworkTab::refuse_start(const QString& text)
{
    platform::msgBox(text, platform::Buttons::Ok, platform::Icon::Information, notice_title);
}

// The checks run in order: port, address, then protocol. The first that fails shows its box, and
// nothing starts.
void NetworkTab::start_click()
{
    const QString port_text = Text7->text();
    const std::optional<quint16> port = port_of(port_text);
    if (!port) {
        refuse_start(QStringLiteral("监听端口“%1”不对：请输入1到65535之间的整数").arg(port_text));
        return;
    }
    // The port is stored before the address and protocol checks, so a start refused later still
    // leaves the new port in net_port_.
    net_port_ = *port;
    const QString address = Combo3->currentText();
    // This is the combo's starting text, meaning no address has been chosen yet.
    if (address == QStringLiteral("无")) {
        platform::msgBox(QStringLiteral("请选择本机登陆到 internet 的IP地址"), platform::Buttons::Ok,
                         platform::Icon::None, QStringLiteral("重要提示"));
        return;
    }
    if (!is_local_address(address)) {
        refuse_start(QStringLiteral("“%1”不是本机的IP地址：请从列表中选择本机的IP地址").arg(address));
        return;
    }
    const QString protocol = Combo4->currentText();
    if (protocol != tcp_text && protocol != udp_text) {
        refuse_start(QStringLiteral("协议类型“%1”不对：请选择“%2”或“%3”").arg(protocol, tcp_text, udp_text));
        return;
    }
    // The button is disabled before starting so a second click cannot start again. It comes back
    // only when the start fails, so after a success it stays off.
    Command4->setEnabled(false);
    listen_host_ip_ = address;
    const bool ok = protocol == tcp_text ? start_tcp() : start_udp();
    if (!ok)
        Command4->setEnabled(true);
}

bool NetworkTab::start_tcp()
{
    // TCP listens on the chosen address, and started_ changes only once listening succeeds; send
    // checks started_ before any send.
    if (!Winsock1->listen(QHostAddress(listen_host_ip_), quint16(net_port_))) {
        refuse_start(Winsock1->addressInUse() ? QStringLiteral("端口%1已被占用，无法启动监听").arg(net_port_)
                                              : QStringLiteral("无法在%1:%2启动监听：%3")
                                                    .arg(listen_host_ip_)
                                                    .arg(net_port_)
                                                    .arg(Winsock1->errorString()));
        return false;
    }
    started_ = Protocol::tcp;
    return true;
}

bool NetworkTab::start_udp()
{
    // UDP binds the port alone; start_click checks the chosen address, but it is not used here.
    if (!Winsock2->bind(quint16(net_port_))) {
        refuse_start(Winsock2->addressInUse()
                         ? QStringLiteral("端口%1已被占用，无法启动监听").arg(net_port_)
                         : QStringLiteral("无法在端口%1启动监听：%2").arg(net_port_).arg(Winsock2->errorString()));
        return false;
    }
    started_ = Protocol::udp;
    return true;
}

} // namespace tq53
