// The read-back against a module that answers: the path of queries that the
// answers steer, one per 400 ms, the value labels they fill, and the
// receiver's settings answers one by one.
#include "terminal_fixture.h"
#include "harness/case_names.h"

namespace {

// Wraps a code and payload the way the simulated module frames its replies, so injected answers go
// through the same parser as real ones.
QByteArray sync_frame(quint8 code, const QByteArray& payload) { return modsim::PreambleModule::frame(code, payload); }

// The values the simulated module keeps, and the queries the read-back should send, each as code
// byte then sub-code in hex.
struct PathCase {
    const char* name;
    quint8 work_mode;
    quint8 transmission;
    quint8 password;
    quint8 method;
    quint8 power_saving;
    std::vector<const char*> queries; // code and sub-code, in order
};
void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }

} // namespace

class TerminalReadbackPath : public TerminalTest, public ::testing::WithParamInterface<PathCase> {
protected:
    // The module answers each parameter read from what it keeps.
    void answer_parameters(const PathCase& c)
    {
        module->work_mode = c.work_mode;
        module->transmission = c.transmission;
        modsim::Tq31eParameters& p = module->parameters;
        p.restart_time = h("00001388");
        p.password_required = c.password;
        p.sms_password = h("31323334");
        p.passive_address = h("0102");
        p.transparent_method = c.method;
        p.receiver_number = h("01 3800138000");
        p.address_settings = h("03080A03");
        p.power_saving = c.power_saving;
        p.wake_delays = h("0002 0019");
        p.wake_mode = 1;
    }
};

TEST_P(TerminalReadbackPath, AnswersSteerTheQueriesAndFillTheLabels)
{
    const PathCase& c = GetParam();
    open_terminal(true, true);
    answer_parameters(c);
    const qint64 t0 = now();
    click(w->Command2);
    // The first query is expected 2100 ms after the click and each next one 400 ms later. The
    // extra 10 ms lets the last tick run.
    advance(2100 + 400 * qint64(c.queries.size()) + 10);
    std::vector<std::pair<qint64, std::string>> got;
    for (const harness::Frame& f : line.writes())
        got.emplace_back(f.time - t0, f.bytes.mid(8).toHex().toUpper().toStdString());
    std::vector<std::pair<qint64, std::string>> want;
    for (size_t i = 0; i < c.queries.size(); ++i)
        want.emplace_back(2100 + 400 * qint64(i), c.queries[i]);
    EXPECT_EQ(got, want);
    // The tick after the last answer ends it.
    EXPECT_TRUE(w->Command2->isEnabled());
    EXPECT_TRUE(line.dtr());
    EXPECT_FALSE(shell::shared.sms_param_read_active);
    // b0 is not read: the version is b1 to b11, the module's whole text.
    EXPECT_EQ(w->value[8]->text(), QStringLiteral("TQ-V2.10-E1"));
    EXPECT_EQ(w->value[7]->text(), QStringLiteral("9600bps"));
    EXPECT_EQ(w->value[16]->text(), QStringLiteral("00 00 13 88"));
    // The restart time is shown as its raw hex with the 0.005 s unit, not worked out in seconds.
    EXPECT_EQ(w->value[17]->text(), QStringLiteral("(00001388) * 0.005 s"));
    EXPECT_EQ(w->value[3]->text(), c.work_mode ? QStringLiteral("主动方式") : QStringLiteral("被动方式"));
    EXPECT_EQ(w->value[10]->text(), c.password ? QStringLiteral("有密码") : QStringLiteral("无密码"));
    // The password is masked unless the module reports that one is required.
    EXPECT_EQ(w->value[5]->text(), c.password ? QStringLiteral("31:32:33:34:") : QStringLiteral("**:**:**:**:"));
    EXPECT_EQ(w->value[18]->text(), c.power_saving == 1 ? QStringLiteral("有省电") : QStringLiteral("无省电"));
    EXPECT_EQ(w->value[19]->text(), c.power_saving == 1 ? QStringLiteral(".8s   10s") : QStringLiteral("***"));
    EXPECT_EQ(w->value[20]->text(), QStringLiteral("模式2"));
    EXPECT_EQ(shell::shared.module_work_mode[0], c.work_mode);
    EXPECT_EQ(shell::shared.module_transmission[0], c.transmission);
}

// The answers steer the path. A password adds F1. Passive work adds E2 after F8. A transmission of
// 0 adds FB, whose method then picks A2 for method 1 or E1 for method 2. D2 follows D3 only when
// power saving is 1.
INSTANTIATE_TEST_SUITE_P(
    Paths, TerminalReadbackPath,
    ::testing::Values(PathCase{"ActiveFormatPasswordPowerSaving",
                               1,
                               1,
                               1,
                               0,
                               1,
                               {"EC03", "A302", "A103", "F103", "F803", "F903", "D303", "D203", "DB03"}},
                      PathCase{"PassiveMethod1NoPassword",
                               0,
                               0,
                               0,
                               1,
                               0,
                               {"EC03", "A302", "A103", "F803", "E203", "F903", "FB03", "A203", "D303", "DB03"}},
                      // Only 1 counts as power saving: 2 skips the wake-up times.
                      PathCase{"ActiveMethod2PowerSavingTwo",
                               1,
                               0,
                               0,
                               0,
                               2,
                               {"EC03", "A302", "A103", "F803", "F903", "FB03", "E103", "D303", "DB03"}}),
    harness::row_name);

