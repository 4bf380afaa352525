// The parameter refresh: its queries tick by tick, the labels that the
// answers fill, the end of the refresh in each kind of module, and the
// window's receive mode given back.
#include "comm_window_fixture.h"
#include "harness/case_names.h"
#include <QLabel>
#include <map>

namespace {

// A module that answers the refresh's queries from a table.
class SettingsModule : public modsim::Module {
public:
    // Module whose replies come only from rules added through answer; the unanswered-address test
    // relies on adding no rule for the target-address query.
    explicit SettingsModule(modsim::Environment& env) : Module(env) {}
    // Adds one rule. The query is decoded from hex and passed with its byte count. The reply is
    // decoded once here and captured by value, so the lambda sends the same bytes whatever it
    // receives.
    void answer(const char* query_hex, const char* reply_hex)
    {
        const QByteArray q = QByteArray::fromHex(query_hex);
        add_rule({q, int(q.size()), [this, r = QByteArray::fromHex(reply_hex)](const QByteArray&) { reply(r); }});
    }
};

// The answers of a module in communication mode; work mode, transmission
// and method are set per test.
void common_answers(SettingsModule& m)
{
    // Identity answer 12345678: the refresh shows its first two bytes as 12:34: in label 0 and its
    // last two as 56:78: in label 27.
    m.answer("D7F403", "D7F40312345678");
    // Baud answer code 06, shown as 9600bps in label 2.
    m.answer("D7F210", "D7F206");
    // Heartbeat count 0x02EE = 750, shown as 300秒; 751 shows as 300.4秒, so one count is 0.4 s.
    m.answer("D7F603", "D7F60002EE");
    m.answer("D7EC", "D7EC"
                     "545135322D56312E304820"); // "TQ52-V1.0H "
    // Passive address answer, shown as 30:41: in label 30.
    m.answer("D7E203", "D7E2003041");
    // Bytes 01, 04 and 0A show as 1, 4 and 10 in labels 7, 8 and 33. The last byte, 03, shows as
    // P83模式 in label 34, where 02 would give BCD码.
    m.answer("D7E103", "D7E10001040A03");
}

} // namespace

class RefreshTest : public Tq52CommWindowTest {
protected:
    SettingsModule* open_with_settings(qint16 mode)
    {
        // Opens in the given work mode with the two-byte length form, then plugs a table-driven
        // module in place of the fixture's TQ52.
        open_tq52_comm_window(mode, false);
        settings = &line.plug<SettingsModule>();
        module = nullptr; // the TQ52 has been unplugged
        common_answers(*settings);
        return settings;
    }
    // A module in active transparent mode with transparent method 1 or 2.
    SettingsModule* open_transparent(bool method_one)
    {
        SettingsModule* m = open_with_settings(transparent);
        // Work-mode answer 01 means active and transmission 00 means transparent; method answer 01
        // is method 1 and 00 is method 2.
        m->answer("D7F803", "D7F80001");
        m->answer("D7F903", "D7F90000");
        m->answer("D7FB03", method_one ? "D7FB0001" : "D7FB0000");
        return m;
    }
    // Label1[i] is one of the labels the refresh fills; labels no answer reached keep their
    // asterisks.
    QString label(int i) const { return f8->Label1[size_t(i)]->text(); }
    // The queries written since the click, as hex.
    QStringList queries() const
    {
        QStringList q;
        for (const auto& w : line.writes())
            q << QString::fromLatin1(w.bytes.toHex().toUpper());
        return q;
    }
    // The state every finished refresh leaves: polling timer stopped, refresh button enabled
    // again, DTR dropped, the window's receive mode restored, and the read flag and step reset.
    void expect_ended(qint16 mode)
    {
        EXPECT_FALSE(f8->Timer3->Enabled());
        EXPECT_TRUE(f8->Command1[4]->isEnabled());
        EXPECT_FALSE(line.dtr());
        EXPECT_EQ(shell::shared.receive_mode, mode);
        EXPECT_FALSE(shell::shared.param_read_active);
        EXPECT_EQ(shell::shared.param_step, 0);
    }
    SettingsModule* settings = nullptr;
};

