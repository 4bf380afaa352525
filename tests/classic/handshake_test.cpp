// The classic connect handshake: the status query, then at most two mode
// queries whose answers open the communication window; no version query.
#include "classic_fixture.h"
#include "harness/case_names.h"
#include "legacy_connect/connect_fixture.h"
#include "shell/power_cycle_dialog.h"
#include "platform/geometry.h"

namespace {

struct CommCase {
    const char* name;
    quint8 work_mode;
    quint8 transmission;
    std::vector<QByteArray> queries;
    qint16 receive_mode;
    QString caption;
};
void PrintTo(const CommCase& c, std::ostream* os) { *os << c.name; }

} // namespace

// The connect fixture of the main program, in the classic edition, with an
// older TQ52 on the line.
class ClassicHandshake : public ConnectTest {
protected:
    ClassicHandshake() : ConnectTest(classic_edition()) {}
    void SetUp() override
    {
        ConnectTest::SetUp();
        module->version = modsim::Tq52::older_version;
    }
    // Runs until the mode queries have started, then silences the module.
    void silence_after_status()
    {
        for (int i = 0; i < 50 && !main()->Timer6->Enabled(); ++i)
            advance(10);
        ASSERT_TRUE(main()->Timer6->Enabled());
        module->answering = false;
    }
};

class ClassicRoadToForm8 : public ClassicHandshake, public ::testing::WithParamInterface<CommCase> {};

TEST_P(ClassicRoadToForm8, ModeAnswersOpenForm8WithoutAskingTheVersion)
{
    const CommCase& c = GetParam();
    module->work_mode = c.work_mode;
    module->transmission = c.transmission;
    const qint64 t = confirm();
    EXPECT_EQ(shell::shared.receive_mode, 9);
    advance(5000);

    std::vector<QByteArray> expected{"D7 FE"};
    expected.insert(expected.end(), c.queries.begin(), c.queries.end());
    EXPECT_EQ(frames_since(t), expected);
    // One mode query every 500 ms after the status answer.
    qint64 previous = t + 100 + module->reply_delay_ms;
    for (const harness::Frame& f : line.writes()) {
        if (f.bytes.startsWith(QByteArray::fromHex("D7F8")) || f.bytes.startsWith(QByteArray::fromHex("D7F9"))) {
            EXPECT_EQ(f.time, previous + 500) << f.bytes.toHex().toStdString();
            previous = f.time;
        }
    }
    ASSERT_NO_FATAL_FAILURE(expect_comm_window_opened(c.caption, c.receive_mode));
    EXPECT_EQ(dialogs.boxes().back().text, works);
    EXPECT_EQ(dialogs.boxes().back().title, QStringLiteral("系统提示"));
    EXPECT_FALSE(main()->Timer6->Enabled());
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ClassicRoadToForm8,
    ::testing::Values(
        // A passive module is not asked its transmission.
        CommCase{"Passive", 0, 1, {"D7 F8 03"}, 4, QStringLiteral("TQ52-被动方式通信")},
        CommCase{"Format", 0x80, 1, {"D7 F8 03", "D7 F9 03"}, 5, QStringLiteral("TQ52-主动/格式传输")},
        CommCase{"Transparent", 0x80, 0, {"D7 F8 03", "D7 F9 03"}, 6, QStringLiteral("TQ52-主动/透明传输")}),
    harness::row_name);

TEST_F(ClassicHandshake, NotOnTheNetworkGivesTheDialogBackWithThePortClosed)
{
    module->status = 2;
    confirm();
    advance(2000);
    EXPECT_TRUE(tq52_dialog_usable());
    EXPECT_FALSE(line.is_open());
    EXPECT_TRUE(box_shown(QStringLiteral("您的模块已经加电，但是还没有与网络连接")));
    EXPECT_EQ(dialog->Combo2->currentText(), QStringLiteral("9600bps"));
    EXPECT_EQ(form("Form8"), nullptr);
}

TEST_F(ClassicHandshake, OtherParametersOpenForm1WhateverTheModuleReports)
{
    module->status = 2;
    module->mode = 1;
    confirm(&legacy_connect::Tq52Dialog::Option3);
    advance(2000);
    ASSERT_NE(form("Form1"), nullptr);
    EXPECT_EQ(shell::shared.receive_mode, 1);
    EXPECT_TRUE(line.dtr());
    EXPECT_EQ(dialog, nullptr);
}

