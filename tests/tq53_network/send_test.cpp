// Single sends: the payload, exactly the chosen client or peer, the lock and
// its release, the animation, the send format and its key filter.
#include "network_fixture.h"
#include "harness/case_names.h"
#include <QProgressBar>
#include <QRegularExpression>
#include <QTest>

namespace tq53_test {
namespace {

using Tab = tq53::NetworkTab;

class TcpSendTest : public NetworkTabTest {
protected:
    // Each client connected here becomes one list entry in connect order, so choose(i) picks the
    // entry for clients[i]. With three clients, a send can be shown to reach one of them while the
    // other two stay silent.
    void SetUp() override
    {
        open_tab();
        listen_tcp();
        for (int i = 0; i < 3; ++i)
            connect_client();
    }
    // Nothing came to the client meanwhile.
    void expect_silent(QTcpSocket* c)
    {
        // Stray bytes get 50 ms to arrive first. Without the wait, a zero count would prove
        // nothing, because data still in flight would not be counted yet.
        let_run(50);
        EXPECT_EQ(c->bytesAvailable(), 0);
    }
};

// The send area's text and the bytes that go out.
struct PayloadCase {
    const char* name;
    // True clicks the hex send format; false clicks the text format.
    bool hex;
    // Typed into the send area Text6 after the format is clicked.
    QString text;
    QByteArray bytes; // empty: nothing goes out
};
// gtest prints the case's name instead of a byte dump of the struct.
void PrintTo(const PayloadCase& c, std::ostream* os) { *os << c.name; }
class PayloadTest : public TcpSendTest, public ::testing::WithParamInterface<PayloadCase> {};

TEST_P(PayloadTest, TheSendAreaGoesOutAsTheseBytesToTheChosenClientOnly)
{
    const PayloadCase c = GetParam();
    // The format is clicked before the text is set. Switching to another format writes that
    // format's sample into Text6, and doing it afterwards would overwrite c.text.
    click(tab->Option3[c.hex ? Tab::hex_format : Tab::text_format]);
    tab->Text6->setPlainText(c.text);
    // Entry 1 is clients[1], so the other two clients must get nothing.
    choose(1);
    single_send();
    // No case shows a box, not even "empty" or "single_digit", which send nothing.
    EXPECT_TRUE(dialogs.boxes().empty());
    if (!c.bytes.isEmpty()) {
        // read_bytes waits for exactly the expected count. Comparing as spaced hex keeps a failure
        // readable when the bytes are not printable.
        EXPECT_EQ(read_bytes(clients[1].get(), c.bytes.size()).toHex(' '), c.bytes.toHex(' '));
    }
    // Client 1 is checked again after its read, so a trailing extra byte fails the test. For
    // example, the lone '3' of "30:3" must not go out.
    expect_silent(clients[0].get());
    expect_silent(clients[1].get());
    expect_silent(clients[2].get());
}

// Hex text is read two characters per byte, and the third character of each group is skipped
// whatever it is. "3G:41" gives 0x30, 0x41 because 'G' counts as 0. "41x42-43" gives 0x41, 0x42,
// 0x43. "30:3" drops its unfinished pair. Text goes out in code page 936, with each "\n" sent as
// "\r\n".
INSTANTIATE_TEST_SUITE_P(
    SendArea, PayloadTest,
    ::testing::Values(PayloadCase{"groups_with_colons", true, "30:31:32:", QByteArray("\x30\x31\x32")},
                      PayloadCase{"one_pair", true, "30", QByteArray("\x30")},
                      PayloadCase{"last_pair_without_colon", true, "30:31", QByteArray("\x30\x31")},
                      PayloadCase{"non_digit_counts_as_zero", true, "3G:41", QByteArray("\x30\x41")},
                      PayloadCase{"lower_case_counts_as_zero", true, "ab", QByteArray(1, '\0')},
                      PayloadCase{"separator_not_looked_at", true, "41x42-43", QByteArray("\x41\x42\x43")},
                      PayloadCase{"ends_inside_a_pair", true, "30:3", QByteArray("\x30")},
                      PayloadCase{"single_digit", true, "3", QByteArray()},
                      PayloadCase{"empty", true, "", QByteArray()},
                      PayloadCase{"double_byte_counts_as_zero", true, QStringLiteral("中1:4中"),
                                  QByteArray("\x01\x40")},
                      PayloadCase{"sample", true, Tab::hex_sample, QByteArray("0123456789ABCDEF")},
                      PayloadCase{"text", false, "123", QByteArray("123")},
                      PayloadCase{"text_code_page_936", false, QStringLiteral("中文"), QByteArray("\xD6\xD0\xCE\xC4")},
                      PayloadCase{"text_lines_end_in_cr_lf", false, "a\nb", QByteArray("a\r\nb")},
                      PayloadCase{"text_empty", false, "", QByteArray()}),
    harness::row_name);

TEST_F(TcpSendTest, EachSendReachesOnlyTheChosenClient)
{
    // The order 2 then 0 shows that a new choice replaces the earlier one.
    for (int chosen : {2, 0}) {
        choose(chosen);
        single_send();
        EXPECT_EQ(read_bytes(clients[size_t(chosen)].get(), 16), QByteArray("0123456789ABCDEF"));
        for (int other = 0; other < 3; ++other) {
            if (other != chosen)
                expect_silent(clients[size_t(other)].get());
        }
    }
}

TEST_F(TcpSendTest, ASendWithNoEntryChosenSaysSo)
{
    // No entry has been chosen, so the send shows one information box and nothing goes out.
    single_send();
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.boxes()[0].text, QStringLiteral("您没有选择您的目标地址"));
    EXPECT_EQ(dialogs.boxes()[0].title, QStringLiteral("系统提示"));
    EXPECT_EQ(dialogs.boxes()[0].icon, platform::Icon::Information);
}

TEST_F(TcpSendTest, ASendToAClientThatClosedSendsNothingAndSaysSo)
{
    clients[1]->disconnectFromHost();
    // The send waits until the tab has seen the close, when its open count drops from 3 to 2.
    // Otherwise the send could reach a socket that is still open.
    ASSERT_TRUE(wait_for([&] { return tab->Winsock1->openCount() == 2; }));
    choose(1);
    single_send();
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.boxes()[0].text, QStringLiteral("客户端1的连接已经断开，数据没有发出"));
    expect_silent(clients[0].get());
    expect_silent(clients[2].get());
    // A send that fails leaves the bar at 1, and 100 ms later it is still 1, so the failure starts
    // no animation.
    EXPECT_EQ(tab->ProgressBar2->value(), 1);
    advance(100);
    EXPECT_EQ(tab->ProgressBar2->value(), 1);
}

