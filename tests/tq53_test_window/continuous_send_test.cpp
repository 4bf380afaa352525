// Form6, the continuous serial send: the first send 100 ms after "开始",
// then one per interval read at each tick; the count of sends; "停止".
#include "tq53_window_fixture.h"
#include "harness/case_names.h"
#include "shell/shared.h"
#include "tq53/serial_continuous_send_dialog.h"
#include <QLabel>
#include <QLineEdit>

using Dialog = tq53::SerialContinuousSendDialog;

namespace {
const QString one_send = QStringLiteral("30313233343536373839414243444546");
} // namespace

class ContinuousSend : public Tq53WindowTest {
protected:
    // Opens Form6 from "连续发送"; script runs while it is open.
    void run(const std::function<void(Dialog&)>& script)
    {
        dialogs.on_modal(QStringLiteral("Form6"), [script](platform::Form* d) { script(*static_cast<Dialog*>(d)); });
        click(f->Command2[Window::continuous_button]);
        harness::settle();
    }
    // The writes of each send, one text per send (sixteen one-byte writes).
    std::vector<std::pair<qint64, QString>> sends() const
    {
        std::vector<std::pair<qint64, QString>> out;
        for (const harness::Frame& w : line.writes()) {
            if (out.empty() || out.back().first != w.time)
                out.push_back({w.time, {}});
            out.back().second += QString::fromLatin1(w.bytes.toHex().toUpper());
        }
        return out;
    }
};

TEST_F(ContinuousSend, SendsAtTheIntervalAndCountsEachSend)
{
    open(2);
    qint64 t0 = 0;
    std::vector<QString> counts;
    run([&](Dialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("客户端--连续发送数据"));
        EXPECT_EQ(d.Text1->text(), QStringLiteral("3000"));
        EXPECT_EQ(d.Label2->text(), QStringLiteral("0"));
        t0 = now();
        click(d.Command1[Dialog::start_button]);
        EXPECT_FALSE(d.Command1[Dialog::start_button]->isEnabled());
        for (int i = 0; i < 3; ++i) {
            advance(i == 0 ? 100 : 3000);
            counts.push_back(d.Label2->text());
        }
        // An edit applies once the next tick re-arms the timer.
        d.Text1->setText(QStringLiteral("1000"));
        advance(3000);
        advance(1000);
        counts.push_back(d.Label2->text());
        click(d.Command1[Dialog::stop_button]);
    });
    EXPECT_EQ(form("Form6"), nullptr);
    EXPECT_EQ(counts, (std::vector<QString>{"1", "2", "3", "5"}));
    const auto s = sends();
    ASSERT_EQ(s.size(), 5u);
    const qint64 times[] = {100, 3100, 6100, 9100, 10100};
    for (size_t i = 0; i < s.size(); ++i) {
        EXPECT_EQ(s[i].first - t0, times[i]);
        EXPECT_EQ(s[i].second, one_send);
    }
    // Each byte in a write of its own.
    EXPECT_EQ(line.writes().size(), 5u * 16u);
    EXPECT_EQ(shell::shared.send_count, 5);
    // Nothing more after "停止"; a new opening starts afresh.
    advance(10000);
    EXPECT_EQ(sends().size(), 5u);
    run([&](Dialog& d) {
        EXPECT_EQ(d.Text1->text(), QStringLiteral("3000"));
        EXPECT_EQ(d.Label2->text(), QStringLiteral("0"));
        EXPECT_TRUE(d.Command1[Dialog::start_button]->isEnabled());
        click(d.Command1[Dialog::stop_button]);
    });
}

namespace {
struct IntervalCase {
    const char* name;
    const char* text;
};
void PrintTo(const IntervalCase& c, std::ostream* os) { *os << c.name; }
const IntervalCase no_further_tick[] = {
    {"Zero", "0"}, {"Empty", ""}, {"NotANumber", "abc"}, {"Fraction", "1.5"}, {"Negative", "-5"}, {"TooLarge", "70000"},
};
} // namespace

class ContinuousSendInterval : public ContinuousSend, public ::testing::WithParamInterface<IntervalCase> {};

