// The identity-address write: the wait window, the five answers of the module
// with their boxes, the forced replacement of an address already held, and the
// wait window giving up by itself.
#include "settings_window_fixture.h"

using platform::Answer;

namespace {
struct ResultCase {
    quint8 result;
    const char* text; // nullptr: no box
    const char* title;
};
} // namespace

// Each case runs in the same opened window, so every pass first clears the recorded writes, boxes
// and modal list, then sets the fake module's result byte for the next answer.
TEST_F(Tq52SettingsWindowTest, IdentityWriteShowsWaitWindowUntilEachAnswer)
{
    // 0xFA raises the success box under the system-prompt title, 0xFC and 0x0A raise error-titled
    // boxes, and 0x03 raises no box at all.
    const ResultCase cases[] = {
        {0xFA, "模块身份地址设置成功", "系统提示"},
        {0xFC, "对不起，模块身份地址设置失败", "错误提示"},
        {0x0A, "对不起，您的模块没有上网", "错误提示"},
        {0x03, nullptr, nullptr},
    };
    open_tq52_settings_window(Task::AddressSetup);
    for (const ResultCase& c : cases) {
        line.clear_writes();
        dialogs.clear_boxes();
        dialogs.modals_shown.clear();
        module->identity_write_result = c.result;
        bool open_under_answer = false;
        // The hook runs when Form10 is shown modally, so it records whether the wait window was
        // visible while its show was in progress.
        dialogs.on_modal(QStringLiteral("Form10"), [&](platform::Form* w) { open_under_answer = w->isVisible(); });
        f->Text2->setText(QStringLiteral("1"));
        f->Text3->setText(QStringLiteral("2F"));
        const qint64 t0 = now();
        click(f->Command1[0]);
        // Text2 "1" and Text3 "2F" end the frame as bytes 01 and 2F, after D7F4 and a 01 byte; the
        // forced write sends 02 in that place instead.
        EXPECT_EQ(written(), std::vector<QString>{QStringLiteral("D7F401012F")});
        EXPECT_EQ(dialogs.modals_shown, std::vector<QString>{QStringLiteral("Form10")});
        EXPECT_TRUE(open_under_answer);
        // Once the click returns, the wait window no longer exists as a form.
        EXPECT_EQ(form(QStringLiteral("Form10")), nullptr);
        // The show returned when the answer came, not later.
        EXPECT_LE(now() - t0, module->reply_delay_ms);
        if (c.text) {
            ASSERT_EQ(dialogs.boxes().size(), 1u) << int(c.result);
            EXPECT_EQ(dialogs.boxes()[0].text, QString::fromUtf8(c.text));
            EXPECT_EQ(dialogs.boxes()[0].title, QString::fromUtf8(c.title));
            EXPECT_EQ(dialogs.boxes()[0].buttons, platform::Buttons::Ok);
            EXPECT_EQ(dialogs.boxes()[0].icon, platform::Icon::None);
        } else {
            EXPECT_TRUE(dialogs.boxes().empty());
            // With 0x03 no box appears; label 0 shows the written address 01:2F:, and label 27
            // shows 02 followed by the result byte 03.
            EXPECT_EQ(value(0), QStringLiteral("01:2F:"));
            EXPECT_EQ(value(27), QStringLiteral("02:03:"));
        }
        // Every answer leaves the shared parser at state 0, the same state other tests require
        // before a box opens.
        EXPECT_EQ(shell::shared.parse_state, 0);
    }
    // The fake module holds the address from the last write, bytes 01 2F.
    EXPECT_EQ(module->settings.identity.left(2), QByteArray::fromHex("012F"));
}

// Result 0x08 makes the module report the address as held; the Yes answer is timed so the forced
// frame can be checked at exactly 200 ms after it.
TEST_F(Tq52SettingsWindowTest, OccupiedAddressYesWritesForcedFrame200msLater)
{
    open_tq52_settings_window(Task::AddressSetup);
    module->identity_write_result = 0x08;
    f->Text2->setText(QStringLiteral("A"));
    f->Text3->setText(QStringLiteral("0"));
    qint64 answered_at = -1;
    // The handler runs while the question box is open, so its checks see the state the window left
    // before asking: parser at 0 and a receive threshold of 1.
    dialogs.answer_next([&](const harness::Box& b) {
        EXPECT_EQ(b.text, QStringLiteral("您设置的身份地址已经被占用，要替换它吗？"));
        EXPECT_EQ(b.title, QStringLiteral("错误提示"));
        EXPECT_EQ(b.buttons, platform::Buttons::YesNo);
        EXPECT_EQ(b.icon, platform::Icon::None);
        // The reply was closed before its box opened.
        EXPECT_EQ(shell::shared.parse_state, 0);
        EXPECT_EQ(main()->MSComm1.RThreshold(), 1);
        answered_at = now();
        return Answer::Yes;
    });
    click(f->Command1[0]);
    EXPECT_EQ(written(), std::vector<QString>{QStringLiteral("D7F4010A00")});
    // At 199 ms only the first frame exists; the forced frame appears on the 200th millisecond.
    advance(199);
    EXPECT_EQ(written().size(), 1u);
    advance(1);
    ASSERT_EQ(written().size(), 2u);
    // The forced frame matches the first except for the byte after D7F4, which is 02 instead of
    // 01; the address bytes 0A 00 are the same.
    EXPECT_EQ(written()[1], QStringLiteral("D7F4020A00"));
    EXPECT_EQ(line.writes()[1].time, answered_at + 200);
    // The wait window came again and the forced write's answer closed it.
    EXPECT_EQ(dialogs.modals_shown, (std::vector<QString>{QStringLiteral("Form10"), QStringLiteral("Form10")}));
    ASSERT_EQ(dialogs.boxes().size(), 2u);
    EXPECT_EQ(dialogs.boxes()[1].text, QStringLiteral("模块身份地址设置成功"));
    // Timer3 ends disabled once the forced write is answered, so nothing else is scheduled.
    EXPECT_FALSE(f->Timer3->Enabled());
    EXPECT_EQ(module->settings.identity.left(2), QByteArray::fromHex("0A00"));
}

