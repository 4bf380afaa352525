// The write sequences keep their own step: the module's answers to each frame,
// which the handler turns into read-back steps, neither redirect nor stall
// nor end them; a list set back to "无" meanwhile ends the work-mode write.
// The baud-rate write is followed by the port.
#include "settings_fixture.h"
#include "shell/shared.h"

TEST_F(Tq52eSettingsTest, AnswersDuringEachWriteSequenceChangeNothingOfIt)
{
    open_window();
    ASSERT_TRUE(module->settings.acknowledge_writes);
    struct Case {
        const char* name;
        std::function<void()> set_up;
        QPushButton* button;
        std::vector<const char*> frames;
    };
    const Case cases[] = {
        {"heartbeat", [] {}, f->Command1.at(2), {"F601012C", "E40105"}},
        {"power saving", [] {}, f->Command4, {"D30101", "DB0100000000", "D20100020019"}},
        {"work mode",
         [this] {
             pick(f->Combo1, QStringLiteral("主动方式"));
             pick(f->Combo2, QStringLiteral("透明传输"));
             pick(f->Combo3, QStringLiteral("方式2"));
             pick(f->Combo4, QStringLiteral("ASCII"));
         },
         f->Command1.at(10),
         {"F80101", "F90100", "FB0100", "E10101010100"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.set_up();
        line.clear_writes();
        const size_t answers = module->heard_frames().size();
        // 主动方式 has locked the passive-address button meanwhile.
        const std::vector<bool> before = buttons_enabled();
        click(c.button);
        advance(100 + 1000 * qint64(c.frames.size()));
        std::vector<QString> want;
        for (const char* fr : c.frames)
            want.push_back(frame(fr));
        EXPECT_EQ(written(), want);
        EXPECT_EQ(module->heard_frames().size() - answers, c.frames.size());
        EXPECT_EQ(buttons_enabled(), before);
        advance(3000);
        EXPECT_EQ(written(), want);
    }
    EXPECT_EQ(module->work_mode, 1);
    EXPECT_EQ(module->transmission, 0);
    EXPECT_EQ(module->settings.address_rules, QByteArray::fromHex("01010100"));
}

TEST_F(Tq52eSettingsTest, AListSetBackToNoneEndsTheWorkModeWrite)
{
    open_window();
    pick(f->Combo1, QStringLiteral("主动方式"));
    pick(f->Combo2, QStringLiteral("透明传输"));
    pick(f->Combo3, QStringLiteral("方式1"));
    const std::vector<bool> before = buttons_enabled();
    click(f->Command1.at(10));
    advance(1100);
    // Choosing the work mode again empties the sub-mode list.
    pick(f->Combo1, QStringLiteral("主动方式"));
    advance(1000);
    EXPECT_EQ(written(), (std::vector<QString>{frame("F80101"), frame("F90100")}));
    EXPECT_EQ(buttons_enabled(), before);
    advance(3000);
    EXPECT_EQ(written().size(), 2u);
}

TEST_F(Tq52eSettingsTest, TheBaudWriteIsFollowedByThePort)
{
    open_window();
    f->Combo7->setCurrentIndex(f->Combo7->findText(QStringLiteral("19200bps")));
    click(f->Command1.at(8));
    advance(100);
    EXPECT_EQ(written(), std::vector<QString>{frame("F20108")});
    EXPECT_EQ(main()->MSComm1.Settings(), QStringLiteral("19200,n,8,1"));
    EXPECT_EQ(module->baud, 19200);
    EXPECT_EQ(panel(1), QStringLiteral("串口：COM1--19200,n,8,1"));
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.boxes()[0].text, QStringLiteral("模块波特率  19200bps  设置完成"));
    // The two ends still understand each other.
    click(f->Command1.at(4));
    advance(600);
    EXPECT_EQ(value(9), QStringLiteral("TQ-V2.10-E1"));
}
