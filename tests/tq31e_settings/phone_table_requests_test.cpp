// The address-to-phone table's requests as the window sends them: the
// CRC-checked write record, the single read and the range read with its
// timing, progress and button lock, and the refusals that send nothing.
#include "param_window_fixture.h"
#include "harness/case_names.h"
#include "tq31e/phone_table.h"

namespace {

// One row of the write table: the address and number typed into Text8 and Text9, then either the
// single frame expected on the line or the title of the single refusal box.
struct EntryCase {
    const char* name;
    const char* address;
    const char* number;
    const char* frame;     // nullptr: refused
    const char* box_title; // of the refusal
};
// gtest finds this PrintTo through argument lookup and prints only the row's name wherever a
// parameter value is shown.
void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.name; }

} // namespace

class EntryWrite : public Tq31eWindowTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(EntryWrite, RecordOrRefusal)
{
    const EntryCase& c = GetParam();
    open_window();
    // With the simulated module silent, no answer box follows a write, so any box counted here
    // comes from the window's own checks.
    module->answering = false;
    f->Text8->setText(QString::fromUtf8(c.address));
    f->Text9->setText(QString::fromUtf8(c.number));
    click(f->Command11);
    if (c.frame) {
        // An accepted entry goes out as exactly one frame, compared as text, with no box at all.
        EXPECT_EQ(written(), std::vector<std::string>{c.frame});
        EXPECT_TRUE(dialogs.boxes().empty());
    } else {
        EXPECT_TRUE(written().empty());
        ASSERT_EQ(dialogs.boxes().size(), 1u);
        EXPECT_EQ(dialogs.boxes()[0].title, QString::fromUtf8(c.box_title));
    }
    // The write neither waits nor locks.
    EXPECT_EQ(buttons_enabled(), all(true));
}

// Accepted rows have a six-character address and an eleven-character number. "00:01" has five
// characters and "1380013800" has ten. The load masks "**:**:" and "***********" are refused like
// any other wrong text, while the all-F number is sent.
INSTANTIATE_TEST_SUITE_P(
    Entries, EntryWrite,
    ::testing::Values(
        EntryCase{"OneAndTenZeros", "00:01:", "10000000000", "SYNC D4 02 00 01 00 01 01 00 00 00 00 00 B1 46", nullptr},
        EntryCase{"Erase", "00:01:", "FFFFFFFFFFF", "SYNC D4 02 00 01 00 01 FF FF FF FF FF FF B1 18", nullptr},
        EntryCase{"AddressAtLoadMask", "**:**:", "13800138000", nullptr, "请重新输入地址"},
        EntryCase{"AddressFiveCharacters", "00:01", "13800138000", nullptr, "请重新输入地址"},
        EntryCase{"NumberMask", "00:01:", "***********", nullptr, "请重新输入电话号码"},
        EntryCase{"NumberTenCharacters", "00:01:", "1380013800", nullptr, "请重新输入电话号码"}),
    harness::row_name);

TEST_F(Tq31eWindowTest, NumberAlreadyInThePhoneTableIsRefusedButAnEraseIsNot)
{
    open_window();
    module->answering = false;
    // One stored row holds the number about to be typed, the other the all-F number, so both the
    // refusal and its exception are checked against stored data.
    tq31e::store_phone_entry(QStringLiteral("00:02:"), QStringLiteral("13800138000"));
    tq31e::store_phone_entry(QStringLiteral("00:03:"), QStringLiteral("FFFFFFFFFFF"));
    // Text8 keeps whatever open_window left in it; the accepted all-F write further down shows
    // that text passes the address check.
    f->Text9->setText(QStringLiteral("13800138000"));
    click(f->Command11);
    EXPECT_TRUE(written().empty());
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.boxes()[0].text, QStringLiteral("电话号码有重复，请检查电话号码"));
    EXPECT_EQ(dialogs.boxes()[0].title, QStringLiteral("系统提示"));
    EXPECT_EQ(dialogs.boxes()[0].icon, platform::Icon::Exclamation);
    // A number that only looks like one stored is bound as a value, never spliced.
    EXPECT_FALSE(tq31e::phone_number_stored(QStringLiteral("1' OR '1'='")));
    // The all-F number matches the stored 00:03: row yet is not treated as a duplicate: one frame
    // goes out and the box count stays at the earlier refusal's one.
    f->Text9->setText(QStringLiteral("FFFFFFFFFFF"));
    click(f->Command11);
    EXPECT_EQ(written().size(), 1u);
    EXPECT_EQ(dialogs.boxes().size(), 1u);
}

