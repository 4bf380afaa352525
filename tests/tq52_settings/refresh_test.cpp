// The parameter refresh: one read per 100 ms tick, redirected and ended by
// the module's answers, label by label, for a passive module and for active
// modules in each transmission and method; a silent module.
#include "settings_window_fixture.h"

namespace {

// The module settings that decide which reads a refresh makes, and the frames expected in order:
// work mode 0x00 is passive, transmission 0x00 is transparent, method 0x00 is method 2.
struct ModuleKind {
    const char* name;
    quint8 work_mode, transmission, method;
    std::vector<const char*> frames;
};

const std::vector<ModuleKind>& kinds()
{
    // Every kind starts with the same four reads; passive then reads D7E203 and stops, format
    // reads D7F903, and transparent kinds add D7FB03 followed by D7F303 for method 1 or D7E103 for
    // method 2.
    static const std::vector<ModuleKind> k = {
        {"passive", 0x00, 0x80, 0x80, {"D7F404", "D7F603", "D7EC", "D7F803", "D7E203"}},
        {"format", 0x80, 0x80, 0x80, {"D7F404", "D7F603", "D7EC", "D7F803", "D7F903"}},
        {"method1", 0x80, 0x00, 0x80, {"D7F404", "D7F603", "D7EC", "D7F803", "D7F903", "D7FB03", "D7F303"}},
        {"method2", 0x80, 0x00, 0x00, {"D7F404", "D7F603", "D7EC", "D7F803", "D7F903", "D7FB03", "D7E103"}},
    };
    return k;
}

std::vector<QString> strings(const std::vector<const char*>& v)
{
    std::vector<QString> out;
    for (const char* s : v)
        out.push_back(QLatin1String(s));
    return out;
}

} // namespace

class Refresh : public Tq52SettingsWindowTest {
protected:
    // Sets the fake module to known values, clears earlier writes, starts the refresh with
    // Command1[4] and runs 2000 ms of fake time, enough for every tick.
    void run_refresh(const ModuleKind& k)
    {
        module->work_mode = k.work_mode;
        module->transmission = k.transmission;
        module->settings.method = k.method;
        // Identity 12345678 gives labels 0 and 27 as 12:34: and 56:78:; heartbeat 751 counts in
        // 0.4 s steps, 751 × 0.4 = 300.4 seconds.
        module->settings.identity = QByteArray::fromHex("12345678");
        module->settings.heartbeat = 751;
        module->settings.target = QByteArray::fromHex("0A0B");
        // The text 3F comes back in label 30 as its character codes, 33:46:.
        module->settings.passive_address = "3F";
        // The rule bytes 03 02 0A 01 fill labels 7, 8 and 33 with 3, 2 and 10, and label 34 with
        // the binary type.
        module->settings.address_rules = QByteArray::fromHex("03020A01");
        line.clear_writes();
        t0 = now();
        click(f->Command1[4]);
        EXPECT_FALSE(f->Command1[4]->isEnabled());
        advance(2000);
    }
    qint64 t0 = 0;
};

class RefreshOf : public Refresh, public ::testing::WithParamInterface<size_t> {};

TEST_P(RefreshOf, ModuleLabelByLabel)
{
    const ModuleKind& k = kinds()[GetParam()];
    open_tq52_settings_window();
    // The second pair is not masked again by the refresh.
    f->Label1[27]->setText(QStringLiteral("77:77:"));
    run_refresh(k);
    SCOPED_TRACE(k.name);
    EXPECT_EQ(written(), strings(k.frames));
    for (size_t i = 0; i < line.writes().size(); ++i)
        EXPECT_EQ(line.writes()[i].time, t0 + 100 * qint64(i + 1));
    EXPECT_TRUE(f->Command1[4]->isEnabled());
    EXPECT_FALSE(f->Timer2->Enabled());
    EXPECT_FALSE(shell::shared.param_read_active);
    EXPECT_EQ(shell::shared.param_step, 0);

    EXPECT_EQ(value(0), QStringLiteral("12:34:"));
    EXPECT_EQ(value(27), QStringLiteral("56:78:"));
    // Label 2 stays masked because a fully answered refresh never reads the rate.
    EXPECT_EQ(value(3), QStringLiteral("300.4秒"));
    EXPECT_EQ(value(9), QString::fromLatin1(module->version));
    EXPECT_EQ(value(2), QStringLiteral("******"));
    const bool passive = k.work_mode == 0;
    EXPECT_EQ(value(4), passive ? QStringLiteral("被动方式") : QStringLiteral("主动方式"));
    // Label 30 fills only for a passive module, label 1 only for transparent method 1, and labels
    // 7, 8, 33 and 34 only for transparent method 2; the rest keep their masks.
    EXPECT_EQ(value(30), passive ? QStringLiteral("33:46:") : QStringLiteral("**:**:"));
    if (passive)
        EXPECT_EQ(value(5), QStringLiteral("********"));
    else
        EXPECT_EQ(value(5), k.transmission ? QStringLiteral("格式传输") : QStringLiteral("透明传输"));
    const bool transparent = !passive && k.transmission == 0;
    EXPECT_EQ(value(6), !transparent ? QStringLiteral("********")
                                     : (k.method ? QStringLiteral("方式1") : QStringLiteral("方式2")));
    EXPECT_EQ(value(1), transparent && k.method ? QStringLiteral("0A:0B:") : QStringLiteral("**:**:"));
    const bool rules = transparent && !k.method;
    EXPECT_EQ(value(7), rules ? QStringLiteral("3") : QStringLiteral("********"));
    EXPECT_EQ(value(8), rules ? QStringLiteral("2") : QStringLiteral("********"));
    EXPECT_EQ(value(33), rules ? QStringLiteral("10") : QStringLiteral("********"));
    EXPECT_EQ(value(34), rules ? QStringLiteral("二进制") : QStringLiteral("********"));
    EXPECT_TRUE(dialogs.boxes().empty());
}

