// Every frame Form15 writes, byte for byte at its time: the single frames of
// the address, baud-rate and passive-address buttons, and the heartbeat,
// work-mode and power-saving sequences, whose first frame goes 100 ms after
// the first click and one working interval after any later one; and the
// refusals, which write nothing and leave the buttons as they were.
#include "harness/case_names.h"
#include "harness/entry_ways.h"
#include "settings_fixture.h"
#include "shell/shared.h"

using platform::Answer;

namespace {
// Nine false values: every settings button disabled, as while a sequence is running.
const std::vector<bool> all_locked(9, false);
} // namespace

TEST_F(Tq52eSettingsTest, HeartbeatAndRestartCountOneSecondApartThenTheButtonsComeBack)
{
    open_window();
    const qint64 t0 = now();
    click(f->Command1.at(2));
    // All nine buttons lock at the click and come back as other_params_buttons once the
    // restart-count frame is out.
    EXPECT_EQ(buttons_enabled(), all_locked);
    advance(1100);
    // Heartbeat 300 is sent as 01 2C and restart count 5 as 05, the first frame 100 ms after the
    // click and the second one second later.
    EXPECT_EQ(writes_since(t0),
              (std::vector<std::pair<qint64, QString>>{{100, frame("F601012C")}, {1100, frame("E40105")}}));
    EXPECT_EQ(buttons_enabled(), other_params_buttons);
    // Pressed again, its first frame goes one second after the click.
    line.clear_writes();
    // A second click waits a full working interval, so its frames go at 1000 and 2000 ms.
    const qint64 t1 = now();
    click(f->Command1.at(2));
    advance(2000);
    EXPECT_EQ(writes_since(t1),
              (std::vector<std::pair<qint64, QString>>{{1000, frame("F601012C")}, {2000, frame("E40105")}}));
}

namespace {
// Heartbeat and restart-count texts with the frames expected for them. A null heartbeat frame
// means the box is shown and nothing is written.
struct FieldCase {
    const char* name;
    const char* heartbeat;
    const char* restart;
    const char* want_heartbeat; // nullptr: refused
    const char* want_restart;
};
void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.name; }
class HeartbeatFields : public Tq52eSettingsTest, public ::testing::WithParamInterface<FieldCase> {};
} // namespace

TEST_P(HeartbeatFields, AreWrittenOrRefused)
{
    const FieldCase& c = GetParam();
    open_window();
    f->Text4->setText(QString::fromUtf8(c.heartbeat));
    f->Text10->setText(QString::fromUtf8(c.restart));
    click(f->Command1.at(2));
    advance(1100);
    if (!c.want_heartbeat) {
        EXPECT_TRUE(written().empty());
        ASSERT_EQ(dialogs.boxes().size(), 1u);
        EXPECT_EQ(dialogs.boxes()[0].text, QStringLiteral("模块设置时参数不全"));
        EXPECT_EQ(dialogs.boxes()[0].title, QStringLiteral("系统提示"));
    } else {
        EXPECT_EQ(written(), (std::vector<QString>{frame(c.want_heartbeat), frame(c.want_restart)}));
    }
    // Whether the fields are refused or written, the buttons end as other_params_buttons.
    EXPECT_EQ(buttons_enabled(), other_params_buttons);
}

// The heartbeat goes out as two bytes, high first: 256 is 01 00 and 9999 is 27 0F. The restart
// count is one byte, rounded half to even, so 2.5 becomes 2 and 3.5 becomes 4. 256, negative
// numbers, text, empty boxes and full-width digits are refused.
INSTANTIATE_TEST_SUITE_P(Cases, HeartbeatFields,
                         ::testing::Values(FieldCase{"heartbeat_255", "255", "5", "F60100FF", "E40105"},
                                           FieldCase{"heartbeat_256", "256", "5", "F6010100", "E40105"},
                                           FieldCase{"heartbeat_9999", "9999", "5", "F601270F", "E40105"},
                                           FieldCase{"restart_half_to_even_down", "300", "2.5", "F601012C", "E40102"},
                                           FieldCase{"restart_half_to_even_up", "300", "3.5", "F601012C", "E40104"},
                                           FieldCase{"restart_255", "300", "255", "F601012C", "E401FF"},
                                           FieldCase{"restart_256", "300", "256", nullptr, nullptr},
                                           FieldCase{"restart_negative", "300", "-1", nullptr, nullptr},
                                           FieldCase{"restart_not_a_number", "300", "5x", nullptr, nullptr},
                                           FieldCase{"restart_empty", "300", "", nullptr, nullptr},
                                           FieldCase{"heartbeat_empty", "", "5", nullptr, nullptr},
                                           FieldCase{"heartbeat_double_byte", "３００", "5", nullptr, nullptr}),
                         harness::row_name);

