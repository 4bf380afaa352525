// The send side of the tab: the payload, the single send to the chosen client
// or peer, the send animation, the send format, the lock's release and "退出".
#include "network_tab.h"
#include "widgets/hex_box.h"
#include "protocol/hex_text.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/text.h"
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

namespace tq53 {

namespace {

constexpr int anim_interval_ms = 10;
constexpr qint16 anim_steps = 5;

void notice(const QString& text)
{
    platform::msgBox(text, platform::Buttons::Ok, platform::Icon::Information, QStringLiteral("系统提示"));
}

// A whole number of decimal digits only, up to the limit.
std::optional<int> whole_number(const QString& text, int limit)
{
    if (text.isEmpty() || text.size() > 10)
        return std::nullopt;
    qint64 v = 0;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        v = v * 10 + (c.unicode() - '0');
    }
    if (v > limit)
        return std::nullopt;
    return int(v);
}

// Why a datagram did not go out, in the user's words.
QString udp_failure_text(platform::UdpEndpoint::SendError e)
{
    using E = platform::UdpEndpoint::SendError;
    switch (e) {
    case E::none:
        break;
    case E::not_bound:
        return QStringLiteral("UDP端口没有打开");
    case E::too_long:
        return QStringLiteral("数据太长，一个数据包最多%1字节").arg(platform::UdpEndpoint::max_datagram);
    case E::unreachable:
        return QStringLiteral("网络不通，无法到达目标地址");
    case E::refused:
        return QStringLiteral("目标地址的端口拒绝接收");
    case E::not_allowed:
        return QStringLiteral("系统不允许向这个地址发送数据");
    case E::no_resources:
        return QStringLiteral("系统资源不足");
    case E::other:
        return QStringLiteral("未知的网络错误");
    }
    return {};
}

// A UDP entry "address:port" as its address and port.
std::optional<std::pair<QHostAddress, quint16>> udp_target(const QString& entry)
{
    const qsizetype colon = entry.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return std::nullopt;
    const QString host = entry.left(colon);
    const QHostAddress address(host);
    const std::optional<int> port = whole_number(entry.mid(colon + 1), 65535);
    if (address.protocol() != QAbstractSocket::IPv4Protocol || address.toString() != host || !port)
        return std::nullopt;
    return std::pair{address, quint16(*port)};
}

} // namespace

QByteArray NetworkTab::payload() const
{
    const QString text = Text6->toPlainText();
    if (Option3[text_format]->isChecked()) {
        // The lines of the area end in CR LF, as the module's peer expects.
        QString lines = text;
        lines.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        return platform::toCp936(lines);
    }
    // Whole pairs only: the pair of a group whose second digit is missing
    // does not go out.
    return protocol::read_hex_colon_text(text, int((text.size() + 1) / 3));
}

NetworkTab::SendResult NetworkTab::send(SendKind kind)
{
    const bool single = kind == SendKind::single;
    if (started_ == Protocol::none)
        return SendResult::nothing_to_send;
    const QList<QListWidgetItem*> chosen = List1->selectedItems();
    if (chosen.isEmpty()) {
        if (single)
            notice(QStringLiteral("您没有选择您的目标地址"));
        return SendResult::nothing_to_send;
    }
    const QString entry = chosen.first()->text();
    const QByteArray bytes = payload();
    // A send the socket cannot take is reported whichever kind it is: the
    // continuous send ends its run on it.
    if (started_ == Protocol::tcp) {
        const std::optional<int> n = whole_number(entry.section(QLatin1Char(':'), 0, 0), INT_MAX);
        if (!n || bytes.isEmpty())
            return SendResult::nothing_to_send;
        if (!Winsock1->send(*n, bytes)) {
            notice(QStringLiteral("客户端%1的连接已经断开，数据没有发出").arg(*n));
            return SendResult::failed;
        }
    } else {
        const auto target = udp_target(entry);
        if (!target || bytes.isEmpty())
            return SendResult::nothing_to_send;
        if (!Winsock2->sendTo(target->first, target->second, bytes)) {
            platform::msgBox(QStringLiteral("数据没有发出：") + udp_failure_text(Winsock2->sendError()),
                             platform::Buttons::Ok, platform::Icon::Information, QStringLiteral("网络出错！"));
            return SendResult::failed;
        }
    }
    if (single) {
        Timer7->setInterval(anim_interval_ms);
        Timer7->setEnabled(true);
    }
    return SendResult::sent;
}

NetworkTab::SendResult NetworkTab::send_continuous() { return send(SendKind::continuous); }

void NetworkTab::animation_tick()
{
    ++send_anim_step_;
    ProgressBar2->setRange(1, anim_steps);
    ProgressBar2->setValue(send_anim_step_);
    if (send_anim_step_ >= anim_steps) {
        Timer7->setEnabled(false);
        send_anim_step_ = 0;
        ProgressBar2->setValue(1);
    }
}

void NetworkTab::client_chosen()
{
    const QList<QListWidgetItem*> chosen = List1->selectedItems();
    if (chosen.isEmpty() || chosen.first()->text().isEmpty())
        return;
    for (QWidget* w : send_controls() + QList<QWidget*>{Option4[hex_format], Option4[text_format]})
        w->setEnabled(true);
}

void NetworkTab::format_click(int item)
{
    Text6->setFiltering([hex = item == hex_format] { return hex; });
    Text6->setPlainText(item == hex_format ? hex_sample : text_sample);
}

} // namespace tq53
