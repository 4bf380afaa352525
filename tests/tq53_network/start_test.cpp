// The address list and "启动监听": each start path and each bad start input.
#include "network_fixture.h"
#include "harness/case_names.h"
#include "platform/dialogs.h"
#include <QTcpServer>

namespace tq53_test {
namespace {

using platform::Icon;

TEST_F(NetworkTabTest, ListsTheAddressesInTheSystemsOrderAndStillReadsNone)
{
    // The rows are given out of numeric order. Listing them the same way shows that the combo
    // keeps the table's order rather than sorting.
    addresses.table.rows = {{127, 0, 0, 1}, {192, 168, 1, 20}, {10, 0, 0, 5}};
    open_tab();
    QStringList listed;
    for (int i = 0; i < tab->Combo3->count(); ++i)
        listed << tab->Combo3->itemText(i);
    EXPECT_EQ(listed, (QStringList{"127.0.0.1", "192.168.1.20", "10.0.0.5"}));
    // A listed address is not selected; the box keeps its initial text.
    EXPECT_EQ(tab->Combo3->currentText(), QStringLiteral("无"));
    EXPECT_TRUE(dialogs.boxes().empty());
}

// The table's failures end the listing with the box "ERROR" under the
// program's title; what came before stays listed and the box reads "无".
struct TableCase {
    const char* name;
    // The number of rows the stubbed table returns.
    int rows;
    // When false, the table reports a failure after giving its rows.
    bool complete;
    // The combo's expected item count.
    int listed;
    // Whether exactly one "ERROR" box must appear.
    bool error_box;
};
void PrintTo(const TableCase& c, std::ostream* os) { *os << c.name; }
class AddressTableTest : public NetworkTabTest, public ::testing::WithParamInterface<TableCase> {};

TEST_P(AddressTableTest, ListsWhatTheTableAllowsAndReportsAFailure)
{
    const TableCase c = GetParam();
    addresses.table.rows.clear();
    for (int i = 0; i < c.rows; ++i)
        addresses.table.rows.append({10, quint8(i >> 8), quint8(i), 1});
    addresses.table.complete = c.complete;
    open_tab();
    EXPECT_EQ(tab->Combo3->count(), c.listed);
    if (c.listed > 0) {
        // The last listed item must be row listed - 1. This shows the listing kept the table's
        // first rows in order.
        EXPECT_EQ(tab->Combo3->itemText(c.listed - 1),
                  QStringLiteral("10.%1.%2.1").arg((c.listed - 1) >> 8).arg((c.listed - 1) & 0xFF));
    }
    EXPECT_EQ(tab->Combo3->currentText(), QStringLiteral("无"));
    ASSERT_EQ(dialogs.boxes().size(), c.error_box ? 1u : 0u);
    if (c.error_box) {
        const harness::Box& box = dialogs.boxes().front();
        EXPECT_EQ(box.text, QStringLiteral("ERROR"));
        EXPECT_EQ(box.title, QStringLiteral("TQ52测试软件"));
        EXPECT_EQ(box.icon, Icon::None);
        EXPECT_EQ(box.buttons, platform::Buttons::Ok);
    }
}

// rows_256 lists everything without a box, while rows_300 stops at 256 and reports. So 256 is the
// most the combo takes. failed_after_3 keeps its three rows and still reports.
INSTANTIATE_TEST_SUITE_P(Tables, AddressTableTest,
                         ::testing::Values(TableCase{"empty", 0, true, 0, false},
                                           TableCase{"rows_256", 256, true, 256, false},
                                           TableCase{"rows_300", 300, true, 256, true},
                                           TableCase{"failed_after_3", 3, false, 3, true}),
                         harness::row_name);

TEST_F(NetworkTabTest, TheSystemsTableListsLoopback)
{
    // With the table set to nullptr, the test expects the system's own address table, which must
    // include loopback.
    platform::setLocalAddresses(nullptr);
    open_tab();
    EXPECT_GE(tab->Combo3->findText(QStringLiteral("127.0.0.1")), 0);
}

TEST_F(NetworkTabTest, StartingWithoutAnAddressAsksForOneAndAChosenOneStarts)
{
    open_tab();
    tab->Text7->setText(QString::number(port));
    // The port is filled in but no address is chosen, so the start is refused with a box and the
    // button stays enabled.
    click(tab->Command4);
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.boxes()[0].text, QStringLiteral("请选择本机登陆到 internet 的IP地址"));
    EXPECT_EQ(dialogs.boxes()[0].title, QStringLiteral("重要提示"));
    EXPECT_EQ(dialogs.boxes()[0].icon, Icon::None);
    EXPECT_TRUE(tab->Command4->isEnabled());
    EXPECT_EQ(tab->started(), tq53::NetworkTab::Protocol::none);