TEST_F(TcpSendTest, SendsUseTheStartedProtocolWhateverTheProtocolBoxSays)
{
    // The protocol box is changed after TCP has started. Neither the UDP text nor an unknown one
    // changes the protocol the sends use.
    tab->Combo4->setEditText(Tab::udp_text);
    choose(0);
    single_send();
    EXPECT_EQ(read_bytes(clients[0].get(), 16), QByteArray("0123456789ABCDEF"));
    tab->Combo4->setEditText(QStringLiteral("其他"));
    single_send();
    EXPECT_EQ(read_bytes(clients[0].get(), 16), QByteArray("0123456789ABCDEF"));
    EXPECT_TRUE(dialogs.boxes().empty());
}

TEST_F(TcpSendTest, TheAnimationFillsTheBarInFiveTicksAndASecondSendRunsOnWithoutRestarting)
{
    choose(0);
    single_send();
    std::vector<int> values;
    for (int i = 0; i < 2; ++i) {
        advance(10);
        values.push_back(tab->ProgressBar2->value());
    }
    single_send();
    for (int i = 0; i < 4; ++i) {
        advance(10);
        values.push_back(tab->ProgressBar2->value());
    }
    // The bar reads 1 and 2, then 3 and 4 after the second send, so that send did not reset it.
    // The fifth tick brings it back to the minimum 1 and the run stops there with Timer7 off. A
    // sixth tick leaves the bar at 1.
    EXPECT_EQ(values, (std::vector<int>{1, 2, 3, 4, 1, 1}));
    EXPECT_EQ(tab->ProgressBar2->minimum(), 1);
    EXPECT_EQ(tab->ProgressBar2->maximum(), 5);
    EXPECT_FALSE(tab->Timer7->Enabled());
}

