// The read-back through the simulated module: the requests at their times,
// following the module's answers, label by label for an active module with
// power saving and a passive one without, and a query the module leaves
// unanswered.
#include "settings_fixture.h"
#include "shell/shared.h"

using shell::shared;

TEST_F(Tq52eSettingsTest, ActiveModuleWithPowerSaving)
{
    open_window();
    const qint64 t0 = now();
    // Command1(4) starts the read-back; the placeholders appear and all nine buttons lock at once.
    click(f->Command1.at(4));
    EXPECT_EQ(value(3), QStringLiteral("***"));
    EXPECT_EQ(f->Label8->text(), QStringLiteral("**"));
    EXPECT_EQ(buttons_enabled(), std::vector<bool>(9, false));
    // 100 + 400 * 9 = 3700 ms covers all nine requests.
    advance(100 + 400 * 9);
    const char* requests[] = {"F404", "EC03", "F603", "E403", "D303", "D203", "DB03", "F803", "F903"};
    std::vector<std::pair<qint64, QString>> want;
    // Request i goes out 100 + 400 * i ms after the click: the first at 100 ms, the ninth at 3300
    // ms.
    for (int i = 0; i < 9; ++i)
        want.push_back({100 + 400 * i, frame(requests[i])});
    EXPECT_EQ(writes_since(t0), want);
    // Labels left at placeholders were not asked for in this active, format-transfer path.
    const std::pair<int, const char*> labels[] = {
        {0, "00:01:"},   {27, "02:03:"}, {9, "TQ-V2.10-E1"}, {3, "300秒"},    {4, "主动方式"},
        {5, "格式传输"}, {30, "**:**:"}, {1, "**:**:"},      {6, "********"},
    };
    for (const auto& [index, text] : labels)
        EXPECT_EQ(value(index), QString::fromUtf8(text)) << index;
    EXPECT_EQ(f->Label5->text(), QStringLiteral("5"));
    EXPECT_EQ(f->Label7->text(), QStringLiteral("有省电"));
    EXPECT_EQ(f->Label8->text(), QStringLiteral(".8s   10s"));
    EXPECT_EQ(f->Label10->text(), QStringLiteral("模式1"));
    // At the end the buttons return to the other-parameters pattern and param_step reads 100.
    EXPECT_EQ(buttons_enabled(), other_params_buttons);
    EXPECT_EQ(shared.param_step, 100);
    EXPECT_TRUE(dialogs.boxes().empty());
}

TEST_F(Tq52eSettingsTest, PassiveTransparentModuleWithoutPowerSaving)
{
    open_window();
    // A passive, transparent module without power saving changes the path to eleven requests,
    // dropping D203 and DB03 and adding E203, F303, FB03 and E103.
    module->work_mode = 0;
    module->transmission = 0;
    module->settings.power_saving = 0;
    module->settings.method = 0;
    module->settings.passive_address = "07";
    module->settings.target = QByteArray::fromHex("1234");
    module->settings.address_rules = QByteArray::fromHex("03020A01");
    click(f->Command1.at(4));
    advance(100 + 400 * 11);
    const char* requests[] = {"F404", "EC03", "F603", "E403", "D303", "F803", "E203", "F903", "F303", "FB03", "E103"};
    std::vector<QString> want;
    for (const char* r : requests)
        want.push_back(frame(r));
    EXPECT_EQ(written(), want);
    // The passive address "07" shows as the hex of its two characters, 30:37:, and the rules 03 02
    // 0A 01 as 3, 2, 10 and 16进制.
    const std::pair<int, const char*> labels[] = {
        {4, "被动方式"}, {30, "30:37:"}, {5, "透明传输"}, {1, "12:34:"},  {6, "方式2"},
        {7, "3"},        {8, "2"},       {33, "10"},      {34, "16进制"},
    };
    for (const auto& [index, text] : labels)
        EXPECT_EQ(value(index), QString::fromUtf8(text)) << index;
    EXPECT_EQ(f->Label7->text(), QStringLiteral("无省电"));
    EXPECT_EQ(f->Label8->text(), QStringLiteral("**"));
    EXPECT_EQ(buttons_enabled(), other_params_buttons);
}

TEST_F(Tq52eSettingsTest, AnUnansweredQueryEndsTheReadBackAtTheNextTick)
{
    open_window();
    // The module leaves the E4 query unanswered.
    module->settings.silent_code = 0xE4;
    const qint64 t0 = now();
    click(f->Command1.at(4));
    advance(100 + 400 * 3);
    // The fourth request, E403 at 100 + 400 * 3 = 1300 ms, is the last one sent.
    EXPECT_EQ(writes_since(t0).back(), (std::pair<qint64, QString>{1300, frame("E403")}));
    EXPECT_EQ(buttons_enabled(), std::vector<bool>(9, false));
    // One more 400 ms tick ends the read-back: the buttons unlock with no further write, and the
    // labels that E4 and D3 would fill stay at "**".
    advance(400);
    EXPECT_EQ(buttons_enabled(), other_params_buttons);
    EXPECT_EQ(written().size(), 4u);
    EXPECT_EQ(value(3), QStringLiteral("300秒"));
    EXPECT_EQ(f->Label5->text(), QStringLiteral("**"));
    EXPECT_EQ(f->Label7->text(), QStringLiteral("**"));
    // The next read-back starts one working interval after the click.
    line.clear_writes();
    const qint64 t1 = now();
    module->settings.silent_code = 0;
    click(f->Command1.at(4));
    advance(400);
    // The next read-back's first request goes out 400 ms after the click, not 100 ms.
    EXPECT_EQ(writes_since(t1), (std::vector<std::pair<qint64, QString>>{{400, frame("F404")}}));
}