TEST_P(ContinuousSendInterval, AnIntervalThatIsNoTimersGivesOneSendOnly)
{
    open(2);
    run([&](Dialog& d) {
        d.Text1->setText(QString::fromUtf8(GetParam().text));
        click(d.Command1[Dialog::start_button]);
        advance(100000);
        EXPECT_EQ(d.Label2->text(), QStringLiteral("1"));
        click(d.Command1[Dialog::stop_button]);
    });
    EXPECT_EQ(sends().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Intervals, ContinuousSendInterval, ::testing::ValuesIn(no_further_tick), harness::row_name);

TEST_F(ContinuousSend, AnEmptySendAreaCountsWithoutWriting)
{
    open(2);
    send_area()->clear();
    run([&](Dialog& d) {
        d.Text1->setText(QStringLiteral("500"));
        click(d.Command1[Dialog::start_button]);
        advance(1100);
        EXPECT_EQ(d.Label2->text(), QStringLiteral("3"));
        click(d.Command1[Dialog::stop_button]);
    });
    EXPECT_TRUE(line.writes().empty());
}

// The device goes away during a run: the run ends, and the count keeps the
// sends that went out.
struct LineLoss {
    const char* name;
    std::function<void(harness::MemoryLine&)> lose;
};
void PrintTo(const LineLoss& l, std::ostream* os) { *os << l.name; }
class ContinuousSendLineLoss : public ContinuousSend, public ::testing::WithParamInterface<LineLoss> {};

TEST_P(ContinuousSendLineLoss, EndsTheRunAndCountsOnlyWhatWasWritten)
{
    open(2);
    run([&](Dialog& d) {
        d.Text1->setText(QStringLiteral("500"));
        click(d.Command1[Dialog::start_button]);
        advance(1100);
        EXPECT_EQ(d.Label2->text(), QStringLiteral("3"));
        GetParam().lose(line);
        advance(3000);
        EXPECT_EQ(d.Label2->text(), QStringLiteral("3"));
        EXPECT_EQ(shell::shared.send_count, 3);
        EXPECT_FALSE(d.Timer1->Enabled());
        // The run is over: "开始" is back, and says that the port is closed.
        EXPECT_TRUE(d.Command1[Dialog::start_button]->isEnabled());
        click(d.Command1[Dialog::stop_button]);
    });
    EXPECT_EQ(sends().size(), 3u);
    EXPECT_FALSE(main()->MSComm1.PortOpen());
    // The port-error box told the user once.
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.boxes()[0].title, QStringLiteral("端口错误"));
}

INSTANTIATE_TEST_SUITE_P(Losses, ContinuousSendLineLoss,
                         ::testing::Values(LineLoss{"HangUp", [](harness::MemoryLine& l) { l.hang_up(); }},
                                           LineLoss{"FailedWrite", [](harness::MemoryLine& l) { l.fail_writes(); }}),
                         harness::row_name);

TEST_F(ContinuousSend, TheSendModeOfEachTickAndDataFromTheModuleMeanwhile)
{
    open(2);
    run([&](Dialog& d) {
        d.Text1->setText(QStringLiteral("1000"));
        click(d.Command1[Dialog::start_button]);
        advance(100);
        // The module keeps sending throughout; the receive area fills under
        // the dialog.
        module->deliver(QByteArray::fromHex("4142"), 50);
        advance(500);
        EXPECT_EQ(received_text(), QStringLiteral("41:42:\n"));
        click(f->Option2[Window::ascii_choice]);
        f->send_text_area()->setPlainText(QStringLiteral("Z"));
        advance(500);
        click(d.Command1[Dialog::stop_button]);
    });
    const auto s = sends();
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[1].second, QStringLiteral("5A"));
}

TEST_F(ContinuousSend, ASilentOrNoisyModuleChangesNothing)
{
    open(2);
    module->answering = false;
    run([&](Dialog& d) {
        d.Text1->setText(QStringLiteral("200"));
        click(d.Command1[Dialog::start_button]);
        quint32 x = 7;
        for (int i = 0; i < 50; ++i) {
            x = x * 1103515245u + 12345u;
            line.inject(QByteArray(1, char(x >> 16)));
            advance(40);
        }
        EXPECT_EQ(d.Label2->text(), QStringLiteral("10"));
        click(d.Command1[Dialog::stop_button]);
    });
    EXPECT_EQ(sends().size(), 10u);
    advance(200);
    // Fifty bytes in one line, shown once the noise stopped.
    EXPECT_EQ(received_text().size(), 50 * 3 + 1);
    EXPECT_TRUE(dialogs.boxes().empty());
}