TEST_F(TcpSendTest, TheLockDisablesTheSendControlsUntilAnEntryIsChosen)
{
    // The window's lock comes 200 ms after its load.
    advance(149);
    // Checking at 149 ms and then at 150 ms pins the lock to the one millisecond between the two
    // checks.
    EXPECT_TRUE(tab->Command3[Tab::single_button]->isEnabled());
    advance(1);
    // Under the lock, both send formats and both send buttons are disabled.
    for (QWidget* w : {static_cast<QWidget*>(tab->Option3[0]), static_cast<QWidget*>(tab->Option3[1]),
                       static_cast<QWidget*>(tab->Command3[Tab::continuous_button]),
                       static_cast<QWidget*>(tab->Command3[Tab::single_button])})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    // The receive formats and the exit button stay usable under the lock.
    for (QWidget* w : {static_cast<QWidget*>(tab->Option4[0]), static_cast<QWidget*>(tab->Option4[1]),
                       static_cast<QWidget*>(tab->Command3[Tab::exit_button])})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();

    // A click that leaves no entry chosen enables nothing.
    tab->List1->clearSelection();
    // Clearing the selection leaves no entry chosen, so the controls stay locked.
    EXPECT_FALSE(tab->Command3[Tab::single_button]->isEnabled());

    // Choosing entry 0 unlocks all four controls again.
    choose(0);
    for (QWidget* w : {static_cast<QWidget*>(tab->Option3[0]), static_cast<QWidget*>(tab->Option3[1]),
                       static_cast<QWidget*>(tab->Command3[Tab::continuous_button]),
                       static_cast<QWidget*>(tab->Command3[Tab::single_button])})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
}

TEST_F(NetworkTabTest, AClickOnTheFormatAlreadyChosenKeepsWhatWasTyped)
{
    open_tab();
    for (int format : {Tab::hex_format, Tab::text_format}) {
        // The first click makes `format` the current one. The second click on the same option must
        // then leave the typed "31:32:" in place rather than write the sample.
        click(tab->Option3[format]);
        tab->Text6->setPlainText(QStringLiteral("31:32:"));
        click(tab->Option3[format]);
        EXPECT_EQ(tab->Text6->toPlainText(), QStringLiteral("31:32:")) << format;
    }
}

TEST_F(NetworkTabTest, TheSendFormatWritesItsSampleAndHexEntryFiltersKeys)
{
    open_tab();
    // Hex is the format on opening, with its sample already written.
    EXPECT_EQ(tab->Text6->toPlainText(), Tab::hex_sample);
    click(tab->Option3[Tab::text_format]);
    EXPECT_EQ(tab->Text6->toPlainText(), QStringLiteral("0123456789ABCDEF"));
    // In text format any key is taken, including 'g', which is not a hex digit.
    QTest::keyClicks(tab->Text6, QStringLiteral("g"));
    EXPECT_TRUE(tab->Text6->toPlainText().contains(QLatin1Char('g')));

    click(tab->Option3[Tab::hex_format]);
    EXPECT_EQ(tab->Text6->toPlainText(), Tab::hex_sample);
    tab->Text6->setPlainText(QStringLiteral("30:3"));
    tab->Text6->moveCursor(QTextCursor::End);
    // In hex format 'g' is dropped. The 'a' that follows is stored upper-case, and since it
    // completes the pair "3A", a ':' is added after it.
    QTest::keyClicks(tab->Text6, QStringLiteral("g"));
    EXPECT_EQ(tab->Text6->toPlainText(), QStringLiteral("30:3"));
    QTest::keyClicks(tab->Text6, QStringLiteral("a"));
    EXPECT_EQ(tab->Text6->toPlainText(), QStringLiteral("30:3A:"));
    // At the caret, in place of the selection.
    tab->Text6->setPlainText(QStringLiteral("30:31:"));
    QTextCursor at = tab->Text6->textCursor();
    // Positions 0 to 1 select the first '3', which the typed 'f' replaces as 'F'.
    at.setPosition(0);
    at.setPosition(1, QTextCursor::KeepAnchor);
    tab->Text6->setTextCursor(at);
    QTest::keyClicks(tab->Text6, QStringLiteral("f"));
    EXPECT_EQ(tab->Text6->toPlainText(), QStringLiteral("F0:31:"));
    // Backspace removes the 'F' just typed, leaving "0:31:".
    QTest::keyClick(tab->Text6, Qt::Key_Backspace);
    EXPECT_EQ(tab->Text6->toPlainText(), QStringLiteral("0:31:"));
}

