// The work-mode write: one frame per 100 ms tick for each combination of the
// lists, and the refusals when a needed choice is missing.
#include "settings_window_fixture.h"
#include "work_mode_keys.h"
#include "harness/case_names.h"
#include <QApplication>

namespace {

// One row of the work-mode write: the items to choose in the lists, the three scroll numbers and
// the hex frames expected in write order. The ascii row's 3, 2 and 10 reappear as 03 02 0A after
// D7 E1 01 in its last frame.
struct WriteCase {
    const char* name;
    std::vector<const char*> picks; // Combo1..Combo4 in order; "" skips a list
    int start, length, max;
    std::vector<const char*> frames;
};
// Lets gtest print a row by its name rather than by its fields.
void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

} // namespace

class WorkModeWrite : public Tq52SettingsWindowTest, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(WorkModeWrite, FramesForTheChoices)
{
    const WriteCase& c = GetParam();
    open_tq52_settings_window();
    QComboBox* lists[] = {f->Combo1, f->Combo2, f->Combo3, f->Combo4};
    // Only as many lists as the row names are set, from Combo1 on. The passive row leaves Combo2
    // to Combo4 as they were.
    for (size_t i = 0; i < c.picks.size(); ++i)
        pick(lists[i], QString::fromUtf8(c.picks[i]));
    // The scroll numbers are set only when start is non-zero. All three method-2 rows give one,
    // and their last frames end in 00, 01 or 02 for ASCII, binary and BCD.
    if (c.start) {
        f->VScroll3->setNumber(c.start);
        f->VScroll4->setNumber(c.length);
        f->VScroll5->setNumber(c.max);
    }
    // Taken before the click so that each write's time can be checked as a count of ticks from the
    // press.
    const qint64 t0 = now();
    click(f->Command1[10]);
    // The button greys at once and stays grey while the frames go out one tick apart.
    EXPECT_FALSE(f->Command1[10]->isEnabled());
    // Four frames at 100 ms need 400 ms, so 1000 ms leaves the write finished before the checks.
    advance(1000);
    std::vector<QString> want;
    for (const char* fr : c.frames)
        want.push_back(QLatin1String(fr));
    EXPECT_EQ(written(), want);
    // The i-th write lands one tick after the previous one, starting one tick after the click. The
    // ascii row's fourth frame is due at t0 + 400.
    for (size_t i = 0; i < line.writes().size(); ++i)
        EXPECT_EQ(line.writes()[i].time, t0 + 100 * qint64(i + 1));
    EXPECT_TRUE(f->Command1[10]->isEnabled());
    // Timer4 is off again, so no further frame is pending after the last one.
    EXPECT_FALSE(f->Timer4->Enabled());
    EXPECT_TRUE(dialogs.boxes().empty());
    // The module took each setting (its answers did not steer the write).
    EXPECT_EQ(module->work_mode, c.picks[0] == std::string("主动方式") ? 0x80 : 0x00);
}

INSTANTIATE_TEST_SUITE_P(
    Combinations, WorkModeWrite,
    ::testing::Values(WriteCase{"passive", {"被动方式"}, 0, 0, 0, {"D7F80100"}},
                      WriteCase{"format", {"主动方式", "格式传输"}, 0, 0, 0, {"D7F80180", "D7F90180"}},
                      WriteCase{
                          "method1", {"主动方式", "透明传输", "方式1"}, 0, 0, 0, {"D7F80180", "D7F90100", "D7FB0180"}},
                      WriteCase{"ascii",
                                {"主动方式", "透明传输", "方式2", "16进制ASCII"},
                                3,
                                2,
                                10,
                                {"D7F80180", "D7F90100", "D7FB0100", "D7E10103020A00"}},
                      WriteCase{"binary",
                                {"主动方式", "透明传输", "方式2", "二进制"},
                                255,
                                2,
                                1,
                                {"D7F80180", "D7F90100", "D7FB0100", "D7E101FF020101"}},
                      WriteCase{"bcd",
                                {"主动方式", "透明传输", "方式2", "BCD码"},
                                1,
                                1,
                                1,
                                {"D7F80180", "D7F90100", "D7FB0100", "D7E10101010102"}}),
    harness::row_name);

// Each case stops one list short of a full combination, so the window must refuse with a box and
// write nothing.
TEST_F(Tq52SettingsWindowTest, WorkModeWriteRefusedWhenAChoiceIsMissing)
{
    struct Refusal {
        const char* name;
        std::vector<const char*> picks;
    };
    const Refusal cases[] = {
        {"nothing chosen", {}},
        {"format missing", {"主动方式"}},
        {"method missing", {"主动方式", "透明传输"}},
        {"type missing", {"主动方式", "透明传输", "方式2"}},
    };
    // One window serves all four cases. The loop puts the lists back between cases.
    open_tq52_settings_window();
    QComboBox* lists[] = {f->Combo1, f->Combo2, f->Combo3, f->Combo4};
    for (const Refusal& r : cases) {
        // Keeps only this case's box, so that exactly one is expected per case.
        dialogs.clear_boxes();
        // Start from nothing chosen: passive mode resets every later list.
        f->Combo1->setCurrentIndex(-1);
        for (size_t i = 0; i < r.picks.size(); ++i)
            pick(lists[i], QString::fromUtf8(r.picks[i]));
        click(f->Command1[10]);
        advance(500);
        EXPECT_TRUE(written().empty()) << r.name;
        // ASSERT, since reading boxes()[0] below needs the box to exist.
        ASSERT_EQ(dialogs.boxes().size(), 1u) << r.name;
        EXPECT_EQ(dialogs.boxes()[0].text, QStringLiteral("模块设置时参数不全"));
        EXPECT_EQ(dialogs.boxes()[0].title, QStringLiteral("系统提示"));
        EXPECT_TRUE(f->Command1[10]->isEnabled()) << r.name;
        // The empty case chose nothing, so it has nothing to reset.
        if (!r.picks.empty())
            pick(f->Combo1, QStringLiteral("被动方式"));
    }
}

// The lists take no typed key, but open with Alt+Down or F4 and take an item
// with the arrows and Enter: the write can be made without a mouse.
TEST_F(Tq52SettingsWindowTest, WorkModeWriteByKeyboardAlone)
{
    open_tq52_settings_window();
    // Form1 sits in the main window, which is made active so that Tab and the other keys move
    // through its widgets.
    main()->activateWindow();
    QApplication::setActiveWindow(main());
    work_mode_keys::write_active_format(f);
    advance(1000);
    // Same two frames as the "format" row reached by mouse, with no refusal box.
    EXPECT_EQ(written(), (std::vector<QString>{"D7F80180", "D7F90180"}));
    EXPECT_TRUE(dialogs.boxes().empty());
}