TEST_F(Tq31eWindowTest, SingleReadTakesItsIndexAsAnAddressText)
{
    open_window();
    module->answering = false;
    // Set beforehand so the test can see the refusal leave the flag as it was and the sent read
    // clear it.
    shell::shared.phone_bulk_read = true;
    // The design text "1" gives no index: refused, nothing sent.
    click(f->Command12);
    EXPECT_TRUE(written().empty());
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.boxes()[0].title, QStringLiteral("系统提示"));
    EXPECT_TRUE(shell::shared.phone_bulk_read);
    // "01:2C:" gives the index bytes 01 2C, which the frame carries twice.
    f->Text10->setText(QStringLiteral("01:2C:"));
    click(f->Command12);
    EXPECT_EQ(written(), std::vector<std::string>{"SYNC D4 01 01 2C 01 2C"});
    EXPECT_FALSE(shell::shared.phone_bulk_read);
    EXPECT_EQ(buttons_enabled(), all(true));
}

TEST_F(Tq31eWindowTest, RangeReadRequestsEachIndexEvery200Ms)
{
    open_window();
    module->answering = false;
    // A stored row lets the test see the start of a range read empty phone_table at once.
    tq31e::store_phone_entry(QStringLiteral("00:02:"), QStringLiteral("13800138000"));
    f->Text12->setText(QStringLiteral("10"));
    const qint64 t0 = now();
    click(f->Command13);
    EXPECT_EQ(f->Command13->text(), QStringLiteral("暂停读取"));
    EXPECT_TRUE(shell::shared.phone_bulk_read);
    EXPECT_EQ(shell::shared.phone_grid_row, 1);
    EXPECT_EQ(main()->db.rowCount(QStringLiteral("phone_table")), 0);
    EXPECT_EQ(f->grid_model->rows(), 3);
    // While the read runs, only the button at index 12 of buttons_enabled() stays enabled. Every
    // other button is locked until the read ends.
    std::vector<bool> locked = all(false);
    locked[12] = true;
    EXPECT_EQ(buttons_enabled(), locked);
    // Requests go out at 100 ms and then every 200 ms. Index 1 goes at 100 and index 10 at 100 +
    // 200 * 9 = 1900, where the two advances land. Label28 shows the index last requested.
    advance(100);
    EXPECT_EQ(f->Label28->text(), QStringLiteral("读1"));
    advance(1800);
    EXPECT_EQ(f->Label28->text(), QStringLiteral("读10"));
    EXPECT_EQ(buttons_enabled(), locked);
    // The tick at 2100 sends nothing and ends the read. It restores the button text and the
    // buttons, and stops Timer4.
    advance(200);
    std::vector<std::pair<qint64, std::string>> want;
    // Each index fits one byte. toHex().toUpper() turns 10 into "0A", so the tenth frame is "SYNC
    // D4 01 00 0A 00 0A".
    for (int i = 1; i <= 10; ++i)
        want.push_back({100 + 200 * (i - 1), "SYNC D4 01 00 " + QByteArray(1, char(i)).toHex().toUpper().toStdString() +
                                                 " 00 " + QByteArray(1, char(i)).toHex().toUpper().toStdString()});
    EXPECT_EQ(written_since(t0), want);
    EXPECT_EQ(f->Command13->text(), QStringLiteral("开始读取"));
    EXPECT_EQ(buttons_enabled(), all(true));
    EXPECT_FALSE(f->Timer4->Enabled());
}