TEST_F(Tq52eSettingsTest, PowerSavingWritesItsThreeFramesOrOneWhenOff)
{
    open_window();
    const qint64 t0 = now();
    click(f->Command4);
    advance(3100);
    // With the defaults, three frames go at 100, 1100 and 2100 ms, and the buttons are back after
    // the last.
    EXPECT_EQ(writes_since(t0),
              (std::vector<std::pair<qint64, QString>>{
                  {100, frame("D30101")}, {1100, frame("DB0100000000")}, {2100, frame("D20100020019")}}));
    EXPECT_EQ(buttons_enabled(), other_params_buttons);

    // With Option4 and Option8 checked, only D3 01 00 goes out, at 1000 ms since this is a later
    // click, and the buttons stay locked for one more second.
    line.clear_writes();
    f->Option4->setChecked(true);
    f->Option8->setChecked(true);
    const qint64 t1 = now();
    click(f->Command4);
    advance(1000);
    EXPECT_EQ(writes_since(t1), (std::vector<std::pair<qint64, QString>>{{1000, frame("D30100")}}));
    EXPECT_EQ(buttons_enabled(), all_locked);
    advance(1000);
    EXPECT_EQ(buttons_enabled(), other_params_buttons);
}

namespace {
// Data and idle times in milliseconds, and the last frame they should give; null means refused.
struct WakeCase {
    const char* name;
    const char* data_ms;
    const char* idle_ms;
    const char* want; // nullptr: refused
};
void PrintTo(const WakeCase& c, std::ostream* os) { *os << c.name; }
class WakeTimes : public Tq52eSettingsTest, public ::testing::WithParamInterface<WakeCase> {};
} // namespace

TEST_P(WakeTimes, AreCountedInUnitsOf0_4sOrRefused)
{
    const WakeCase& c = GetParam();
    open_window();
    // Option8 is checked, so the middle frame carries 01 where the default one had 00.
    f->Option8->setChecked(true);
    f->Text11->setText(QString::fromUtf8(c.data_ms));
    f->Text12->setText(QString::fromUtf8(c.idle_ms));
    click(f->Command4);
    advance(3100);
    if (c.want)
        EXPECT_EQ(written(), (std::vector<QString>{frame("D30101"), frame("DB0101000000"), frame(c.want)}));
    else {
        EXPECT_TRUE(written().empty());
        ASSERT_EQ(dialogs.boxes().size(), 1u);
        EXPECT_EQ(dialogs.boxes()[0].text, QStringLiteral("模块设置时参数不全"));
    }
    EXPECT_EQ(buttons_enabled(), other_params_buttons);
}

// Each time is divided by 400 and rounded half to even into two bytes. With the defaults, 1000/400
// = 2.5 gives 00 02 and 10000/400 = 25 gives 00 19. 26214000/400 = 65535 is FF FF, but
// 26214200/400 = 65535.5 rounds to 65536, which does not fit in two bytes, and is refused.
INSTANTIATE_TEST_SUITE_P(Cases, WakeTimes,
                         ::testing::Values(WakeCase{"defaults", "1000", "10000", "D20100020019"},
                                           // 1400 / 400 = 3.5 goes up to 4; 200.5 ms is 200 ms, half a unit, 0.
                                           WakeCase{"halves_to_even", "1400", "200.5", "D20100040000"},
                                           WakeCase{"largest", "26214000", "0", "D201FFFF0000"},
                                           WakeCase{"too_long", "26214200", "0", nullptr},
                                           WakeCase{"negative", "-400", "0", nullptr},
                                           WakeCase{"not_a_number", "1s", "0", nullptr}),
                         harness::row_name);

TEST_F(Tq52eSettingsTest, SingleFramesOfTheAddressBaudAndPassiveButtons)
{
    // The port is opened at 115200,n,8,1, which Command1[8] sends as F2 01 0B. Project 1 and site
    // 234 make F3 01 12 34.
    open_window(Task::OtherParams, QStringLiteral("115200,n,8,1"));
    module->settings.acknowledge_writes = false;
    f->Text8->setText(QStringLiteral("1"));
    f->Text1->setText(QStringLiteral("234"));
    click(f->Command1.at(6));
    click(f->Command1.at(8));
    // The passive address is written as loaded, before any work mode is
    // chosen.
    for (int v : {7, 45}) {
        // 7 goes out as 30 37 and 45 as 34 35, each address as two bytes after E2 01.
        f->VScroll8->setNumber(v);
        click(f->Command2.at(0));
    }
    EXPECT_EQ(written(),
              (std::vector<QString>{frame("F3011234"), frame("F2010B"), frame("E2013037"), frame("E2013435")}));
    EXPECT_TRUE(dialogs.boxes().empty());
}

