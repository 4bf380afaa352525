// The work-mode and power-saving sequences of Form17: one frame a tick, the
// first 100 ms after the first start in the window and one working interval
// after later starts, the buttons locked meanwhile and given back as they were.
#include "param_window_fixture.h"
#include "harness/case_names.h"

using platform::Answer;

namespace {

// One row of the work-mode table: the entries picked in Combo1, Combo2 and Combo4 by their visible
// text, the three scroll-bar numbers, and the frames Command5 is expected to send, in order. A
// start of 0 skips all three scroll bars, so length and max only count when start is set.
struct WorkModeCase {
    const char* name;
    const char* form;         // Combo1
    const char* transmission; // Combo2
    const char* type;         // Combo4, "" leaves it
    int start, length, max;   // numbers the scroll bars show, 0 leaves them
    std::vector<const char*> frames;
};
// Gives each row its name in test output instead of a dump of the struct's bytes.
void PrintTo(const WorkModeCase& c, std::ostream* os) { *os << c.name; }

} // namespace

class WorkModeSequence : public Tq31eWindowTest, public ::testing::WithParamInterface<WorkModeCase> {};

// Each row picks its entries, presses Command5 through expect_sequence and checks the frames sent,
// then that Timer1 has stopped and that no dialog box came up on the way.
TEST_P(WorkModeSequence, FramesOneSecondApart)
{
    const WorkModeCase& c = GetParam();
    open_window();
    pick(f->Combo1, QString::fromUtf8(c.form));
    pick(f->Combo2, QString::fromUtf8(c.transmission));
    // Only a non-empty type string picks a Combo4 entry; otherwise Combo4 stays as the window
    // opened it.
    if (*c.type)
        pick(f->Combo4, QString::fromUtf8(c.type));
    if (c.start) {
        f->VS1->setNumber(c.start);
        f->VS2->setNumber(c.length);
        f->VS3->setNumber(c.max);
        // Text5 must already show VS1's number before the sequence starts, since the window reads
        // the start value from there.
        EXPECT_EQ(f->Text5->text(), QString::number(c.start));
    }
    expect_sequence(f->Command5, c.frames);
    EXPECT_FALSE(f->Timer1->Enabled());
    EXPECT_TRUE(dialogs.boxes().empty());
}

// In ActiveMethod2Bcd the scroll bars give 3, 2 and 10, so the E1 frame carries 03 02 0A, then 02
// for BCD码; P83模式 ends with 03. Method2AtLoadValues touches neither the scroll bars nor Combo4 and
// gets 01 01 01 00. Method2P83Largest sets 255 on each bar, which becomes FF FF FF.
INSTANTIATE_TEST_SUITE_P(
    Choices, WorkModeSequence,
    ::testing::Values(
        // The transmission goes as this window writes it: 00, 01, 02.
        WorkModeCase{"ActiveFormat", "主动形式", "格式传输", "", 0, 0, 0, {"SYNC F8 01 01", "SYNC F9 01 00"}},
        WorkModeCase{"PassiveMethod1", "被动形式", "透明1", "", 0, 0, 0, {"SYNC F8 01 00", "SYNC F9 01 01"}},
        WorkModeCase{"ActiveMethod2Bcd",
                     "主动形式",
                     "透明2",
                     "BCD码",
                     3,
                     2,
                     10,
                     {"SYNC F8 01 01", "SYNC F9 01 02", "SYNC E1 01 03 02 0A 02"}},
        WorkModeCase{"Method2AtLoadValues",
                     "主动形式",
                     "透明2",
                     "",
                     0,
                     0,
                     0,
                     {"SYNC F8 01 01", "SYNC F9 01 02", "SYNC E1 01 01 01 01 00"}},
        WorkModeCase{"Method2P83Largest",
                     "主动形式",
                     "透明2",
                     "P83模式",
                     255,
                     255,
                     255,
                     {"SYNC F8 01 01", "SYNC F9 01 02", "SYNC E1 01 FF FF FF 03"}}),
    harness::row_name);