TEST_F(Tq31eWindowTest, RangeReadPausedAndStartedAgainBeginsFromTheStart)
{
    open_window();
    module->answering = false;
    // 300 is 0x012C, so the ticks at 100 and 300 ms ask for 01 2C and then 01 2D.
    f->Text10->setText(QStringLiteral("300"));
    f->Text12->setText(QStringLiteral("400"));
    click(f->Command13);
    advance(300);
    EXPECT_EQ(written(), (std::vector<std::string>{"SYNC D4 01 01 2C 01 2C", "SYNC D4 01 01 2D 01 2D"}));
    // A second click pauses the read: the text and buttons come back and no more requests go out,
    // but phone_bulk_read stays true.
    click(f->Command13);
    EXPECT_EQ(f->Command13->text(), QStringLiteral("开始读取"));
    EXPECT_EQ(buttons_enabled(), all(true));
    EXPECT_TRUE(shell::shared.phone_bulk_read);
    advance(1000);
    EXPECT_EQ(written().size(), 2u);
    // Started again: the table emptied, the first request after the timer's
    // working interval, from Text10 again.
    tq31e::store_phone_entry(QStringLiteral("00:02:"), QStringLiteral("13800138000"));
    line.clear_writes();
    const qint64 t0 = now();
    // After the restart the first request comes at 200 ms rather than 100. It starts again from
    // 300 rather than from 302.
    click(f->Command13);
    EXPECT_EQ(main()->db.rowCount(QStringLiteral("phone_table")), 0);
    advance(200);
    EXPECT_EQ(written_since(t0), (std::vector<std::pair<qint64, std::string>>{{200, "SYNC D4 01 01 2C 01 2C"}}));
}

TEST_F(Tq31eWindowTest, RangeReadEndsAtOnceWhenTheStopIsBelowTheStart)
{
    open_window();
    // With the stop, 4, below the start, 5, the read ends on its first tick before any request.
    f->Text10->setText(QStringLiteral("5"));
    f->Text12->setText(QStringLiteral("4"));
    click(f->Command13);
    advance(100);
    EXPECT_TRUE(written().empty());
    EXPECT_EQ(f->Command13->text(), QStringLiteral("开始读取"));
    EXPECT_EQ(buttons_enabled(), all(true));
}

TEST_F(Tq31eWindowTest, RangeBoundsOutside0To32767AreRefused)
{
    open_window();
    // Each pair holds a bound outside 0 to 32767. Each is refused with one box and nothing on the
    // line, even after a second of ticks.
    const char* bounds[][2] = {{"-1", "10"}, {"1", "32768"}, {"40000", "1"}, {"1", "1e9"}};
    for (const auto& b : bounds) {
        // Boxes are cleared on each pass so the size check counts only this pair's refusal.
        dialogs.clear_boxes();
        f->Text10->setText(QLatin1String(b[0]));
        f->Text12->setText(QLatin1String(b[1]));
        click(f->Command13);
        advance(1000);
        EXPECT_TRUE(written().empty()) << b[0] << " " << b[1];
        ASSERT_EQ(dialogs.boxes().size(), 1u);
        EXPECT_EQ(dialogs.boxes()[0].title, QStringLiteral("系统提示"));
        EXPECT_EQ(f->Command13->text(), QStringLiteral("开始读取"));
        EXPECT_EQ(buttons_enabled(), all(true));
    }
    // The last index there is is read, and the read ends after it.
    f->Text10->setText(QStringLiteral("32767"));
    f->Text12->setText(QStringLiteral("32767"));
    click(f->Command13);
    advance(1000);
    EXPECT_EQ(written(), std::vector<std::string>{"SYNC D4 01 7F FF 7F FF"});
    EXPECT_EQ(f->Command13->text(), QStringLiteral("开始读取"));
}
