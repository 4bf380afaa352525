/*
 * Table tests of what the preamble mode dialog's Command1[2] button does once the module's
 * connection has finished. EnterTable plugs a module reporting a net mode, a logon flag and a link
 * mode byte, picks one task option or none, leaves the parser one byte into a frame and clicks;
 * each row then either opens a task window with a given size and receive mode, or shows one
 * information box and leaves the dialog usable. TaskWindows opens each task window and checks its
 * caption and the shared flags, then that unloading it closes the port and sets panel 1.
 */
#include "preamble_fixture.h"
#include "harness/case_names.h"
#include "platform/geometry.h"
#include "platform/status_bar.h"
#include <QMenu>

using platform::Answer;

// A row whose window is null is a refusal, checked against message and resets_parser; otherwise
// width and height, in twips, and receive_mode describe the window that opens.
struct EnterRow {
    const char* name;
    quint8 net_mode, logged_on, link_mode;
    int task; // 0: none selected
    const char* window;
    int width, height;
    qint16 receive_mode;
    const char* message;
    bool resets_parser;
};
void PrintTo(const EnterRow& r, std::ostream* os) { *os << r.name; }

class EnterTable : public PreambleTest, public ::testing::WithParamInterface<EnterRow> {};

// Every row: the module's report, the chosen task, and the window that opens
// or the message that refuses it.
TEST_P(EnterTable, OpensTheTaskWindowOrSaysWhyNot)
{
    const EnterRow& r = GetParam();
    plug_module(r.net_mode, r.logged_on, r.link_mode);
    with_dialog([&](PreambleModeDialog& d) {
        connect_and_finish(d);
        // A checked button in an auto-exclusive group cannot be unchecked by setChecked(false), so
        // exclusivity is dropped while each option is cleared.
        for (auto* o : d.options()) {
            o->setAutoExclusive(false);
            o->setChecked(false);
            o->setAutoExclusive(true);
        }
        if (r.task)
            d.options()[size_t(r.task - 1)]->setChecked(true);
        // A parser caught inside a frame: the first byte of a preamble.
        line.inject(QByteArray::fromHex("1F"));
        // With the parser in mid-frame, the refusal rows can show whether the click reset it.
        ASSERT_EQ(shell::shared.parse_state, 1);
        dialogs.clear_boxes();
        line.clear_writes();

        click(d.Command1[2]);
        // Checked on every row, refused or not: these flags follow only the selected option.
        EXPECT_EQ(shell::shared.want_address_setup, r.task == 1);
        EXPECT_EQ(shell::shared.want_sms_comm, r.task == 5);
        EXPECT_TRUE(line.is_open());
        // No row closes the port or writes to it.
        EXPECT_TRUE(line.writes().empty());
        if (r.window) {
            EXPECT_TRUE(d.isUnloaded());
            EXPECT_TRUE(dialogs.boxes().empty());
            platform::Form* w = form(QLatin1String(r.window));
            ASSERT_NE(w, nullptr);
            // The size is converted from twips, e.g. Form15's 11355 by 8130, with the frame at the
            // origin.
            EXPECT_EQ(w->frameWidget()->geometry(), QRect(0, 0, platform::twips(r.width), platform::twips(r.height)));
            EXPECT_EQ(shell::shared.receive_mode, r.receive_mode);
            EXPECT_EQ(panel(1), QStringLiteral("串口：COM1--9600,n,8,1"));
            return;
        }
        EXPECT_FALSE(d.isUnloaded());
        ASSERT_EQ(dialogs.boxes().size(), 1u);
        EXPECT_EQ(last_box().text, QString::fromUtf8(r.message));
        EXPECT_EQ(last_box().title, QStringLiteral("系统提示"));
        EXPECT_EQ(last_box().icon, platform::Icon::Information);
        EXPECT_EQ(last_box().buttons, platform::Buttons::Ok);
        EXPECT_TRUE(d.Command1[0]->isEnabled());
        EXPECT_TRUE(d.Combo1->isEnabled());
        EXPECT_TRUE(d.Combo2->isEnabled());
        for (auto* o : d.options())
            EXPECT_TRUE(o->isEnabled());
        EXPECT_TRUE(d.Command1[2]->isEnabled());
        // Only the refusals with resets_parser set return the parser to state 0 and RThreshold to
        // 1; the others keep state 1 and a threshold of 7.
        EXPECT_EQ(shell::shared.parse_state, r.resets_parser ? 0 : 1);
        EXPECT_EQ(main()->MSComm1.RThreshold(), r.resets_parser ? 1 : 7);
        EXPECT_EQ(shell::shared.receive_mode, 14);
    });
}

// Compared for equality with the box text, so the leading spaces of comm_not_setting matter.
const char* const comm_not_setting =
    "   您的模块是在通信模式，程序选择了设置模式。请在“TQ52其他参数设置”中设置登陆方式";
const char* const setting_not_comm = "您的模块是在设置模式，程序选择了通信模式。请在“TQ52其他参数设置”中设置登陆方式";
const char* const not_on_network = "您的模块已经加电，但是还没有与网络连接";
const char* const gprs_module = "您的模块在GPRS模式下，测试程序在SMS模式";
const char* const sms_module = "您的模块在SMS模式下，测试程序在GPRS模式";