TEST_F(ClassicHandshake, IdentityTaskWithAModuleInSettingModeOpensForm1)
{
    module->mode = 0;
    confirm(&legacy_connect::Tq52Dialog::Option1);
    advance(2000);
    ASSERT_NE(form("Form1"), nullptr);
    EXPECT_EQ(form("Form1")->windowTitle(), QStringLiteral("TQ52--身份地址设置"));
    EXPECT_EQ(dialogs.boxes().back().text, works);
}

TEST_F(ClassicHandshake, MismatchCancelledGivesTheDialogBackWithThePortOpen)
{
    module->mode = 1; // communication mode, but a setting task is chosen
    dialogs.on_modal(QStringLiteral("Dialog"), [](platform::Form* f) {
        auto* d = static_cast<shell::PowerCycleDialog*>(f);
        EXPECT_EQ(shell::shared.dialog_text,
                  QStringLiteral("   您的模块是在通信模式，程序选择了设置模式。您重新给模块上电后按“确定”"));
        d->CancelButton->click();
    });
    confirm(&legacy_connect::Tq52Dialog::Option1);
    advance(2000);
    EXPECT_TRUE(tq52_dialog_usable());
    EXPECT_TRUE(line.is_open());
    EXPECT_EQ(shell::shared.receive_mode, 9);
    // Cancelling the dialog now leaves the port open and panel 1 as it was.
    const QString port_panel = panel(1);
    click(dialog->Command1[1]);
    EXPECT_EQ(dialog, nullptr);
    EXPECT_TRUE(line.is_open());
    EXPECT_EQ(panel(1), port_panel);
}

TEST_F(ClassicHandshake, MismatchConfirmedWaitsForTheRestartThenAsksTheModes)
{
    module->mode = 0; // setting mode, but the communication task is chosen
    module->work_mode = 0;
    dialogs.on_modal(QStringLiteral("Dialog"), [this](platform::Form* f) {
        EXPECT_EQ(shell::shared.dialog_text,
                  QStringLiteral("   您的模块是在设置模式，程序选择了通信模式。您重新给模块上电后按“确定”"));
        module->mode = 1;
        module->power_cycle(300);
        static_cast<shell::PowerCycleDialog*>(f)->OKButton->click();
    });
    dialogs.on_modal(QStringLiteral("Form11"), [](platform::Form*) {});
    confirm();
    advance(3000);
    EXPECT_EQ(shell::shared.receive_mode, 4);
    ASSERT_NE(form("Form8"), nullptr);
    EXPECT_EQ(form("Form11"), nullptr);
}

TEST_F(ClassicHandshake, NoModeAnswerGivesTheDialogBackWhenTheQueriesEnd)
{
    const qint64 t = confirm();
    silence_after_status();
    advance(1499);
    EXPECT_FALSE(tq52_dialog_usable());
    advance(1);
    EXPECT_FALSE(main()->Timer6->Enabled());
    EXPECT_TRUE(tq52_dialog_usable());
    EXPECT_TRUE(line.is_open());
    EXPECT_EQ(frames_since(t), (std::vector<QByteArray>{"D7 FE", "D7 F8 03", "D7 F9 03"}));
    EXPECT_EQ(form("Form8"), nullptr);
}

TEST_F(ClassicHandshake, CutShortStatusReportClosesThePortAndGivesTheDialogBack)
{
    module->answering = false;
    confirm();
    // Before the status query's own watchdog would ask about the baud rate.
    advance(50);
    line.inject(QByteArray::fromHex("D7FD01"));
    advance(999);
    EXPECT_TRUE(line.is_open());
    advance(1);
    EXPECT_FALSE(line.is_open());
    EXPECT_TRUE(tq52_dialog_usable());
    advance(2000);
    EXPECT_EQ(dialogs.boxes().size(), 1u); // the notice only
}

// A version answer that comes anyway is not one the handshake knows: its
// code is dropped and each character after it is read as a code until one is
// known.
TEST_F(ClassicHandshake, VersionCharactersAreReadAsCodesUntilAModeAnswer)
{
    confirm();
    silence_after_status();
    line.inject(QByteArray::fromHex("D7EC").append("TQ52-V1H001").append(QByteArray::fromHex("F80000")));
    ASSERT_NE(form("Form8"), nullptr);
    EXPECT_EQ(shell::shared.receive_mode, 4);
}