TEST_F(Tq52eSettingsTest, IdentityAddressWaitsInForm10)
{
    open_window(Task::AddressSetup);
    // With the module set to answer the identity write with 0xFA, Text2 "0" and Text3 "0A5" are
    // written as F4 01 00 A5, and Form10 is then shown as a modal.
    module->settings.identity_write_result = 0xFA;
    f->Text2->setText(QStringLiteral("0"));
    f->Text3->setText(QStringLiteral("0A5"));
    click(f->Command1.at(0));
    EXPECT_EQ(written(), std::vector<QString>{frame("F40100A5")});
    EXPECT_EQ(dialogs.modals_shown, std::vector<QString>{QStringLiteral("Form10")});
}

namespace {
// One refusal: project and site for Command1[6], or, when passive is set, a passive address for
// Command2[0], with the message expected.
struct RefusalCase {
    const char* name;
    const char* project;
    const char* site;
    const char* passive; // the passive-address box, when the case writes it
    const char* box;
};
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }
class Refusals : public Tq52eSettingsTest, public ::testing::WithParamInterface<RefusalCase> {};
} // namespace

TEST_P(Refusals, WriteNothingAndKeepTheButtons)
{
    const RefusalCase& c = GetParam();
    open_window();
    // Passive mode is picked first, and the buttons' state is recorded so the test can show the
    // refusal leaves it as it was, with nothing written in 2000 ms.
    pick(f->Combo1, QStringLiteral("被动方式"));
    const std::vector<bool> before = buttons_enabled();
    if (c.passive) {
        f->VScroll8->setNumber(QString::fromUtf8(c.passive).toInt());
        click(f->Command2.at(0));
    } else {
        f->Text8->setText(QString::fromUtf8(c.project));
        f->Text1->setText(QString::fromUtf8(c.site));
        click(f->Command1.at(6));
    }
    advance(2000);
    EXPECT_TRUE(written().empty());
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.boxes()[0].text, QString::fromUtf8(c.box));
    EXPECT_EQ(dialogs.boxes()[0].title, QStringLiteral("系统提示"));
    EXPECT_EQ(buttons_enabled(), before);
}

// A missing project and a two-digit site get their own messages. A full-width digit in the site,
// and passive addresses 100 and 255, get the general one.
INSTANTIATE_TEST_SUITE_P(
    Cases, Refusals,
    ::testing::Values(RefusalCase{"no_project", "", "234", nullptr, "您还没有输入工程号"},
                      RefusalCase{"two_digit_site", "1", "23", nullptr, "您输入站点号错误，站点号是 3 位"},
                      RefusalCase{"double_byte_site", "1", "2３4", nullptr, "模块设置时参数不全"},
                      RefusalCase{"passive_address_100", nullptr, nullptr, "100", "模块设置时参数不全"},
                      RefusalCase{"passive_address_255", nullptr, nullptr, "255", "模块设置时参数不全"}),
    harness::row_name);

namespace {
// Whatever the user tries to put into the boxes beside the spins (keys,
// paste, a drop, an input method's text), the spins' numbers are shown and
// written: the passive address, and the address rules of the work mode.
TEST_F(Tq52eSettingsTest, SpinsBoxesShowAndWriteTheSpinsWhateverIsTriedOnThem)
{
    open_window();
    module->settings.acknowledge_writes = false;
    pick(f->Combo1, QStringLiteral("被动方式"));
    f->VScroll8->setNumber(5);
    // try_every_entry puts 4 into Text9 in every way it can; the box still shows the spin's 5, and
    // Command2[0] writes E2 01 30 35.
    harness::try_every_entry(f->Text9, QStringLiteral("4"));
    EXPECT_EQ(f->Text9->text(), QStringLiteral("5"));
    click(f->Command2.at(0));
    EXPECT_EQ(written(), std::vector<QString>{frame("E2013035")});

    for (const auto& [list, item] :
         {std::pair{f->Combo1, "主动方式"}, {f->Combo2, "透明传输"}, {f->Combo3, "方式2"}, {f->Combo4, "ASCII"}})
        pick(list, QString::fromUtf8(item));
    // Each spin is set to a number and its box is tried with a different text. The fourth frame
    // carries the spins' 1, 2 and 10 (0A), not 3, 4 or 99, and ends in 00 for ASCII.
    const std::tuple<widgets::Spin*, QLineEdit*, int, const char*> rules[] = {
        {f->VScroll3, f->Text5, 1, "3"}, {f->VScroll4, f->Text6, 2, "4"}, {f->VScroll5, f->Text7, 10, "99"}};
    for (const auto& [spin, box, number, tried] : rules) {
        spin->setNumber(number);
        harness::try_every_entry(box, QString::fromUtf8(tried));
    }
    line.clear_writes();
    click(f->Command1.at(10));
    // Four frames, the first at 100 ms and the rest one second apart, end at 3100 ms.
    advance(100 + 3000);
    EXPECT_EQ(written(),
              (std::vector<QString>{frame("F80101"), frame("F90100"), frame("FB0100"), frame("E10101020A00")}));
    for (const auto& [spin, box, number, tried] : rules)
        EXPECT_EQ(box->text(), QString::number(number)) << tried;
    EXPECT_TRUE(dialogs.boxes().empty());
}

// Choices for the four lists, where null leaves a list unpicked, and the frames expected; an empty
// list means the case is refused.
struct WorkModeCase {
    const char* name;
    const char* mode;
    const char* format;
    const char* sub_mode;
    const char* type;
    std::vector<const char*> want; // empty: refused
};
void PrintTo(const WorkModeCase& c, std::ostream* os) { *os << c.name; }
class WorkModes : public Tq52eSettingsTest, public ::testing::WithParamInterface<WorkModeCase> {};
} // namespace

