// The group 透明方式2设置 of Form17: the module's address-to-phone table. An
// entry is written as one CRC-checked record; entries are read one by index
// or a range of indexes on Timer4. The reply handler of receive mode 17 puts
// what the module returns or confirms into the grid and phone_table.
#include "leading_number.h"
#include "tq31e_param_window.h"
#include "tq31e/phone_table.h"
#include "protocol/hex_text.h"
#include "protocol/phone_record.h"
#include "protocol/tq31e_codes.h"
#include "widgets/hex_keys.h"
#include "shell/send_checks.h"
#include "shell/shared.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include <QHeaderView>
#include <algorithm>

namespace tq31e {

using namespace protocol::preamble;
using platform::place;

namespace {

const QString grid_format = QStringLiteral("|^地址      |^电话号码          ");
const QString erase_number = QStringLiteral("FFFFFFFFFFF");
const QString start_caption = QStringLiteral("开始读取");
constexpr int range_interval_ms = 200;
constexpr int largest_index = 32767;

// Eleven decimal digits beginning with 1: a number the module keeps as typed.
// The record carries the first digit as 1 whatever was typed, and any other
// character would go as 0, so the grid would show a number it does not hold.
bool phone_number_text(const QString& number)
{
    return number.size() == 11 && number.front() == u'1' &&
           std::all_of(number.begin(), number.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The byte of the pair at position i (from 1).
quint8 pair(const QString& text, int i)
{
    return quint8(protocol::hex_char_value(protocol::char_code(text, i - 1)) * 16 +
                  protocol::hex_char_value(protocol::char_code(text, i)));
}

void system_notice(const QString& text)
{
    platform::msgBox(text, platform::Buttons::Ok, platform::Icon::Exclamation, QStringLiteral("系统提示"));
}

// A range bound: the number the text begins with, to the nearest whole
// number; nothing outside 0 to 32767.
std::optional<int> range_bound(const QString& text)
{
    const double v = leading_number(text);
    if (!(v >= -0.5 && v <= largest_index + 0.5))
        return std::nullopt;
    const qint64 n = platform::roundHalfEven(v);
    if (n < 0 || n > largest_index)
        return std::nullopt;
    return int(n);
}

} // namespace

void Tq31eParamWindow::build_phone_frame()
{
    Frame9 =
        place(new QGroupBox(QStringLiteral("透明方式2设置"), this), {8400, 1320, 3255, 7215}, QStringLiteral("Frame9"));
    QGroupBox* g = Frame9;
    auto label = [g](int index, const QString& text, int top) {
        return place(new QLabel(text, g), {120, top, 855, 255}, platform::itemName(QStringLiteral("Label14"), index));
    };
    Text8 = place(new ColonHexBox(6, g), {960, 360, 1695, 270}, QStringLiteral("Text8"));
    Text8->setText(QStringLiteral("00:01:"));
    platform::nameAfterCaption(Text8, label(0, QStringLiteral("身份地址"), 360));
    Text9 = place(new widgets::FilteredKeyBox(widgets::filter_hex_key, 11, g), {960, 720, 1695, 270},
                  QStringLiteral("Text9"));
    Text9->setText(QStringLiteral("***********"));
    platform::nameAfterCaption(Text9, label(1, QStringLiteral("电话号码"), 720));
    Command11 = place(new QPushButton(QStringLiteral("确定"), g), {960, 1080, 1455, 375}, QStringLiteral("Command11"));

    Text10 = place(new QLineEdit(QStringLiteral("1"), g), {960, 1680, 1695, 270}, QStringLiteral("Text10"));
    platform::nameAfterCaption(Text10, label(2, QStringLiteral("开始位置"), 1680));
    Text12 = place(new QLineEdit(QStringLiteral("10"), g), {960, 2040, 1695, 270}, QStringLiteral("Text12"));
    platform::nameAfterCaption(Text12, label(3, QStringLiteral("停止位置"), 2040));
    // Beside 停止位置's box, so Tab reaches it after that box. Starts 15
    // twips before the group's right edge: almost all of it lies outside
    // what the group shows.
    Command12 =
        place(new QPushButton(QStringLiteral("读电话号码"), g), {3240, 1920, 1575, 375}, QStringLiteral("Command12"));
    Label28 = place(new QLabel(g), {120, 2400, 855, 255}, QStringLiteral("Label28"), QStringLiteral("读取进度"));
    Label28->setAlignment(Qt::AlignCenter);
    Command13 = place(new QPushButton(start_caption, g), {1080, 2400, 1575, 375}, QStringLiteral("Command13"));

    grid_model = new PhoneGridModel(3, this);
    Grid = place(new QTableView(g), {120, 2760, 3015, 4215}, QStringLiteral("Grid"), QStringLiteral("电话号码表"));
    Grid->setModel(grid_model);
    Grid->verticalHeader()->setDefaultSectionSize(platform::twips(255));
    Grid->verticalHeader()->setFixedWidth(platform::twips(255));
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The arrows walk the cells; Tab and Shift+Tab move on to the next
    // control, as from any other (a table view takes them for its cells).
    Grid->setTabKeyNavigation(false);
    connect(grid_model, &PhoneGridModel::formatChanged, this, [this] {
        // Each column as wide as its header with its trailing blanks.
        const QFontMetrics m = Grid->horizontalHeader()->fontMetrics();
        for (int c = 1; c < grid_model->columns(); ++c)
            Grid->setColumnWidth(c - 1, m.horizontalAdvance(grid_model->headerWithBlanks(c)) + m.averageCharWidth());
    });
    grid_model->setRows(2);
    grid_model->setFormatString(grid_format);
}

void Tq31eParamWindow::reset_grid()
{
    grid_model->setRows(1);
    grid_model->clear();
    grid_model->setRows(3);
    grid_model->setFormatString(grid_format);
}

void Tq31eParamWindow::show_single_entry(const QString& address, const QString& number)
{
    reset_grid();
    grid_model->setText(1, 1, address);
    grid_model->setText(1, 2, number);
}

void Tq31eParamWindow::append_entry(const QString& address, const QString& number)
{
    qint16& row = shell::shared.phone_grid_row;
    grid_model->setRows(grid_model->rows() + 1);
    // A row that points past the grid (after a single read) fills its last row.
    const int at = qBound(1, int(row), grid_model->rows() - 1);
    grid_model->setText(at, 1, address);
    grid_model->setText(at, 2, number);
    row = qint16(at + 1);
}

void Tq31eParamWindow::write_entry()
{
    const QString address = Text8->text();
    const QString number = Text9->text();
    if (address == QStringLiteral("**:**:") || address.size() != 6) {
        platform::msgBox(QStringLiteral("您输入的地址不正确"), platform::Buttons::Ok, platform::Icon::Information,
                         QStringLiteral("请重新输入地址"));
        return;
    }
    if (number != erase_number && !phone_number_text(number)) {
        platform::msgBox(QStringLiteral("您输入的电话号码不正确"), platform::Buttons::Ok, platform::Icon::Information,
                         QStringLiteral("请重新输入电话号码"));
        return;
    }
    // An erase may be sent again: only numbers count as duplicates.
    if (number != erase_number && tq31e::phone_number_stored(number)) {
        system_notice(QStringLiteral("电话号码有重复，请检查电话号码"));
        return;
    }
    QByteArray digits;
    if (number == erase_number) {
        digits = QByteArray(6, char(phone_empty_byte));
    } else {
        digits.append(char(phone_first_digit));
        for (int i : {2, 4, 6, 8, 10})
            digits.append(char(pair(number, i)));
    }
    const quint8 hi = pair(address, 1);
    const quint8 lo = pair(address, 4);
    last_written_ = std::make_pair(address, number);
    write(phone_record(phone_request::write, hi, lo, hi, lo, digits));
}

void Tq31eParamWindow::read_single_entry()
{
    // The index is read as an address text: its pairs at 1-2 and 4-5.
    const QString index = Text10->text();
    if (index.size() < 5) {
        system_notice(QStringLiteral("您输入的地址不正确"));
        return;
    }
    write(phone_read_request(pair(index, 1), pair(index, 4)));
    shell::shared.phone_bulk_read = false;
}

void Tq31eParamWindow::toggle_range_read()
{
    // Stopping needs no port; only a start talks to the module.
    if (Command13->text() != start_caption)
        return end_range_read();
    if (shell::refuse_closed_port())
        return;
    const std::optional<int> first = range_bound(Text10->text());
    if (!first || !range_bound(Text12->text())) {
        system_notice(QStringLiteral("开始位置和停止位置必须是0到32767之间的数"));
        return;
    }
    Command13->setText(QStringLiteral("暂停读取"));
    shell::shared.phone_bulk_read = true;
    reset_grid();
    shell::shared.phone_read_index = qint16(*first - 1);
    Timer4->setEnabled(true);
    shell::shared.phone_grid_row = 1;
    tq31e::clear_phone_table();
    Disable_Command();
    Command13->setEnabled(true);
}

void Tq31eParamWindow::range_read_tick()
{
    // A port closed under the read (the port-error box said why) ends it.
    if (!shell::open_port())
        return end_range_read();
    Timer4->setInterval(range_interval_ms);
    qint16& index = shell::shared.phone_read_index;
    const std::optional<int> last = range_bound(Text12->text());
    if (index < largest_index && last && *last >= index + 1) {
        ++index;
        write(phone_read_request(quint8(index >> 8), quint8(index & 0xFF)));
        Label28->setText(QStringLiteral("读") + QString::number(index));
        return;
    }
    end_range_read();
}

void Tq31eParamWindow::end_range_read()
{
    Timer4->setEnabled(false);
    Command13->setText(start_caption);
    Enable_Command();
}

} // namespace tq31e