// Answers are injected directly with the read flag set. The receiver 01 3800138000 shows with its
// leading zero gone, and E1's 03 08 0A 03 reads as 3, 8, 10 and P83模式. The passive address also
// fills Text2.
TEST_F(TerminalTest, ReadbackLabelsOfTheTransparentBranches)
{
    open_terminal(false, false);
    shell::shared.sms_param_read_active = true;
    line.inject(sync_frame(0xFB, h("00 01")) + sync_frame(0xA2, h("00 01 3800138000")) +
                sync_frame(0xE1, h("00 03080A03")) + sync_frame(0xE2, h("00 0102")));
    EXPECT_EQ(w->value[4]->text(), QStringLiteral("透明方式1"));
    EXPECT_EQ(w->value[6]->text(), QStringLiteral("13800138000"));
    EXPECT_EQ(w->value[12]->text(), QStringLiteral("3"));
    EXPECT_EQ(w->value[13]->text(), QStringLiteral("8"));
    EXPECT_EQ(w->value[14]->text(), QStringLiteral("10"));
    EXPECT_EQ(w->value[15]->text(), QStringLiteral("P83模式"));
    EXPECT_EQ(w->value[9]->text(), QStringLiteral("01:02:"));
    EXPECT_EQ(w->Text2->text(), QStringLiteral("01:02:"));
    EXPECT_EQ(shell::shared.sms_param_step, 6);
}

// Transmission 2 is labelled 格式传输 but kept as 2. Later traffic is still cut as format, so D7 FA is
// read as a send status.
TEST_F(TerminalTest, TransmissionTwoReadsAsFormatAndIsKept)
{
    open_terminal(true, true);
    shell::shared.sms_param_read_active = true;
    line.inject(sync_frame(0xF9, h("00 02")));
    EXPECT_EQ(w->value[4]->text(), QStringLiteral("格式传输"));
    EXPECT_EQ(shell::shared.module_transmission[0], 2);
    EXPECT_EQ(shell::shared.sms_param_step, 10);
    // Its traffic is read as format.
    shell::shared.sms_param_read_active = false;
    line.inject(h("D7FA"));
    EXPECT_EQ(panel(2), QStringLiteral("模块状态：发送成功"));
}

// The rate comes from the port's own settings, not from the answer, and the version text is shown
// trimmed.
TEST_F(TerminalTest, VersionAnswerShowsThePortsRate)
{
    open_terminal(true, true);
    main()->MSComm1.setSettings(QStringLiteral("115200,n,8,1"));
    shell::shared.sms_param_read_active = true;
    line.inject(sync_frame(0xEC, QByteArray(1, '\0') + QByteArray(" TQ31E-V1  ")));
    EXPECT_EQ(w->value[7]->text(), QStringLiteral("115200bps"));
    EXPECT_EQ(w->value[8]->text(), QStringLiteral("TQ31E-V1"));
}

// The F2 answer changes no label checked here. Step 7 then moves on through both answers to 13.
TEST_F(TerminalTest, BaudAnswerIsReadAndDropped)
{
    open_terminal(true, true);
    shell::shared.sms_param_read_active = true;
    shell::shared.sms_param_step = 7;
    line.inject(sync_frame(0xF2, h("00 06")) + sync_frame(0xDB, h("00 00")));
    EXPECT_EQ(w->value[20]->text(), QStringLiteral("模式1"));
    EXPECT_EQ(shell::shared.sms_param_step, 13);
}

// The box for status 01 appears with the frame already ended, so a DB reply injected beneath it is
// read from its own start.
TEST_F(TerminalTest, InitialisedReportShowsItsBoxWithTheFrameEnded)
{
    open_terminal(true, true);
    shell::shared.sms_param_read_active = true;
    // Under the box the next reply is read from its start.
    dialogs.answer_next([this](const harness::Box&) {
        EXPECT_EQ(shell::shared.parse_state, 0);
        line.inject(sync_frame(0xDB, h("00 01")));
        return platform::Answer::Ok;
    });
    line.inject(sync_frame(0xFD, h("01")));
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.boxes()[0].text, QStringLiteral("模块初始化已经完成，您可以接收和发射数据了"));
    EXPECT_EQ(dialogs.boxes()[0].title, QStringLiteral("提示信息"));
    EXPECT_EQ(w->value[20]->text(), QStringLiteral("模式2"));
    // Other statuses show nothing; an unknown one waits for another byte.
    line.inject(sync_frame(0xFD, h("02")) + sync_frame(0xFD, h("09 03")));
    EXPECT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(shell::shared.parse_state, 0);
}

// Feeding one byte at a time checks that the parser keeps its place across deliveries. D2's 0001
// and 0101 read as 0.4 s and 257 × 0.4 = 102.8 s.
TEST_F(TerminalTest, ReadbackAnswersSplitAtEveryByteFillTheLabels)
{
    open_terminal(true, true);
    shell::shared.sms_param_read_active = true;
    const QByteArray replies = sync_frame(0xD2, h("00 0001 0101")) + sync_frame(0xA1, h("00 00"));
    for (char b : replies)
        line.inject(QByteArray(1, b));
    EXPECT_EQ(w->value[19]->text(), QStringLiteral(".4s   102.8s"));
    EXPECT_EQ(w->value[10]->text(), QStringLiteral("无密码"));
    EXPECT_EQ(shell::shared.sms_param_step, 4);
}
