#include "network_tab.h"
#include "tq53_test_window.h"
#include "widgets/hex_box.h"
#include "shell/main_window.h"
#include "shell/windows.h"
#include "widgets/text_area.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/local_addresses.h"
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace tq53 {

const QString NetworkTab::hex_sample = QStringLiteral("30:31:32:33:34:35:36:37:38:39:41:42:43:44:45:46:");
const QString NetworkTab::text_sample = QStringLiteral("0123456789ABCDEF");
const QString NetworkTab::tcp_text = QStringLiteral("TCP协议");
const QString NetworkTab::udp_text = QStringLiteral("UDP协议");

namespace {
// At most this many addresses are taken from the system's table.
constexpr int max_address_rows = 256;
} // namespace

NetworkTab::NetworkTab(QWidget* page, platform::Form* window, std::function<void()> exit)
    : QObject(page),
      Winsock1(new platform::TcpServer(this)),
      Winsock2(new platform::UdpEndpoint(this)),
      exit_(std::move(exit))
{
    setObjectName(QStringLiteral("network_tab"));
    build_layout(page);
    connect_controls();
    // Each opening of the window starts with an empty peer registry, so a
    // peer of an earlier opening is listed again.
    if (shell::mainWin())
        shell::mainWin()->db.deleteAllRows(QStringLiteral("控件资料"));
    // The server ends with the window, not when it is deleted later.
    if (window)
        connect(window, &platform::Form::unloaded, this, [this] {
            Winsock1->closeAll();
            Winsock2->close();
        });
}

NetworkTab::~NetworkTab() = default;

NetworkTab* NetworkTab::of(QWidget* window)
{
    const auto* w = qobject_cast<const Tq53TestWindow*>(window);
    return w ? w->network : nullptr;
}

void NetworkTab::connect_controls()
{
    connect(Command4, &QPushButton::clicked, this, [this] { start_click(); });
    connect(Command3[single_button], &QPushButton::clicked, this, [this] { send(SendKind::single); });
    connect(Command3[continuous_button], &QPushButton::clicked, this,
            [] { shell::show_modal(QStringLiteral("Form7")); });
    connect(Command3[exit_button], &QPushButton::clicked, this, [this] { exit_(); });
    // A click on an entry, also on the one chosen already, and a choice made
    // with the keys.
    connect(List1, &QListWidget::itemClicked, this, [this] { client_chosen(); });
    connect(List1, &QListWidget::itemSelectionChanged, this, [this] { client_chosen(); });
    // Only a change of send format replaces the send area: a click on the
    // format already chosen keeps what was typed.
    for (int i = 0; i < 2; ++i)
        connect(Option3[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                format_click(i);
        });
    Timer7->onTick = [this] { animation_tick(); };
    Winsock1->onConnect = [this](int n, const QHostAddress& a, quint16 p) { client_connected(n, a, p); };
    Winsock1->onData = [this](int n, const QByteArray& bytes) { tcp_data(n, bytes); };
    Winsock2->onDatagrams = [this](const std::vector<platform::UdpEndpoint::Datagram>& batch) { udp_datagrams(batch); };
}

void NetworkTab::start()
{
    const platform::Ipv4Table table = platform::localAddresses().read();
    const int listed = int(qMin<qsizetype>(table.rows.size(), max_address_rows));
    for (int i = 0; i < listed; ++i)
        Combo3->addItem(platform::dottedIp(table.rows[i]));
    // The list keeps what it has; the box still reads "无".
    Combo3->setEditText(QStringLiteral("无"));
    if (!table.complete || table.rows.size() > max_address_rows)
        platform::msgBox(QStringLiteral("ERROR"));
}

QList<QWidget*> NetworkTab::send_controls() const
{
    return {Option3[hex_format], Option3[text_format], Command3[continuous_button], Command3[single_button]};
}

void NetworkTab::lock_sends()
{
    for (QWidget* w : send_controls())
        w->setEnabled(false);
}

} // namespace tq53