    // Choosing the first address is enough: the start succeeds with TCP, and a real client then
    // shows up as a list entry.
    tab->Combo3->setCurrentIndex(0);
    click(tab->Command4);
    EXPECT_FALSE(tab->Command4->isEnabled());
    EXPECT_EQ(tab->started(), tq53::NetworkTab::Protocol::tcp);
    QTcpSocket c;
    c.connectToHost(QHostAddress::LocalHost, port);
    EXPECT_TRUE(wait_for([&] { return tab->List1->count() == 1; }));
}

// Bad start input: a box that says what is wrong, nothing opened, the button
// still enabled.
struct BadStart {
    const char* name;
    const char* port; // "" empty; "*" the test's port
    // Typed into the address box Combo3.
    const char* address;
    // Typed into the protocol box Combo4.
    const char* protocol;
    // A part the box text must contain.
    const char* says;
};
void PrintTo(const BadStart& b, std::ostream* os) { *os << b.name; }
class BadStartTest : public NetworkTabTest, public ::testing::WithParamInterface<BadStart> {};

TEST_P(BadStartTest, SaysWhatIsWrongAndOpensNothing)
{
    const BadStart c = GetParam();
    open_tab();
    // The marker "*" becomes the test's own port, so only the input the case is about is wrong.
    const QString port_text = QString::fromUtf8(c.port) == "*" ? QString::number(port) : QString::fromUtf8(c.port);
    tab->Combo3->setEditText(QString::fromUtf8(c.address));
    tab->Text7->setText(port_text);
    tab->Combo4->setEditText(QString::fromUtf8(c.protocol));
    click(tab->Command4);
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_TRUE(dialogs.boxes()[0].text.contains(QString::fromUtf8(c.says))) << dialogs.boxes()[0].text.toStdString();
    EXPECT_EQ(dialogs.boxes()[0].title, QStringLiteral("系统提示"));
    EXPECT_TRUE(tab->Command4->isEnabled());
    EXPECT_EQ(tab->started(), tq53::NetworkTab::Protocol::none);
    QTcpServer probe;
    // The probe can listen on the port only if the failed start left nothing open on it.
    EXPECT_TRUE(probe.listen(QHostAddress::LocalHost, port)) << "the port was taken";
}

// "00000" is zero, so it is out of range. "00065536" shows that leading zeros do not hide a value
// above the range. A twenty-digit port also counts as out of range. A leading blank counts as not
// a number. "localhost" is treated as an address that is not the PC's.
INSTANTIATE_TEST_SUITE_P(
    Inputs, BadStartTest,
    ::testing::Values(BadStart{"empty_port", "", "127.0.0.1", "TCP协议", "监听端口"},
                      BadStart{"port_not_a_number", "20x0", "127.0.0.1", "TCP协议", "监听端口“20x0”"},
                      BadStart{"port_negative", "-1", "127.0.0.1", "TCP协议", "1到65535"},
                      BadStart{"port_zero_tcp", "0", "127.0.0.1", "TCP协议", "1到65535"},
                      BadStart{"port_zero_udp", "00000", "127.0.0.1", "UDP协议", "1到65535"},
                      BadStart{"port_above_range", "65536", "127.0.0.1", "UDP协议", "1到65535"},
                      BadStart{"port_above_range_after_zeros", "00065536", "127.0.0.1", "TCP协议", "1到65535"},
                      BadStart{"port_far_above_range", "99999999999999999999", "127.0.0.1", "TCP协议", "1到65535"},
                      BadStart{"port_with_blank", " 2020", "127.0.0.1", "TCP协议", "监听端口"},
                      BadStart{"address_not_the_pcs", "*", "10.200.1.1", "TCP协议", "不是本机的IP地址"},
                      BadStart{"address_not_an_address", "*", "localhost", "UDP协议", "不是本机的IP地址"},
                      BadStart{"other_protocol", "*", "127.0.0.1", "HTTP协议", "协议类型“HTTP协议”"},
                      BadStart{"empty_protocol", "*", "127.0.0.1", "", "协议类型"}),
    harness::row_name);

// Leading zeros do not change the number: "002020" listens on 2020.
class LeadingZeroPort : public NetworkTabTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(LeadingZeroPort, ListensOnTheNumberTheTextMeans)
{
    open_tab();
    tab->Combo3->setEditText(QStringLiteral("127.0.0.1"));
    tab->Text7->setText(QStringLiteral("00") + QString::number(port));
    tab->Combo4->setEditText(QString::fromUtf8(GetParam()));
    click(tab->Command4);
    // gtest evaluates the streamed message only on failure, so boxes()[0] is read only when a box
    // exists.
    ASSERT_TRUE(dialogs.boxes().empty()) << dialogs.boxes()[0].text.toStdString();
    // "00" plus the port must give the port's own number. The code below confirms this by actually
    // connecting on it.
    EXPECT_EQ(tab->net_port(), port);
    if (tab->started() == tq53::NetworkTab::Protocol::tcp) {
        connect_client();
        EXPECT_EQ(tab->List1->count(), 1);
    } else {
        QUdpSocket* p = new_peer();
        p->writeDatagram(QByteArray("1"), QHostAddress::LocalHost, port);
        EXPECT_TRUE(wait_for([&] { return tab->List1->count() == 1; }));
    }
}

INSTANTIATE_TEST_SUITE_P(Protocols, LeadingZeroPort, ::testing::Values("TCP协议", "UDP协议"));

TEST_F(NetworkTabTest, APortInUseIsReportedAndAStartAfterItWorks)
{
    open_tab();
    auto taken = std::make_unique<QTcpServer>();
    // The port is held on loopback before the start, so the tab's listen finds it in use.
    ASSERT_TRUE(taken->listen(QHostAddress::LocalHost, port));
    listen_tcp();
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_TRUE(dialogs.boxes()[0].text.contains(QStringLiteral("已被占用")));
    EXPECT_TRUE(tab->Command4->isEnabled());
    EXPECT_EQ(tab->started(), tq53::NetworkTab::Protocol::none);

    taken.reset();
    // The second click reuses the address, port and protocol already entered. Once the port is
    // released, the same inputs start TCP.
    click(tab->Command4);
    EXPECT_EQ(tab->started(), tq53::NetworkTab::Protocol::tcp);
    EXPECT_FALSE(tab->Command4->isEnabled());
}

TEST_F(NetworkTabTest, AUdpPortInUseIsReported)
{
    open_tab();
    QUdpSocket taken;
    ASSERT_TRUE(taken.bind(QHostAddress::AnyIPv4, port));
    listen_udp();
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_TRUE(dialogs.boxes()[0].text.contains(QStringLiteral("已被占用")));
    EXPECT_TRUE(tab->Command4->isEnabled());
    EXPECT_EQ(tab->started(), tq53::NetworkTab::Protocol::none);
}

TEST_F(NetworkTabTest, UdpStartsOnEveryAddressAndThereIsNoSecondStart)
{
    open_tab();
    listen_udp();
    EXPECT_TRUE(dialogs.boxes().empty());
    EXPECT_EQ(tab->started(), tq53::NetworkTab::Protocol::udp);
    EXPECT_FALSE(tab->Command4->isEnabled());
    QUdpSocket probe;
    EXPECT_FALSE(probe.bind(QHostAddress(QStringLiteral("127.0.0.2")), port));
}

} // namespace
} // namespace tq53_test
