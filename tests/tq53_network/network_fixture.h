#pragma once
// The server-test tab on a window named Form2, with the program around it
// (main window, database, scripted boxes, virtual clock), a table of the PC's
// addresses chosen by the test, and real sockets on loopback as clients and
// peers. Socket events come from Qt's event loop: the tests run it until what
// they wait for has come (bounded by wall time), while the program's timers
// run on the virtual clock.
#include "harness/free_port.h"
#include "harness/program.h"
#include "shell/shared.h"
#include "shell/windows.h"
#include "widgets/hex_box.h"
#include "widgets/text_area.h"
#include "platform/action_label.h"
#include "platform/local_addresses.h"
#include "protocol/hex_text.h"
#include "tq53/network_tab.h"
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QNetworkDatagram>
#include <QNetworkProxy>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTcpSocket>
#include <QUdpSocket>
#include <memory>
#include <vector>

namespace tq53_test {

// A table of addresses in place of the system's.
class TableOfAddresses : public platform::AddressTableSource {
public:
    platform::Ipv4Table table;
    platform::Ipv4Table read() override { return table; }
};

class NetworkTabTest : public harness::ProgramTest {
protected:
    explicit NetworkTabTest(harness::Edition edition = harness::termbench_edition())
        : harness::ProgramTest(std::move(edition))
    {
        addresses.table.rows = {{127, 0, 0, 1}};
        platform::setLocalAddresses(&addresses);
    }
    ~NetworkTabTest() override
    {
        clients.clear();
        peers.clear();
        platform::setLocalAddresses(nullptr);
    }

    // The program started and the TQ53 test window opened for the server
    // test, as its work-mode dialog opens it; its load timer has filled the
    // address list 50 ms later.
    tq53::NetworkTab* open_tab()
    {
        start();
        open_window();
        return tab;
    }
    void open_window()
    {
        shell::shared.tq53_work_mode = 0;
        shell::show_child(QStringLiteral("Form2"), 0, 0, 8280, 11500);
        tab = tq53::NetworkTab::of(form(QStringLiteral("Form2")));
        ASSERT_NE(tab, nullptr);
        advance(50);
    }

    // Runs Qt's event loop until the condition holds; false after the bound.
    static bool wait_for(const std::function<bool()>& done, int ms = 5000)
    {
        QDeadlineTimer deadline(ms);
        while (!done()) {
            if (deadline.hasExpired())
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        return true;
    }
    // Runs the event loop a little while, for what should not come.
    static void let_run(int ms = 100)
    {
        wait_for([] { return false; }, ms);
    }

    void listen(const QString& protocol, const QString& address = QStringLiteral("127.0.0.1"))
    {
        tab->Combo3->setEditText(address);
        tab->Text7->setText(QString::number(port));
        tab->Combo4->setEditText(protocol);
        click(tab->Command4);
    }
    void listen_tcp() { listen(tq53::NetworkTab::tcp_text); }
    void listen_udp() { listen(tq53::NetworkTab::udp_text); }

    // A TCP client connected to the tab and listed.
    QTcpSocket* connect_client()
    {
        const int listed = tab->List1->count();
        clients.push_back(std::make_unique<QTcpSocket>());
        QTcpSocket* c = clients.back().get();
        c->setProxy(QNetworkProxy::NoProxy);
        c->connectToHost(QHostAddress::LocalHost, port);
        EXPECT_TRUE(wait_for([&] { return tab->List1->count() > listed; }));
        return c;
    }
    // A UDP peer on loopback.
    QUdpSocket* new_peer()
    {
        peers.push_back(std::make_unique<QUdpSocket>());
        QUdpSocket* p = peers.back().get();
        EXPECT_TRUE(p->bind(QHostAddress::LocalHost, 0));
        return p;
    }

    QStringList entries() const
    {
        QStringList out;
        for (int i = 0; i < tab->List1->count(); ++i)
            out << tab->List1->item(i)->text();
        return out;
    }
    // A click on the entry, as the user makes it.
    void choose(int row)
    {
        QListWidget* list = tab->List1;
        list->scrollToItem(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }
    QString received()
    {
        tab->Text5->flush();
        return tab->Text5->toPlainText();
    }
    int registry_rows() { return main()->db.rowCount(QStringLiteral("控件资料")); }
    // Bytes that reach the socket within the bound, until n have come.
    static QByteArray read_bytes(QTcpSocket* c, qsizetype n, int ms = 5000)
    {
        QByteArray got;
        wait_for(
            [&] {
                got += c->readAll();
                return got.size() >= n;
            },
            ms);
        return got;
    }
    static QByteArray read_datagram(QUdpSocket* p, int ms = 5000)
    {
        if (!wait_for([&] { return p->hasPendingDatagrams(); }, ms))
            return QByteArray("<none>");
        return p->receiveDatagram().data();
    }
    void single_send() { click(tab->Command3[tq53::NetworkTab::single_button]); }

    TableOfAddresses addresses;
    tq53::NetworkTab* tab = nullptr;
    // A port that the tests listen on; each test runs in its own process.
    quint16 port = harness::free_port();
    std::vector<std::unique_ptr<QTcpSocket>> clients;
    std::vector<std::unique_ptr<QUdpSocket>> peers;
};

} // namespace tq53_test
