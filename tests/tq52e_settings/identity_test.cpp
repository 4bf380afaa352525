// The identity-address write through the simulated module: the wait window
// until each answer, the occupied address with No and Yes, and the forced
// write, which checks the boxes as the button does.
#include "settings_fixture.h"
#include "shell/shared.h"

using platform::Answer;

// Each pass clicks Command1(0) once and checks that the click returns only after the module's
// answer, with Form10 shown and closed meanwhile.
TEST_F(Tq52eSettingsTest, IdentityWriteWaitsUntilEachAnswer)
{
    // One row per result code the simulated module answers the identity write with; text and title
    // name the single box the test expects for that code, and a null text means no box, in which
    // case the window shows the written address and sets shared.param_step to 1 instead.
    struct Case {
        quint8 result;
        const char* text; // nullptr: no box
        const char* title;
    };
    const Case cases[] = {
        {0xFA, "模块身份地址设置成功", "系统提示"},
        {0xFC, "对不起，模块身份地址设置失败", "错误提示"},
        {0x0A, "对不起，您的模块没有上网", "错误提示"},
        {0x03, nullptr, nullptr},
    };
    // All cases share one window in order, so each pass clears the writes, boxes and modal record
    // the previous pass left.
    open_window(Task::AddressSetup);
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.result));
        line.clear_writes();
        dialogs.clear_boxes();
        dialogs.modals_shown.clear();
        module->settings.identity_write_result = c.result;
        f->Text2->setText(QStringLiteral("1"));
        f->Text3->setText(QStringLiteral("2F0"));
        const qint64 t0 = now();
        click(f->Command1.at(0));
        // The frame carries the two boxes side by side after F401: "1" and "2F0" give "12F0".
        EXPECT_EQ(written(), std::vector<QString>{frame("F40112F0")});
        // Form10 is opened as a modal for the wait and is already gone when click returns, so the
        // answer, not a timer, closes it.
        EXPECT_EQ(dialogs.modals_shown, std::vector<QString>{QStringLiteral("Form10")});
        EXPECT_EQ(form(QStringLiteral("Form10")), nullptr);
        // The click takes no longer than one module reply delay, so the wait lasts only until the
        // answer arrives.
        EXPECT_LE(now() - t0, module->reply_delay_ms);
        if (c.text) {
            ASSERT_EQ(dialogs.boxes().size(), 1u);
            EXPECT_EQ(dialogs.boxes()[0].text, QString::fromUtf8(c.text));
            EXPECT_EQ(dialogs.boxes()[0].title, QString::fromUtf8(c.title));
            EXPECT_EQ(dialogs.boxes()[0].icon, platform::Icon::None);
        } else {
            EXPECT_TRUE(dialogs.boxes().empty());
            EXPECT_EQ(value(0), QStringLiteral("12:F0:"));
            EXPECT_EQ(shell::shared.param_step, 1);
        }
        // Whatever the answer, the reply parser is back at state 0 afterwards.
        EXPECT_EQ(shell::shared.parse_state, 0);
    }
}

TEST_F(Tq52eSettingsTest, OccupiedAddressNoSendsNothingYesForcesItTwoHundredMsLater)
{
    open_window(Task::AddressSetup);
    module->settings.identity_write_result = 0x08;
    f->Text2->setText(QStringLiteral("3"));
    f->Text3->setText(QStringLiteral("456"));
    // With No, the question closes and a full second later only the first write has gone out.
    dialogs.answer_next(Answer::No);
    click(f->Command1.at(0));
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.boxes()[0].text, QStringLiteral("您设置的身份地址已经被占用，要替换它吗？"));
    EXPECT_EQ(dialogs.boxes()[0].buttons, platform::Buttons::YesNo);
    advance(1000);
    EXPECT_EQ(written(), std::vector<QString>{frame("F4013456")});

    line.clear_writes();
    dialogs.modals_shown.clear();
    dialogs.answer_next(Answer::Yes);
    click(f->Command1.at(0));
    const qint64 answered = now();
    // The forced write follows Yes by exactly 200 ms: at 199 ms there is still one frame, at 200
    // ms the second appears with F402 in place of F401.
    advance(199);
    EXPECT_EQ(written().size(), 1u);
    advance(1);
    EXPECT_EQ(written(), (std::vector<QString>{frame("F4013456"), frame("F4023456")}));
    EXPECT_EQ(line.writes().back().time - answered, 200);
    // Form10 opened again for the forced write, and its answer closed it.
    EXPECT_EQ(dialogs.modals_shown, (std::vector<QString>{QStringLiteral("Form10"), QStringLiteral("Form10")}));
    // The module stored the forced address: "3" and "456" joined as the bytes 34 56.
    EXPECT_EQ(module->settings.identity.left(2), QByteArray::fromHex("3456"));
    EXPECT_EQ(dialogs.boxes().back().text, QStringLiteral("模块身份地址设置成功"));
}

TEST_F(Tq52eSettingsTest, TheForcedWriteChecksTheBoxesAsTheButtonDoes)
{
    open_window(Task::AddressSetup);
    module->settings.identity_write_result = 0x08;
    f->Text2->setText(QStringLiteral("3"));
    f->Text3->setText(QStringLiteral("456"));
    // While the question is open the site box loses a digit.
    dialogs.answer_next([&](const harness::Box&) {
        f->Text3->setText(QStringLiteral("45"));
        return Answer::Yes;
    });
    click(f->Command1.at(0));
    advance(1000);
    // The site box holds two digits when Yes is answered, so the forced write is refused with the
    // site-number box and only the first write's frame is sent.
    EXPECT_EQ(written(), std::vector<QString>{frame("F4013456")});
    EXPECT_EQ(dialogs.boxes().back().text, QStringLiteral("您输入站点号错误，站点号是 3 位"));
}