// Per these rows, link byte 0x40 is refused for task 1 as 0x80 is and for task 2 as 0x00 is; tasks
// 3 and 4 open even when not logged on; net mode 1 refuses tasks 4, 5 and none, while net mode 2
// refuses task 2 and none.
INSTANTIATE_TEST_SUITE_P(
    Rows, EnterTable,
    ::testing::Values(
        EnterRow{"R1_IdentityOnCommunicationModule", 1, 1, 0x80, 1, nullptr, 0, 0, 0, comm_not_setting, true},
        EnterRow{"R1_IdentityOnOtherModeByte", 1, 1, 0x40, 1, nullptr, 0, 0, 0, comm_not_setting, true},
        EnterRow{"R2_IdentityOpensForm15", 1, 1, 0x00, 1, "Form15", 11355, 8130, 16, nullptr, false},
        EnterRow{"R3_IdentityNotLoggedOn", 1, 0, 0x00, 1, nullptr, 0, 0, 0, not_on_network, false},
        EnterRow{"R4_CommunicationOpensForm16", 1, 1, 0x80, 2, "Form16", 11820, 8205, 15, nullptr, false},
        EnterRow{"R5_CommunicationNotLoggedOn", 1, 0, 0x80, 2, nullptr, 0, 0, 0, not_on_network, false},
        EnterRow{"R6_CommunicationOnSettingModule", 1, 1, 0x00, 2, nullptr, 0, 0, 0, setting_not_comm, true},
        EnterRow{"R6_CommunicationOnOtherModeByte", 1, 1, 0x40, 2, nullptr, 0, 0, 0, setting_not_comm, true},
        EnterRow{"R7_OtherParametersOpenForm15", 1, 0, 0x80, 3, "Form15", 11355, 8130, 16, nullptr, false},
        EnterRow{"R8_SmsTaskOnGprsModule", 1, 1, 0x80, 4, nullptr, 0, 0, 0, gprs_module, false},
        EnterRow{"R8_Option5OnGprsModule", 1, 1, 0x80, 5, nullptr, 0, 0, 0, gprs_module, false},
        EnterRow{"R8_NoTaskOnGprsModule", 1, 1, 0x80, 0, nullptr, 0, 0, 0, gprs_module, false},
        EnterRow{"R9_GprsTaskOnSmsModule", 2, 1, 0x80, 2, nullptr, 0, 0, 0, sms_module, false},
        EnterRow{"R9_NoTaskOnSmsModule", 2, 1, 0x80, 0, nullptr, 0, 0, 0, sms_module, false},
        EnterRow{"R10_SmsParametersOpenForm17", 2, 0, 0x80, 4, "Form17", 11940, 9000, 17, nullptr, false},
        EnterRow{"R11_SmsTerminalOpensTQ31E", 2, 1, 0x80, 5, "TQ31E", 12015, 8310, 18, nullptr, false},
        EnterRow{"R12_SmsTerminalNotInitialised", 2, 0, 0x80, 5, nullptr, 0, 0, 0, "您的模块还没有初始化成功请少后再试",
                 false}),
    harness::row_name);

struct WindowRow {
    int task;
    quint8 net_mode, link_mode;
    const char* window;
    const char* caption;
    // Panel 1 once the window has closed the port.
    const char* port_panel;
};
// Form15 serves two tasks, so the task number keeps the generated test names apart.
void PrintTo(const WindowRow& r, std::ostream* os) { *os << r.window << "_Task" << r.task; }

class TaskWindows : public PreambleTest, public ::testing::WithParamInterface<WindowRow> {};

// The windows 进入 opens take the port over and give it back as they close.
TEST_P(TaskWindows, TakeThePortOverAndGiveItBack)
{
    const WindowRow& r = GetParam();
    // Every row is logged on, so each click opens its window.
    plug_module(r.net_mode, 1, r.link_mode);
    with_dialog([&](PreambleModeDialog& d) {
        connect_and_finish(d);
        d.options()[size_t(r.task - 1)]->setChecked(true);
        click(d.Command1[2]);
    });
    platform::Form* w = form(QLatin1String(r.window));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8(r.caption));
    // form16_open is set only with Form16, and the sms_Manner menu shows only with TQ31E.
    EXPECT_EQ(shell::shared.form16_open, QLatin1String(r.window) == QLatin1String("Form16"));
    EXPECT_EQ(main()->sms_Manner->menuAction()->isVisible(), QLatin1String(r.window) == QLatin1String("TQ31E"));
    // No handshake timer outlives the dialog.
    for (auto* t : {main()->Timer5, main()->Timer8, main()->Timer9, main()->Timer10, main()->Timer11})
        EXPECT_FALSE(t->Enabled());

    w->unload();
    // Settling runs the pending deletion before the port, the panel and the flags are checked.
    harness::settle();
    EXPECT_FALSE(line.is_open());
    EXPECT_EQ(panel(1), QString::fromUtf8(r.port_panel));
    EXPECT_FALSE(shell::shared.form16_open);
    EXPECT_FALSE(main()->sms_Manner->menuAction()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Windows, TaskWindows,
                         ::testing::Values(WindowRow{1, 1, 0x00, "Form15", "TQ52E--身份地址设置", "串口：未使用"},
                                           WindowRow{3, 1, 0x80, "Form15", "TQ52E--其它参数设置", "串口：未使用"},
                                           WindowRow{2, 1, 0x80, "Form16", "TQ52-通信", "串口：未使用"},
                                           WindowRow{4, 2, 0x80, "Form17", "TQ31E通信", "未使用"},
                                           WindowRow{5, 2, 0x80, "TQ31E", "TQ31E设置", "串口：未使用"}),
                         ::testing::PrintToStringParamName());