TEST_P(WorkModes, AreWrittenOneSecondApartOrRefused)
{
    const WorkModeCase& c = GetParam();
    open_window();
    for (const auto& [list, item] :
         {std::pair{f->Combo1, c.mode}, {f->Combo2, c.format}, {f->Combo3, c.sub_mode}, {f->Combo4, c.type}})
        if (item)
            pick(list, QString::fromUtf8(item));
    // When a type is picked, the spins are set to 3, 2 and 10, which appear as 03 02 0A in the E1
    // frame.
    if (c.type) {
        f->VScroll3->setNumber(3);
        f->VScroll4->setNumber(2);
        f->VScroll5->setNumber(10);
    }
    const std::vector<bool> before = buttons_enabled();
    const qint64 t0 = now();
    click(f->Command1.at(10));
    // A refusal shows one box at once, keeps the buttons as they were and writes nothing even
    // within 5000 ms.
    if (c.want.empty()) {
        ASSERT_EQ(dialogs.boxes().size(), 1u);
        EXPECT_EQ(dialogs.boxes()[0].text, QStringLiteral("模块设置时参数不全"));
        EXPECT_EQ(buttons_enabled(), before);
        advance(5000);
        EXPECT_TRUE(written().empty());
        return;
    }
    EXPECT_EQ(buttons_enabled(), all_locked);
    std::vector<std::pair<qint64, QString>> want;
    // Frame i is expected at 100 + 1000·i ms, so the fourth of four goes at 3100.
    for (size_t i = 0; i < c.want.size(); ++i)
        want.push_back({100 + 1000 * qint64(i), frame(c.want[i])});
    advance(100 + 1000 * qint64(c.want.size() - 1));
    EXPECT_EQ(writes_since(t0), want);
    EXPECT_EQ(buttons_enabled(), all_locked);
    // The buttons come back one second after the last frame.
    advance(1000);
    EXPECT_EQ(buttons_enabled(), before);
    EXPECT_EQ(writes_since(t0), want);
}

// The E1 frame ends in 02 for BCD and 03 for P83. Leaving out the format, the transparent
// sub-mode, or the type after sub-mode 2 is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, WorkModes,
    ::testing::Values(
        WorkModeCase{"active_format", "主动方式", "格式传输", nullptr, nullptr, {"F80101", "F90101"}},
        WorkModeCase{"passive_transparent", "被动方式", "透明传输", "方式1", nullptr, {"F80100", "F90100", "FB0101"}},
        WorkModeCase{"active_sub_mode_2_bcd",
                     "主动方式",
                     "透明传输",
                     "方式2",
                     "BCD码",
                     {"F80101", "F90100", "FB0100", "E10103020A02"}},
        WorkModeCase{"p83", "主动方式", "透明传输", "方式2", "P83模式", {"F80101", "F90100", "FB0100", "E10103020A03"}},
        WorkModeCase{"no_format", "被动方式", nullptr, nullptr, nullptr, {}},
        WorkModeCase{"transparent_without_sub_mode", "主动方式", "透明传输", nullptr, nullptr, {}},
        WorkModeCase{"sub_mode_2_without_type", "主动方式", "透明传输", "方式2", nullptr, {}}),
    harness::row_name);