TEST_F(RefreshTest, PassiveModuleSixQueriesEndingAtThePassiveAddress)
{
    // The 00 work-mode answer marks a passive module, whose refresh stops after the
    // passive-address query, the sixth.
    open_with_settings(passive)->answer("D7F803", "D7F80000");
    press(4);
    // While the refresh runs, the receive mode is 12 whatever the window's mode, DTR is raised and
    // the refresh button is disabled.
    EXPECT_EQ(shell::shared.receive_mode, 12);
    EXPECT_TRUE(line.dtr());
    EXPECT_FALSE(f8->Command1[4]->isEnabled());
    advance(650);
    EXPECT_EQ(queries(), (QStringList{"D7F403", "D7F210", "D7F603", "D7EC", "D7F803", "D7E203"}));
    EXPECT_EQ(label(0), QStringLiteral("12:34:"));
    EXPECT_EQ(label(27), QStringLiteral("56:78:"));
    EXPECT_EQ(label(2), QStringLiteral("9600bps"));
    EXPECT_EQ(label(3), QStringLiteral("300秒"));
    EXPECT_EQ(label(9), QStringLiteral("TQ52-V1.0H "));
    EXPECT_EQ(label(4), QStringLiteral("被动方式"));
    EXPECT_EQ(label(30), QStringLiteral("30:41:"));
    // A passive module gets no target-address query, so label 1 keeps its placeholder.
    EXPECT_EQ(label(1), QStringLiteral("**:**:"));
    // The transmission, method and address-rule labels stay unfilled because those queries are
    // never sent.
    for (int untouched : {5, 6, 7, 8, 33, 34})
        EXPECT_EQ(label(untouched), QStringLiteral("********"));
    expect_ended(passive);
    // The port speed is left alone.
    EXPECT_EQ(main()->MSComm1.Settings(), QStringLiteral("9600,n,8,1"));
    // Another 500 ms with no new query shows the stopped timer sends nothing more.
    advance(500);
    EXPECT_EQ(queries().size(), 6);
}

TEST_F(RefreshTest, FormatModuleEndsAtTheTransmissionAnswerAndShowsDataAgain)
{
    SettingsModule* m = open_with_settings(format);
    m->answer("D7F803", "D7F80001");
    m->answer("D7F903", "D7F90001");
    press(4);
    advance(650);
    // A format module stops after the transmission query, the sixth, and skips the passive
    // address.
    EXPECT_EQ(queries(), (QStringList{"D7F403", "D7F210", "D7F603", "D7EC", "D7F803", "D7F903"}));
    EXPECT_EQ(label(4), QStringLiteral("主动方式"));
    EXPECT_EQ(label(5), QStringLiteral("格式传输"));
    expect_ended(format);
    // With receive mode 5 restored, a format frame (receiver 1234, length 0003, data 414243) is
    // decoded into the receive area.
    line.inject(QByteArray::fromHex("D70112340003414243"));
    EXPECT_EQ(received(), QStringLiteral("41:42:43:"));
}

TEST_F(RefreshTest, TransparentMethodOneEndsAtTheTargetAddress)
{
    open_transparent(true)->answer("D7F303", "D7F3000102");
    press(4);
    advance(900);
    // Method 1 adds the method query and then the target-address query as the eighth and last; its
    // 0102 answer fills label 1.
    EXPECT_EQ(queries(), (QStringList{"D7F403", "D7F210", "D7F603", "D7EC", "D7F803", "D7F903", "D7FB03", "D7F303"}));
    EXPECT_EQ(label(5), QStringLiteral("透明传输"));
    EXPECT_EQ(label(6), QStringLiteral("方式1"));
    EXPECT_EQ(label(1), QStringLiteral("01:02:"));
    expect_ended(transparent);
    line.inject(QByteArray::fromHex("41"));
    // Transparent bytes show as a block once the line has been quiet for 100 ms, hence the wait
    // and the trailing newline.
    advance(100);
    EXPECT_EQ(received(), QStringLiteral("41:\n"));
}

TEST_F(RefreshTest, TransparentMethodTwoEndsAtTheTickAfterTheAddressRules)
{
    open_transparent(false);
    press(4);
    advance(850);
    // At 850 ms the last answer has arrived but the refresh still runs in mode 12; it ends on the
    // following tick, which is checked 50 ms later.
    EXPECT_EQ(shell::shared.receive_mode, 12);
    advance(50);
    EXPECT_EQ(queries(), (QStringList{"D7F403", "D7F210", "D7F603", "D7EC", "D7F803", "D7F903", "D7FB03", "D7E103"}));
    EXPECT_EQ(label(6), QStringLiteral("方式2"));
    EXPECT_EQ(label(7), QStringLiteral("1"));
    EXPECT_EQ(label(8), QStringLiteral("4"));
    EXPECT_EQ(label(33), QStringLiteral("10"));
    EXPECT_EQ(label(34), QStringLiteral("P83模式"));
    expect_ended(transparent);
}

TEST_F(RefreshTest, UnansweredTargetAddressStillEndsTheRefresh)
{
    // The module says nothing to the target-address query.
    open_transparent(true);
    press(4);
    advance(2000);
    // The identity query, the first of the round, is sent only once in 2000 ms, so the refresh
    // does not restart after the missing answer.
    EXPECT_EQ(queries().count(QStringLiteral("D7F403")), 1);
    expect_ended(transparent);
}

TEST_F(RefreshTest, ClosingTheWindowEndsTheRefreshAndGivesTheModeBack)
{
    open_with_settings(format);
    press(4);
    advance(250);
    // Exit in the middle of a refresh gives the receive mode back and clears the read flag before
    // the window goes.
    press(2);
    EXPECT_EQ(shell::shared.receive_mode, format);
    EXPECT_FALSE(shell::shared.param_read_active);
    EXPECT_FALSE(shell::shared.form8_open);
    EXPECT_EQ(panel(1), QStringLiteral("串口：未使用"));
}