// Each instance is named after its kind, such as EachKind/RefreshOf.ModuleLabelByLabel/passive.
INSTANTIATE_TEST_SUITE_P(EachKind, RefreshOf, ::testing::Range<size_t>(0, 4),
                         [](const auto& info) { return std::string(kinds()[info.param].name); });

TEST_F(Refresh, AnswersSplitAcrossReceiveEvents)
{
    open_tq52_settings_window();
    // With the module's answers split across receive events, the same frames go out and the last
    // labels still fill.
    module->split_after = 2;
    module->split_gap_ms = 20;
    run_refresh(kinds()[3]);
    EXPECT_EQ(written(), strings(kinds()[3].frames));
    EXPECT_EQ(value(9), QString::fromLatin1(module->version));
    EXPECT_EQ(value(34), QStringLiteral("二进制"));
}

TEST_F(Refresh, SilentModuleEightFramesMasksKept)
{
    open_tq52_settings_window();
    module->answering = false;
    run_refresh(kinds()[0]);
    // With no answers nothing redirects the sequence, so it runs eight reads, the passive path
    // then the transparent method 2 reads, and stops; every label keeps a mask starting with an
    // asterisk.
    EXPECT_EQ(written(), strings({"D7F404", "D7F603", "D7EC", "D7F803", "D7E203", "D7F903", "D7FB03", "D7E103"}));
    EXPECT_TRUE(f->Command1[4]->isEnabled());
    EXPECT_FALSE(f->Timer2->Enabled());
    EXPECT_FALSE(shell::shared.param_read_active);
    for (auto [index, label] : f->Label1)
        EXPECT_TRUE(label->text().startsWith(QLatin1Char('*'))) << index;
}

TEST_F(Refresh, TargetAddressNeverAnsweredStillEnds)
{
    open_tq52_settings_window();
    // The module leaves the target query D7F303 unanswered, the last read for method 1.
    module->silent_code = 0xF3;
    run_refresh(kinds()[2]);
    // After the unanswered target query the baud rate is read, and the
    // refresh ends on the next tick.
    std::vector<const char*> want = kinds()[2].frames;
    // The extra frame D7F210 is the rate read; its answer sets label 2 to 9600bps, and 5000 more
    // ms add no frames.
    want.push_back("D7F210");
    EXPECT_EQ(written(), strings(want));
    EXPECT_EQ(value(2), QStringLiteral("9600bps"));
    EXPECT_EQ(value(1), QStringLiteral("**:**:"));
    EXPECT_TRUE(f->Command1[4]->isEnabled());
    EXPECT_FALSE(f->Timer2->Enabled());
    EXPECT_FALSE(shell::shared.param_read_active);
    EXPECT_TRUE(dialogs.boxes().empty());
    advance(5000);
    EXPECT_EQ(written().size(), want.size());
}

TEST_F(Refresh, ClosingTheWindowEndsIt)
{
    open_tq52_settings_window();
    module->answering = false;
    // After 250 ms two reads are out and the shared flag is set; Command1[5] and a settle clear
    // both param_read_active and param_step, and no further frames go out.
    click(f->Command1[4]);
    advance(250);
    ASSERT_TRUE(shell::shared.param_read_active);
    click(f->Command1[5]);
    harness::settle();
    EXPECT_FALSE(shell::shared.param_read_active);
    EXPECT_EQ(shell::shared.param_step, 0);
    line.clear_writes();
    advance(2000);
    EXPECT_TRUE(written().empty());
}

TEST_F(Refresh, BaudAnswerDuringRefreshChangesOnlyTheLabelAndPort)
{
    open_tq52_settings_window();
    module->answering = false;
    click(f->Command1[4]);
    advance(100);
    ASSERT_TRUE(shell::shared.param_read_active);
    // A D7F208 answer during a refresh sets label 2 and moves the PC's port to 19200, but panel 1
    // keeps 9600 and no box opens.
    receive("D7F208");
    EXPECT_EQ(value(2), QStringLiteral("19200bps"));
    EXPECT_EQ(main()->MSComm1.Settings(), QStringLiteral("19200,n,8,1"));
    EXPECT_EQ(line.baud(), 19200);
    EXPECT_EQ(panel(1), QStringLiteral("串口：COM1--9600,n,8,1"));
    EXPECT_TRUE(dialogs.boxes().empty());
}

TEST_F(Refresh, WorkModeWriteKeepsItsOwnStep)
{
    open_tq52_settings_window();
    module->answering = false;
    // The work-mode write and the refresh share the ticks, so their frames interleave: D7F80180
    // and D7F90180 fall between refresh reads and neither sequence skips a step.
    pick(f->Combo1, QStringLiteral("主动方式"));
    pick(f->Combo2, QStringLiteral("格式传输"));
    click(f->Command1[4]);
    click(f->Command1[10]);
    advance(2000);
    // Both sequences complete, each from its own step.
    EXPECT_EQ(written(), strings({"D7F404", "D7F80180", "D7F603", "D7F90180", "D7EC", "D7F803", "D7E203", "D7F903",
                                  "D7FB03", "D7E103"}));
}