// The first run sends its first frame at 100 ms. After it has ended, a second press puts F8 at
// 1000 ms and F9 at 2000 ms after the click.
TEST_F(Tq31eWindowTest, LaterRunsStartOneWorkingIntervalAfterTheClick)
{
    open_window();
    pick(f->Combo1, QStringLiteral("被动形式"));
    pick(f->Combo2, QStringLiteral("格式传输"));
    click(f->Command5);
    advance(5000);
    // Clearing the writes leaves only the second run in written_since.
    line.clear_writes();
    const qint64 t0 = now();
    click(f->Command5);
    advance(3000);
    const std::vector<std::pair<qint64, std::string>> want = {{1000, "SYNC F8 01 00"}, {2000, "SYNC F9 01 00"}};
    EXPECT_EQ(written_since(t0), want);
    EXPECT_EQ(buttons_enabled(), all(true));
    // The power-saving sequence keeps its own timer: its first run is 100 ms.
    line.clear_writes();
    const qint64 t1 = now();
    // With Option6 checked the power-saving sequence sends only D3 01 00. It still comes 100 ms
    // after the click, although the work-mode sequence has run twice.
    f->Option6->setChecked(true);
    click(f->Command14);
    advance(1100);
    EXPECT_EQ(written_since(t1), (std::vector<std::pair<qint64, std::string>>{{100, "SYNC D3 01 00"}}));
}

// When no work form is chosen, the first tick asks the question and ends the sequence. Each press
// asks at most once, and nothing is written before the question.
TEST_F(Tq31eWindowTest, WorkFormNotChosenAsksOncePerPress)
{
    open_window();
    const QString question = QStringLiteral("你必须选择需要的工作方式");
    const qint64 t0 = now();
    // The question stays open for 2.5 s: the sequence has ended beneath it,
    // and the buttons are back.
    dialogs.answer_next([this](const harness::Box&) {
        EXPECT_FALSE(f->Timer1->Enabled());
        EXPECT_EQ(buttons_enabled(), all(true));
        advance(2500);
        return Answer::Ok;
    });
    click(f->Command5);
    advance(100);
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.boxes()[0].text, question);
    EXPECT_EQ(dialogs.boxes()[0].title, QStringLiteral("提示信息"));
    EXPECT_EQ(dialogs.boxes()[0].icon, platform::Icon::None);
    // The box comes at the first tick, 100 ms after the press.
    EXPECT_EQ(dialogs.boxes()[0].time, t0 + 100);
    // Closing the box leaves the focus on Combo1, the choice that was missing.
    EXPECT_EQ(f->focusWidget(), f->Combo1);
    // Well past the box: no other question, nothing sent.
    advance(10000);
    EXPECT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_TRUE(written().empty());
    EXPECT_EQ(buttons_enabled(), all(true));

    // A work form but no transmission: F8 goes, then the question once.
    pick(f->Combo1, QStringLiteral("主动形式"));
    click(f->Command5);
    advance(10000);
    ASSERT_EQ(dialogs.boxes().size(), 2u);
    EXPECT_EQ(dialogs.boxes()[1].text, question);
    EXPECT_EQ(written(), std::vector<std::string>{"SYNC F8 01 01"});
    EXPECT_EQ(buttons_enabled(), all(true));

    // Both chosen: the next press writes both and asks nothing.
    pick(f->Combo2, QStringLiteral("透明1"));
    line.clear_writes();
    click(f->Command5);
    advance(3000);
    EXPECT_EQ(written(), (std::vector<std::string>{"SYNC F8 01 01", "SYNC F9 01 01"}));
    EXPECT_EQ(dialogs.boxes().size(), 2u);
    EXPECT_EQ(buttons_enabled(), all(true));
}

// Text typed into the combos is not a list entry. The typed work form sends no F8 and asks
// nothing, while the typed transmission keeps the sequence waiting with the buttons locked. Once
// Combo2's text matches 格式传输, F9 01 00 goes out within 2 s.
TEST_F(Tq31eWindowTest, TypedTextSkipsTheWorkFormAndHoldsAtTheTransmission)
{
    open_window();
    f->Combo1->setEditText(QStringLiteral("主动"));
    f->Combo2->setEditText(QStringLiteral("透明"));
    click(f->Command5);
    advance(5100);
    // Nothing goes out and the buttons stay locked until a real entry shows.
    EXPECT_TRUE(written().empty());
    EXPECT_EQ(buttons_enabled(), all(false));
    EXPECT_TRUE(dialogs.boxes().empty());
    f->Combo2->setEditText(QStringLiteral("格式传输"));
    advance(2000);
    EXPECT_EQ(written(), std::vector<std::string>{"SYNC F9 01 00"});
    EXPECT_EQ(buttons_enabled(), all(true));
}

// The lock saves each button's own enabled state. Entries 2 and 11 of buttons_enabled(), for
// Command3 and Command12, stay off afterwards, while the rest come back on.
TEST_F(Tq31eWindowTest, ButtonLockGivesBackEachButtonsOwnState)
{
    open_window();
    f->Command3->setEnabled(false);
    f->Command12->setEnabled(false);
    f->Option6->setChecked(true);
    click(f->Command14);
    // All buttons are locked at once on the click, before the first frame at 100 ms.
    EXPECT_EQ(buttons_enabled(), all(false));
    advance(1100);
    std::vector<bool> want = all(true);
    want[2] = false;
    want[11] = false;
    EXPECT_EQ(buttons_enabled(), want);
}