TEST_F(RefreshTest, PortClosedUnderTheRefreshEndsIt)
{
    open_with_settings(format);
    press(4);
    advance(150);
    // The port is closed under a running refresh; within the next 100 ms the timer stops and the
    // mode is given back.
    main()->MSComm1.setPortOpen(false);
    advance(100);
    EXPECT_FALSE(f8->Timer3->Enabled());
    EXPECT_EQ(shell::shared.receive_mode, format);
    EXPECT_FALSE(shell::shared.param_read_active);
    EXPECT_TRUE(f8->Command1[4]->isEnabled());
}

TEST_F(RefreshTest, SendDuringTheRefreshChecksButSendsNothing)
{
    open_with_settings(format);
    f8->box(3)->setText(QStringLiteral("12:34:"));
    press(4);
    // After this clear, any write would come from the send button. The checks below show its
    // checks still run: the dangling B is cut and an empty area brings its box, yet no frame is
    // written during the refresh.
    line.clear_writes();
    set_send(QStringLiteral("AA:B"));
    press(0);
    EXPECT_EQ(f8->send_area()->toPlainText(), QStringLiteral("AA:"));
    EXPECT_TRUE(line.writes().empty());
    set_send(QString());
    press(0);
    EXPECT_EQ(dialogs.boxes().size(), 1u);
}

// One decoded answer: the bytes injected at once, the Label1 index they fill, and the text
// expected there.
struct ReplyCase {
    const char* name;
    QByteArray bytes;
    int label;
    QString text;
};
// Names each row in test output.
void PrintTo(const ReplyCase& c, std::ostream* os) { *os << c.name; }

class RefreshReplies : public RefreshTest, public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(RefreshReplies, DecodedIntoTheirLabel)
{
    open_tq52_comm_window(format, false);
    press(4);
    // Bytes are injected right after the click with no time advanced, so decoding does not depend
    // on the query sent. parse_state back at 0 shows each case was parsed to its end.
    line.inject(GetParam().bytes);
    EXPECT_EQ(label(GetParam().label), GetParam().text);
    EXPECT_EQ(shell::shared.parse_state, 0);
    EXPECT_TRUE(dialogs.boxes().empty());
}

// Traces: in the first row 0A, D7, F2 and 06 are dropped until 03 comes, then 12345678 fills label
// 27 with 56:78:. 0x02EF = 751 counts of 0.4 s gives 300.4秒, and 0xFFFF = 65535 gives 26214秒. In
// the last row 33 is dropped and F6 with 0005 gives 5 × 0.4 = 2秒.
INSTANTIATE_TEST_SUITE_P(
    Codes, RefreshReplies,
    ::testing::Values(
        // Result bytes other than 03 are dropped until an 03 comes.
        ReplyCase{"IdentityAfterDroppedResults",
                  QByteArray::fromHex("D7F40AD7F20603123456"
                                      "78"),
                  27, QStringLiteral("56:78:")},
        ReplyCase{"StatusDroppedSilently", QByteArray::fromHex("D7FD02D7F206"), 2, QStringLiteral("9600bps")},
        ReplyCase{"Baud115200", QByteArray::fromHex("D7F20B"), 2, QStringLiteral("115200bps")},
        ReplyCase{"UnknownBaudCode", QByteArray::fromHex("D7F20C"), 2, QString()},
        ReplyCase{"HeartbeatTenths", QByteArray::fromHex("D7F60002EF"), 3, QStringLiteral("300.4秒")},
        ReplyCase{"HeartbeatHighCount", QByteArray::fromHex("D7F600FFFF"), 3, QStringLiteral("26214秒")},
        ReplyCase{"AddressTypeBcd", QByteArray::fromHex("D7E10001040A02"), 34, QStringLiteral("BCD码")},
        ReplyCase{"AddressPair", QByteArray::fromHex("D7F500ABCD000000000000"), 0, QStringLiteral("AB:CD:")},
        ReplyCase{"F7FourBytes", QByteArray::fromHex("D7F70001020304"), 2, QStringLiteral("01:02:03:04:")},
        ReplyCase{"UnknownCodeDroppedAtTheCode", QByteArray::fromHex("D733F6000005"), 3, QStringLiteral("2秒")}),
    harness::row_name);

TEST_F(RefreshTest, TransmissionReplyEndsTheRefreshStartedFromFormat)
{
    open_tq52_comm_window(format, false);
    press(4);
    // A transmission answer alone ends a refresh started from format mode, without the earlier
    // answers.
    line.inject(QByteArray::fromHex("D7F90001"));
    EXPECT_EQ(label(5), QStringLiteral("格式传输"));
    expect_ended(format);
}

TEST_F(RefreshTest, DataInTheBurstOfTheLastAnswerShowWithoutAFurtherByte)
{
    open_tq52_comm_window(format, false);
    press(4);
    // The answer and a data frame arrive in one burst. The refresh ends within it and the rest is
    // decoded as data without waiting for another byte.
    line.inject(QByteArray::fromHex("D7F90001"
                                    "D70112340003414243"));
    expect_ended(format);
    EXPECT_EQ(received(), QStringLiteral("41:42:43:"));
}