class UdpSendTest : public NetworkTabTest {
protected:
    // Each of the two peers sends "hello" so the tab lists it. Waiting for count i + 1 before the
    // next peer keeps the list in peer order, so choose(i) picks peers[i].
    void SetUp() override
    {
        open_tab();
        listen_udp();
        for (int i = 0; i < 2; ++i) {
            QUdpSocket* p = new_peer();
            p->writeDatagram("hello", QHostAddress::LocalHost, port);
            ASSERT_TRUE(wait_for([&] { return tab->List1->count() == i + 1; }));
        }
    }
};

TEST_F(UdpSendTest, ASendGoesToTheChosenPeersAddressAndPortOnly)
{
    // Only peers[1] may get the sample datagram. Each peer is then checked to have nothing further
    // pending.
    choose(1);
    single_send();
    EXPECT_EQ(read_datagram(peers[1].get()), QByteArray("0123456789ABCDEF"));
    let_run(50);
    EXPECT_FALSE(peers[0]->hasPendingDatagrams());
    EXPECT_FALSE(peers[1]->hasPendingDatagrams());
}

TEST_F(UdpSendTest, APayloadAboveTheLargestDatagramFailsWithABox)
{
    // Text format makes each 'x' one byte, so the payload is exactly max_datagram + 1 bytes.
    click(tab->Option3[Tab::text_format]);
    tab->Text6->setPlainText(QString(platform::UdpEndpoint::max_datagram + 1, QLatin1Char('x')));
    choose(0);
    single_send();
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.boxes()[0].text, QStringLiteral("数据没有发出：数据太长，一个数据包最多65507字节"));
    EXPECT_EQ(dialogs.boxes()[0].title, QStringLiteral("网络出错！"));
    EXPECT_EQ(dialogs.boxes()[0].icon, platform::Icon::Information);
    let_run(50);
    EXPECT_FALSE(peers[0]->hasPendingDatagrams());

    // Exactly max_datagram bytes goes out and arrives whole. The limit itself is allowed.
    tab->Text6->setPlainText(QString(platform::UdpEndpoint::max_datagram, QLatin1Char('x')));
    single_send();
    EXPECT_EQ(read_datagram(peers[0].get()).size(), platform::UdpEndpoint::max_datagram);
}

TEST_F(UdpSendTest, ASendTheSystemRefusesSaysWhyInChinese)
{
    // No datagram goes to port 0: the system refuses it itself.
    tab->List1->addItem(QStringLiteral("127.0.0.1:0"));
    // The added entry is the third one, at index 2, after the two peers from SetUp.
    choose(2);
    single_send();
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    const QString text = dialogs.boxes()[0].text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("数据没有发出："))) << text.toStdString();
    // The reason in the user's words, not the socket layer's English.
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("[A-Za-z]")))) << text.toStdString();
    // The box must give a reason after its fixed prefix, not the prefix alone.
    EXPECT_GT(text.size(), QStringLiteral("数据没有发出：").size());
    EXPECT_EQ(dialogs.boxes()[0].title, QStringLiteral("网络出错！"));
}

TEST_F(UdpSendTest, AnEntryThatIsNoUdpEntrySendsNothing)
{
    // This entry has the TCP form "n:address:port:". Under UDP it is no peer entry, so nothing is
    // sent, not even to peers[0], whose port it names.
    tab->List1->addItem(QStringLiteral("0:127.0.0.1:%1:").arg(peers[0]->localPort()));
    choose(2);
    single_send();
    EXPECT_TRUE(dialogs.boxes().empty());
    let_run(50);
    EXPECT_FALSE(peers[0]->hasPendingDatagrams());
}

} // namespace
} // namespace tq53_test