namespace {
// saving picks Option5 over Option6, and mode1 picks Option7 over Option8. The wake delays are
// typed into Text11 and Text13 as text, so bad or overflowing numbers can be tried.
struct PowerCase {
    const char* name;
    bool saving;
    bool mode1;
    const char* data_ms;
    const char* idle_ms;
    std::vector<const char*> frames;
};
void PrintTo(const PowerCase& c, std::ostream* os) { *os << c.name; }
} // namespace

class PowerSavingSequence : public Tq31eWindowTest, public ::testing::WithParamInterface<PowerCase> {};

TEST_P(PowerSavingSequence, FramesOneSecondApart)
{
    const PowerCase& c = GetParam();
    open_window();
    (c.saving ? f->Option5 : f->Option6)->setChecked(true);
    (c.mode1 ? f->Option7 : f->Option8)->setChecked(true);
    f->Text11->setText(QString::fromUtf8(c.data_ms));
    f->Text13->setText(QString::fromUtf8(c.idle_ms));
    expect_sequence(f->Command14, c.frames);
    // Timer3 runs this sequence, apart from the work mode's Timer1, and must be stopped at its
    // end.
    EXPECT_FALSE(f->Timer3->Enabled());
}

// Mode2 gives 1400 / 400 = 3.5 rounded to the even 4, and 600 / 400 = 1.5 to 2, with DB's first
// data byte 01 against 00 for mode 1. In RoundedTwice, 26214000 / 400 = 65535 fills two bytes as
// FF FF.
INSTANTIATE_TEST_SUITE_P(
    Choices, PowerSavingSequence,
    ::testing::Values(
        // 1000 / 400 = 2.5 goes to the even 2; 10000 / 400 = 25.
        PowerCase{"SavingAtLoad",
                  true,
                  true,
                  "1000",
                  "10000",
                  {"SYNC D3 01 01", "SYNC DB 01 00 00 00 00", "SYNC D2 01 00 02 00 19"}},
        PowerCase{
            "Mode2", true, false, "1400", "600", {"SYNC D3 01 01", "SYNC DB 01 01 00 00 00", "SYNC D2 01 00 04 00 02"}},
        // The milliseconds are rounded first: 199.5 goes to 200, then 0.5 to 0.
        PowerCase{"RoundedTwice",
                  true,
                  true,
                  "199.5",
                  "26214000",
                  {"SYNC D3 01 01", "SYNC DB 01 00 00 00 00", "SYNC D2 01 00 00 FF FF"}},
        PowerCase{"NoSaving", false, true, "1000", "10000", {"SYNC D3 01 00"}},
        // Without power saving the delays are not written, so not checked.
        PowerCase{"NoSavingIgnoresDelays", false, true, "-5", "x", {"SYNC D3 01 00"}}),
    harness::row_name);

// These cover a negative delay, 26214200 / 400 = 65535.5 (which no longer fits in two bytes), and
// a number too large for a double. Each must stop before D3 with one 系统提示 box and the buttons
// given back.
TEST_F(Tq31eWindowTest, WakeDelaysOutOfRangeAreRefusedBeforeAnythingGoesOut)
{
    open_window();
    const char* bad[][2] = {{"-400", "1000"}, {"1000", "26214200"}, {"1e400", "1000"}};
    for (const auto& b : bad) {
        // Boxes are cleared in each round so that every pair is counted on its own.
        dialogs.clear_boxes();
        f->Text11->setText(QLatin1String(b[0]));
        f->Text13->setText(QLatin1String(b[1]));
        click(f->Command14);
        advance(4000);
        EXPECT_TRUE(written().empty()) << b[0] << " " << b[1];
        ASSERT_EQ(dialogs.boxes().size(), 1u);
        EXPECT_EQ(dialogs.boxes()[0].title, QStringLiteral("系统提示"));
        EXPECT_EQ(buttons_enabled(), all(true));
    }
}

// By 1100 ms D3 and DB have gone. The idle delay turned bad before D2's tick ends the sequence
// with one box and no D2 frame.
TEST_F(Tq31eWindowTest, WakeDelayChangedMidSequenceToABadValueEndsItWithoutTheFrame)
{
    open_window();
    click(f->Command14);
    advance(1100);
    f->Text13->setText(QStringLiteral("-1"));
    advance(2000);
    EXPECT_EQ(written(), (std::vector<std::string>{"SYNC D3 01 01", "SYNC DB 01 00 00 00 00"}));
    EXPECT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(buttons_enabled(), all(true));
}
