// The address-to-phone table end to end with the simulated TQ31E: writes and
// their confirmation in the grid and phone_table, the mismatch, duplicates,
// erases, single and range reads with empty and damaged entries.
#include "param_window_fixture.h"
#include "harness/case_names.h"
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

using Rows = std::vector<std::pair<QString, QString>>;

const QString confirmed = QStringLiteral("模块的电话号码与地址配置正确");
const QString mismatch = QStringLiteral("模块的电话号码与地址配置错误");

QByteArray number(const char* hex) { return QByteArray::fromHex(hex); }

} // namespace

class PhoneTableTest : public Tq31eWindowTest {
protected:
    // Every row of phone_table, read through SQL.
    Rows table_rows() const
    {
        Rows out;
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("phone-table-check"));
        db.setDatabaseName(main()->db.path());
        EXPECT_TRUE(db.open());
        {
            QSqlQuery q(db);
            EXPECT_TRUE(q.exec(QStringLiteral("SELECT slave, phone_number FROM phone_table ORDER BY rowid")));
            while (q.next())
                out.push_back({q.value(0).toString(), q.value(1).toString()});
        }
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("phone-table-check"));
        return out;
    }
    // The grid below its header, row by row.
    Rows grid() const
    {
        Rows out;
        for (int r = 1; r < f->grid_model->rows(); ++r)
            out.push_back({f->grid_model->text(r, 1), f->grid_model->text(r, 2)});
        return out;
    }
    void write_entry(const char* address, const char* phone)
    {
        f->Text8->setText(QLatin1String(address));
        f->Text9->setText(QLatin1String(phone));
        click(f->Command11);
        advance(100);
    }
    std::vector<QString> box_texts() const
    {
        std::vector<QString> out;
        for (const harness::Box& b : dialogs.boxes())
            out.push_back(b.text);
        return out;
    }
};

TEST_F(PhoneTableTest, ConfirmedWriteIsStoredAndShownAsSent)
{
    open_window();
    // The boxes change while the answer's box is open: what was sent counts.
    dialogs.answer_next([this](const harness::Box& b) {
        EXPECT_EQ(b.title, QStringLiteral("正确提示！！"));
        EXPECT_EQ(b.icon, platform::Icon::Information);
        f->Text8->setText(QStringLiteral("00:09:"));
        f->Text9->setText(QStringLiteral("13999999999"));
        return platform::Answer::Ok;
    });
    write_entry("00:05:", "13800138000");
    EXPECT_EQ(box_texts(), std::vector<QString>{confirmed});
    EXPECT_EQ(module->phones.entries.at(5), number("013800138000"));
    EXPECT_EQ(table_rows(), (Rows{{QStringLiteral("00:05:"), QStringLiteral("13800138000")}}));
    // The grid at load has one empty row; the entry adds one and fills
    // phone_grid_row, 1 at start.
    EXPECT_EQ(grid(), (Rows{{QStringLiteral("00:05:"), QStringLiteral("13800138000")}, {}}));
    EXPECT_EQ(shell::shared.phone_grid_row, 2);

    // The same number again is refused before anything goes out.
    line.clear_writes();
    write_entry("00:06:", "13800138000");
    EXPECT_TRUE(written().empty());
    EXPECT_EQ(box_texts().back(), QStringLiteral("电话号码有重复，请检查电话号码"));
}

namespace {

struct NumberCase {
    const char* name;
    const char* number;
    // What the module then holds at the address, as its six bytes; nullptr:
    // refused before anything goes out; "": the entry is erased.
    const char* held;
};
void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.name; }

} // namespace

class NumberWrite : public PhoneTableTest, public ::testing::WithParamInterface<NumberCase> {};