TEST_F(Tq52SettingsWindowTest, OccupiedAddressNoWritesNothing)
{
    open_tq52_settings_window(Task::AddressSetup);
    module->identity_write_result = 0x08;
    // With No, only the first frame goes out even after a full second, Timer3 stays off and the
    // wait window was shown once.
    dialogs.answer_next(Answer::No);
    click(f->Command1[0]);
    advance(1000);
    // Text2 and Text3 are left as the window opened them, which here gives address bytes 00 00.
    EXPECT_EQ(written(), std::vector<QString>{QStringLiteral("D7F4010000")});
    EXPECT_FALSE(f->Timer3->Enabled());
    EXPECT_EQ(dialogs.modals_shown.size(), 1u);
}

TEST_F(Tq52SettingsWindowTest, ForcedWriteWithEmptyBoxSendsNothing)
{
    open_tq52_settings_window(Task::AddressSetup);
    module->identity_write_result = 0x08;
    // Text3 is cleared while the question is open, so the timed forced write finds an empty box;
    // 300 ms covers the 200 ms delay, yet no second frame or wait window follows.
    dialogs.answer_next([this](const harness::Box&) {
        f->Text3->clear();
        return Answer::Yes;
    });
    click(f->Command1[0]);
    advance(300);
    EXPECT_EQ(written().size(), 1u);
    EXPECT_EQ(dialogs.modals_shown.size(), 1u);
}

TEST_F(Tq52SettingsWindowTest, IdentityWriteRefusedWithoutWindow)
{
    open_tq52_settings_window(Task::AddressSetup);
    // An empty site box and a non-hex character are each refused before any frame is written or
    // the wait window shown.
    for (const char* site : {"", "中"}) {
        f->Text2->setText(QStringLiteral("12"));
        f->Text3->setText(QString::fromUtf8(site));
        click(f->Command1[0]);
    }
    EXPECT_TRUE(written().empty());
    EXPECT_TRUE(dialogs.modals_shown.empty());
}

TEST_F(Tq52SettingsWindowTest, WaitWindowGivesUpAfter90Seconds)
{
    open_tq52_settings_window(Task::AddressSetup);
    // With a silent module the wait window's own limit ends the show: click returns after exactly
    // 90000 ms of fake time, with a time-out box under the network-error title.
    module->answering = false;
    const qint64 t0 = now();
    click(f->Command1[0]);
    EXPECT_EQ(now() - t0, 90000);
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.boxes()[0].text, QStringLiteral("连接超时，可能是网络忙。请少后再试"));
    EXPECT_EQ(dialogs.boxes()[0].title, QStringLiteral("网络出错！"));
    EXPECT_EQ(form(QStringLiteral("Form10")), nullptr);
    // An answer that comes after the time-out shows its box and nothing breaks.
    receive("D7F4FA");
    // The late FA answer raises one more box after the time-out box.
    EXPECT_EQ(dialogs.boxes().size(), 2u);
}

TEST_F(Tq52SettingsWindowTest, UnknownResultClosesWaitWindowAndIsDropped)
{
    open_tq52_settings_window(Task::AddressSetup);
    module->answering = false;
    // The hook feeds result 0x55, which matches none of the known answers, while the wait window
    // is showing; the window closes and no box is raised.
    dialogs.on_modal(QStringLiteral("Form10"), [this](platform::Form*) { receive("D7F455"); });
    click(f->Command1[0]);
    EXPECT_EQ(form(QStringLiteral("Form10")), nullptr);
    EXPECT_TRUE(dialogs.boxes().empty());
    // The next byte is taken as the result.
    receive("0A");
    // 0A then raises the not-online box, the same one the 0x0A case gives.
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.boxes()[0].text, QStringLiteral("对不起，您的模块没有上网"));
}
