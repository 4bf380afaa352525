// The read-back through rx_tq31e_settings_reply against the simulated TQ31E:
// the path of queries that its answers choose, at their times, and every
// value label filled from them.
#include "param_window_fixture.h"
#include "harness/case_names.h"
#include <map>

namespace {

// One read-back scenario. setup changes the simulated module after the window opens, queries lists
// the frames expected in order, and labels maps a QLabel object name to its text once the
// read-back has ended.
struct ReadBackCase {
    const char* name;
    std::function<void(modsim::Tq31e&)> setup;
    std::vector<const char*> queries;          // one each 400 ms from 100 ms on
    std::map<std::string, const char*> labels; // by object name
};
// Printed parameter values show only the scenario's name.
void PrintTo(const ReadBackCase& c, std::ostream* os) { *os << c.name; }

// Used as a key in the first scenario's label map, where the text depends on the PC port opened by
// default.
const char* const port_rate_label = "Label7";

} // namespace

class ReadBack : public Tq31eWindowTest, public ::testing::WithParamInterface<ReadBackCase> {};

TEST_P(ReadBack, QueriesAndLabels)
{
    const ReadBackCase& c = GetParam();
    open_window();
    // Runs after open_window and before the click, so the module's answers for the whole read-back
    // come from this setup.
    c.setup(*module);
    const qint64 t0 = now();
    click(f->Command8);
    // With n queries at 100, 500 and so on, the last goes out at 100 + 400 * (n - 1). The next
    // tick, at 100 + 400 * n, ends the read-back. The first advance stops one millisecond short of
    // that tick, while everything is still locked. For n = 10 the last query goes at 3700 and the
    // end comes at 4100.
    const qint64 n = qint64(c.queries.size());
    advance(100 + 400 * n - 1);
    EXPECT_EQ(buttons_enabled(), all(false));
    advance(1);
    std::vector<std::pair<qint64, std::string>> want;
    for (qint64 i = 0; i < n; ++i)
        want.push_back({100 + 400 * i, c.queries[size_t(i)]});
    EXPECT_EQ(written_since(t0), want);
    // The tick after the last answer ends it.
    EXPECT_EQ(buttons_enabled(), all(true));
    EXPECT_FALSE(f->Timer2->Enabled());
    // Each listed label is looked up by object name. A missing one stops the test and reports that
    // name.
    for (const auto& [name, text] : c.labels) {
        auto* l = f->findChild<QLabel*>(QString::fromStdString(name));
        ASSERT_NE(l, nullptr) << name;
        EXPECT_EQ(l->text(), QString::fromUtf8(text)) << name;
    }
    // A read-back that runs to its end raises no box.
    EXPECT_TRUE(dialogs.boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Modules, ReadBack,
    ::testing::Values(ReadBackCase{"PasswordPassiveFormatSaving",
                                   [](modsim::Tq31e& m) {
                                       // With a password required, the F1 query follows A1. With
                                       // transmission 1, read as format, F9 leads straight to D3.
                                       // Power saving on adds D2 and DB after D3.
                                       m.parameters.password_required = 1;
                                       m.work_mode = 0;
                                       m.transmission = 1;
                                       m.parameters.power_saving = 1;
                                       // The expected Label22 texts match each two-byte half times
                                       // 0.4 s. Here 0001 gives .4s and 0000 gives 0s. In the
                                       // third scenario 0005 gives 2s and 0270, which is 624,
                                       // gives 249.6s.
                                       m.parameters.wake_delays = QByteArray::fromHex("00010000");
                                       m.parameters.wake_mode = 1;
                                   },
                                   {"SYNC EC 03", "SYNC A3 02", "SYNC A1 03", "SYNC F1 03", "SYNC F8 03", "SYNC E2 03",
                                    "SYNC F9 03", "SYNC D3 03", "SYNC D2 03", "SYNC DB 03"},
                                   {{port_rate_label, "9600bps"},
                                    {"Label8", "TQ-V2.10-E1"},
                                    {"Label12", "00 00 00 C8"},
                                    {"Label13", "(000000C8) * 0.005 s"},
                                    {"Label10", "有密码"},
                                    {"Label5", "12:34:56:78:"},
                                    {"Label3", "被动方式"},
                                    {"Label9", "00:01:"},
                                    {"Label4", "格式传输"},
                                    {"Label19", "有省电"},
                                    {"Label22", ".4s   0s"},
                                    {"Label30", "模式2"},
                                    // Not read on this path: their masks stay.
                                    {"Label6", "***********"},
                                    {"Label15", "**"}}},
                      ReadBackCase{"NoPasswordActiveMethod1NoSaving",
                                   [](modsim::Tq31e& m) {
                                       // Without a password the F1 query is skipped and A1 goes
                                       // straight to F8. Transparent transmission adds FB after
                                       // F9, and method 1 then asks A2.
                                       m.parameters.password_required = 0;
                                       m.work_mode = 1;
                                       m.transmission = 0;
                                       m.parameters.transparent_method = 1;
                                       // With power saving off the path ends at D3, and Label22
                                       // and Label30 keep their masks.
                                       m.parameters.power_saving = 0;
                                   },
                                   {"SYNC EC 03", "SYNC A3 02", "SYNC A1 03", "SYNC F8 03", "SYNC F9 03", "SYNC FB 03",
                                    "SYNC A2 03", "SYNC D3 03"},
                                   {{"Label10", "无密码"},
                                    {"Label5", "**:**:**:**:"},
                                    {"Label3", "主动方式"},
                                    {"Label9", "**:**:"},
                                    {"Label4", "透明方式1"},
                                    {"Label6", "13800138000"},
                                    {"Label19", "无省电"},
                                    {"Label22", "**"},
                                    {"Label30", "**"}}},
                      ReadBackCase{"ActiveMethod2Saving",
                                   [](modsim::Tq31e& m) {
                                       m.parameters.password_required = 0;
                                       m.work_mode = 1;
                                       m.transmission = 0;
                                       // Method 0 asks E1 where method 1 asked A2.
                                       m.parameters.transparent_method = 0;
                                       // The first three bytes show in decimal in Label15 to
                                       // Label17, so 0x0A shows as 10.
                                       m.parameters.address_settings = QByteArray::fromHex("03020A07");
                                       // Label12 shows the four restart_time bytes spaced apart as
                                       // hex, 00 00 07 D0.
                                       m.parameters.restart_time = QByteArray::fromHex("000007D0");
                                       m.parameters.wake_delays = QByteArray::fromHex("00050270");
                                   },
                                   {"SYNC EC 03", "SYNC A3 02", "SYNC A1 03", "SYNC F8 03", "SYNC F9 03", "SYNC FB 03",
                                    "SYNC E1 03", "SYNC D3 03", "SYNC D2 03", "SYNC DB 03"},
                                   {{"Label12", "00 00 07 D0"},
                                    {"Label4", "透明方式2"},
                                    {"Label15", "3"},
                                    {"Label16", "2"},
                                    {"Label17", "10"},
                                    {"Label18", "P83模式"},
                                    {"Label6", "***********"},
                                    {"Label22", "2s   249.6s"},
                                    {"Label30", "模式1"}}},
                      // A transmission byte of 2 reads as format: the read-back goes on with D3.
                      ReadBackCase{"TransmissionTwoIsFormat",
                                   [](modsim::Tq31e& m) {
                                       m.parameters.password_required = 0;
                                       m.transmission = 2;
                                       m.parameters.power_saving = 0;
                                   },
                                   {"SYNC EC 03", "SYNC A3 02", "SYNC A1 03", "SYNC F8 03", "SYNC F9 03", "SYNC D3 03"},
                                   {{"Label4", "格式传输"}}},
                      // A query never answered ends the read-back 400 ms later; what was not
                      // read keeps its mask.
                      ReadBackCase{"SilentPasswordQuery",
                                   [](modsim::Tq31e& m) { m.parameters.silent_code = 0xA1; },
                                   {"SYNC EC 03", "SYNC A3 02", "SYNC A1 03"},
                                   {{"Label12", "00 00 00 C8"}, {"Label10", "****"}, {"Label3", "* * * *"}}}),
    harness::row_name);

TEST_F(Tq31eWindowTest, PortRateLabelFollowsThePcPort)
{
    open_window(QStringLiteral("115200,n,8,1"));
    // The module stays silent from A3 on, so the read-back ends early. Label7 still shows the rate
    // the PC port was opened with, not the default 9600.
    module->parameters.silent_code = 0xA3;
    click(f->Command8);
    advance(1000);
    EXPECT_EQ(f->Label7->text(), QStringLiteral("115200bps"));
}

TEST_F(Tq31eWindowTest, TransmissionWrittenAsFormatReadsBackAsTransparent)
{
    // The window writes 00 for 格式传输, which the readers take as transparent.
    open_window();
    pick(f->Combo1, QStringLiteral("主动形式"));
    pick(f->Combo2, QStringLiteral("格式传输"));
    click(f->Command5);
    advance(3000);
    // The 格式传输 choice lands as transmission 0 in the simulated module, the value the earlier
    // scenarios read back as 透明方式1.
    EXPECT_EQ(module->transmission, 0);
    click(f->Command8);
    advance(5000);
    EXPECT_EQ(f->Label4->text(), QStringLiteral("透明方式1"));
}

TEST_F(Tq31eWindowTest, StatusReports)
{
    open_window();
    // The eight-byte preamble put before each FD status frame.
    const QByteArray sync = QByteArray::fromHex("1F2F3F4F5F6F7F8F");
    // Status bytes 02 and 03 bring up no box.
    receive(sync + QByteArray::fromHex("FD02") + sync + QByteArray::fromHex("FD03"));
    advance(10);
    EXPECT_TRUE(dialogs.boxes().empty());
    // An unknown status byte is dropped and the next byte read as the status.
    receive(sync + QByteArray::fromHex("FD0501"));
    advance(10);
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.boxes()[0].text, QStringLiteral("模块初始化已经完成，您可以设置参数了"));
    EXPECT_EQ(dialogs.boxes()[0].title, QStringLiteral("提示信息"));
    EXPECT_EQ(dialogs.boxes()[0].icon, platform::Icon::None);
    EXPECT_EQ(shell::shared.parse_state, 0);
}

TEST_F(Tq31eWindowTest, AnswersOutsideAReadBackStillFillLabels)
{
    open_window();
    // The module acknowledges a write in the layout of its read.
    f->Text3->setText(QStringLiteral("AB:CD:"));
    // The module acknowledges the address write in the layout of its read answer. Label9 fills and
    // sms_param_step becomes 6 with no read-back running.
    click(f->Command4);
    advance(100);
    EXPECT_EQ(f->Label9->text(), QStringLiteral("AB:CD:"));
    EXPECT_EQ(shell::shared.sms_param_step, 6);
    // The baud answer is read and dropped; the PC's port keeps its rate.
    f->Combo3->setEditText(QStringLiteral("19200bps"));
    // The module switches to 19200, while the PC port keeps 9600,n,8,1 and the parser ends in
    // state 0.
    click(f->Command6);
    advance(100);
    EXPECT_EQ(main()->MSComm1.Settings(), QStringLiteral("9600,n,8,1"));
    EXPECT_EQ(module->baud, 19200);
    EXPECT_EQ(shell::shared.parse_state, 0);
}