// Only eleven decimal digits that begin with 1, or the erase, go to the module: the grid and
// phone_table then show what it holds, and any other text is refused with
// the wrong-number box before a byte is written.
TEST_P(NumberWrite, OnlyWhatTheModuleCanHoldIsWritten)
{
    const NumberCase& c = GetParam();
    open_window();
    module->phones.entries[5] = number("015555555555");
    const QString typed = QString::fromUtf8(c.number);
    f->Text8->setText(QStringLiteral("00:05:"));
    f->Text9->setText(typed);
    ASSERT_EQ(f->Text9->text(), typed);
    click(f->Command11);
    advance(100);
    if (!c.held) {
        EXPECT_TRUE(written().empty());
        ASSERT_EQ(dialogs.boxes().size(), 1u);
        EXPECT_EQ(dialogs.boxes()[0].text, QStringLiteral("您输入的电话号码不正确"));
        EXPECT_EQ(dialogs.boxes()[0].title, QStringLiteral("请重新输入电话号码"));
        EXPECT_EQ(dialogs.boxes()[0].icon, platform::Icon::Information);
        EXPECT_EQ(module->phones.entries.at(5), number("015555555555"));
        EXPECT_TRUE(table_rows().empty());
        EXPECT_EQ(grid(), (Rows{{}}));
        return;
    }
    EXPECT_EQ(written().size(), 1u);
    EXPECT_EQ(box_texts(), std::vector<QString>{confirmed});
    EXPECT_EQ(table_rows(), (Rows{{QStringLiteral("00:05:"), typed}}));
    EXPECT_EQ(grid(), (Rows{{QStringLiteral("00:05:"), typed}, {}}));
    if (*c.held) {
        EXPECT_EQ(module->phones.entries.at(5), number(c.held));
        // Read back, the module's entry is the number the grid showed.
        f->Text10->setText(QStringLiteral("00:05:"));
        click(f->Command12);
        advance(100);
        EXPECT_EQ(grid(), (Rows{{QStringLiteral("00:05:"), typed}, {}}));
    } else {
        EXPECT_EQ(module->phones.entries.count(5), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, NumberWrite,
    ::testing::Values(
        NumberCase{"Digits", "13800138000", "013800138000"},
        NumberCase{"NinesEverywhere", "19999999999", "019999999999"}, NumberCase{"Erase", "FFFFFFFFFFF", ""},
        NumberCase{"HexLetter", "1380013800A", nullptr}, NumberCase{"LowerCaseErase", "fffffffffff", nullptr},
        NumberCase{"ErasePartly", "138FFFFFFFF", nullptr},
        NumberCase{"FullWidthDigits", "１３８００１３８０００", nullptr},
        NumberCase{"OneFullWidthDigit", "1380013800０", nullptr}, NumberCase{"Quote", "1380013800'", nullptr},
        NumberCase{"DoubleQuote", "\"1380013800", nullptr}, NumberCase{"Space", "138 0013800", nullptr},
        NumberCase{"Sign", "+3800138000", nullptr}, NumberCase{"ChineseCharacter", "1380013800零", nullptr},
        NumberCase{"TenDigits", "1380013800", nullptr}, NumberCase{"Empty", "", nullptr},
        NumberCase{"FirstDigitNotOne", "23456789012", nullptr}, NumberCase{"FirstDigitZero", "03800138000", nullptr},
        NumberCase{"MaskAtLoad", "***********", nullptr}),
    harness::row_name);

TEST_F(PhoneTableTest, AnswerWithAnotherAddressIsAMismatch)
{
    open_window();
    module->phones.answer_address = 0x0007;
    write_entry("00:05:", "13800138000");
    EXPECT_EQ(box_texts(), std::vector<QString>{mismatch});
    EXPECT_EQ(dialogs.boxes()[0].icon, platform::Icon::Exclamation);
    EXPECT_TRUE(table_rows().empty());
    EXPECT_EQ(grid(), (Rows{{}}));
}

TEST_F(PhoneTableTest, EraseTwiceInOneRun)
{
    open_window();
    module->phones.entries[1] = number("013800138000");
    write_entry("00:01:", "FFFFFFFFFFF");
    write_entry("00:01:", "FFFFFFFFFFF");
    EXPECT_EQ(box_texts(), (std::vector<QString>{confirmed, confirmed}));
    EXPECT_EQ(module->phones.entries.count(1), 0u);
    EXPECT_EQ(table_rows(), (Rows{{QStringLiteral("00:01:"), QStringLiteral("FFFFFFFFFFF")},
                                  {QStringLiteral("00:01:"), QStringLiteral("FFFFFFFFFFF")}}));
}

TEST_F(PhoneTableTest, SingleReadShowsTheEntryAloneAndDropsABadCrc)
{
    open_window();
    module->phones.entries[0x0102] = number("010000000000");
    shell::shared.phone_grid_row = 7;
    f->Text10->setText(QStringLiteral("01:02:"));
    click(f->Command12);
    advance(100);
    EXPECT_EQ(grid(), (Rows{{QStringLiteral("01:02:"), QStringLiteral("10000000000")}, {}}));
    EXPECT_EQ(table_rows(), (Rows{{QStringLiteral("01:02:"), QStringLiteral("10000000000")}}));
    // An empty entry shows as twelve F in a single read.
    f->Text10->setText(QStringLiteral("00:09:"));
    click(f->Command12);
    advance(100);
    EXPECT_EQ(grid(), (Rows{{QStringLiteral("00:09:"), QStringLiteral("FFFFFFFFFFFF")}, {}}));
    // A damaged entry changes nothing.
    module->phones.bad_crc_index = 0x0102;
    f->Text10->setText(QStringLiteral("01:02:"));
    click(f->Command12);
    advance(100);
    EXPECT_EQ(grid(), (Rows{{QStringLiteral("00:09:"), QStringLiteral("FFFFFFFFFFFF")}, {}}));
    EXPECT_EQ(table_rows().size(), 2u);
    // A confirmed write after it stays inside the grid, whatever phone_grid_row says.
    write_entry("00:03:", "13800138000");
    EXPECT_EQ(grid().size(), 3u);
    EXPECT_EQ(grid()[2], std::make_pair(QStringLiteral("00:03:"), QStringLiteral("13800138000")));
    EXPECT_TRUE(dialogs.boxes().size() == 1);
}

TEST_F(PhoneTableTest, RangeReadKeepsValidEntriesOnly)
{
    open_window();
    module->phones.entries[1] = number("013800138000");
    // Index 2 is empty, index 3 comes with a damaged CRC.
    module->phones.entries[3] = number("013911112222");
    module->phones.bad_crc_index = 3;
    module->phones.entries[4] = number("015000000001");
    tq31e::store_phone_entry(QStringLiteral("00:09:"), QStringLiteral("13000000000"));
    f->Text10->setText(QStringLiteral("1"));
    f->Text12->setText(QStringLiteral("4"));
    click(f->Command13);
    advance(100 + 200 * 4);
    EXPECT_EQ(f->Command13->text(), QStringLiteral("开始读取"));
    const Rows want = {{QStringLiteral("00:01:"), QStringLiteral("13800138000")},
                       {QStringLiteral("00:04:"), QStringLiteral("15000000001")}};
    EXPECT_EQ(table_rows(), want);
    // Header, the n entries, two empty rows.
    EXPECT_EQ(f->grid_model->rows(), 2 + 3);
    EXPECT_EQ(grid(), (Rows{want[0], want[1], {}, {}}));
    EXPECT_TRUE(dialogs.boxes().empty());
    // A number that the read returned is a duplicate now.
    line.clear_writes();
    write_entry("00:08:", "15000000001");
    EXPECT_TRUE(written().empty());
}

TEST_F(PhoneTableTest, PausedRangeReadKeepsWhatCameAndStartsOverAfterwards)
{
    open_window();
    for (quint16 i = 1; i <= 6; ++i)
        module->phones.entries[i] = number("013800000000").replace(5, 1, QByteArray(1, char(i)));
    f->Text12->setText(QStringLiteral("6"));
    click(f->Command13);
    advance(100 + 200 * 2 + 50);
    click(f->Command13);
    advance(1000);
    EXPECT_EQ(table_rows().size(), 3u);
    EXPECT_EQ(grid().size(), 5u);
    EXPECT_EQ(buttons_enabled(), all(true));
    // Entries that come after the pause still count as a range read's.
    EXPECT_TRUE(shell::shared.phone_bulk_read);
    click(f->Command13);
    EXPECT_TRUE(table_rows().empty());
    advance(200 * 6 + 200);
    EXPECT_EQ(table_rows().size(), 6u);
    EXPECT_EQ(grid().size(), 8u);
}

TEST_F(PhoneTableTest, EntrySplitIntoSingleBytesAndAfterAnUnknownOperation)
{
    open_window();
    shell::shared.phone_bulk_read = false;
    const QByteArray entry = protocol::preamble::phone_record(0x01, 0x00, 0x02, 0x00, 0x02, number("012345678901"));
    // An operation byte 05 is dropped; the 01 after it starts the entry.
    QByteArray bytes = entry;
    bytes.insert(9, char(0x05));
    for (char c : bytes) {
        receive(QByteArray(1, c));
        advance(1);
    }
    EXPECT_EQ(grid(), (Rows{{QStringLiteral("00:02:"), QStringLiteral("12345678901")}, {}}));
    EXPECT_EQ(shell::shared.parse_state, 0);
}

TEST_F(PhoneTableTest, BytesArrivingUnderTheConfirmationStartANewFrame)
{
    open_window();
    shell::shared.phone_bulk_read = true;
    module->phones.entries[2] = number("013800000002");
    // While the confirmation is open a range entry arrives and is parsed.
    dialogs.answer_next([this](const harness::Box&) {
        EXPECT_EQ(shell::shared.parse_state, 0);
        receive(protocol::preamble::phone_record(0x01, 0x00, 0x02, 0x00, 0x02, number("013800000002")));
        advance(10);
        return platform::Answer::Ok;
    });
    write_entry("00:05:", "13800138000");
    EXPECT_EQ(table_rows(), (Rows{{QStringLiteral("00:02:"), QStringLiteral("13800000002")},
                                  {QStringLiteral("00:05:"), QStringLiteral("13800138000")}}));
    EXPECT_EQ(grid(), (Rows{{QStringLiteral("00:02:"), QStringLiteral("13800000002")},
                            {QStringLiteral("00:05:"), QStringLiteral("13800138000")},
                            {}}));
}

TEST_F(PhoneTableTest, LineHangingUpMidRangeReadEndsItWithoutWrites)
{
    open_window();
    f->Text12->setText(QStringLiteral("5"));
    click(f->Command13);
    advance(300);
    EXPECT_EQ(written().size(), 2u);
    line.hang_up();
    advance(1000);
    EXPECT_FALSE(main()->MSComm1.PortOpen());
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.boxes()[0].title, QStringLiteral("端口错误"));
    // The ticks went on against the closed port and ended the read.
    EXPECT_EQ(written().size(), 2u);
    EXPECT_EQ(f->Command13->text(), QStringLiteral("开始读取"));
    EXPECT_EQ(buttons_enabled(), all(true));
    click(f->Command10);
    EXPECT_EQ(form(QStringLiteral("Form17")), nullptr);
    EXPECT_EQ(panel(1), QStringLiteral("未使用"));
}
