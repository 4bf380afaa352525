/*
 * Builds the address calculator window and computes its list. open reuses the window registered as
 * Form9 or builds one, gives it the variant's encoding words and caption, and stores the
 * station-width flag in shared.address_calc_k, which convert reads later. The two spins write
 * their numbers into the read-only group and encoding boxes. convert takes the six-character
 * station, turns two or three of its hexadecimal digits into a base number s, and lists the n
 * values from s*n down to s*n-n+1, each rendered by encode_line.
 */
#include "address_calculator.h"
#include "widgets/hex_box.h"
#include "widgets/read_only_box.h"
#include "widgets/spin.h"
#include "main_window.h"
#include "shared.h"
#include "windows.h"
#include "protocol/hex_text.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace shell {

using widgets::Spin;

namespace {
// Returned by encode_line in place of a line when the value does not fit the chosen encoding.
const QString out_of_range = QStringLiteral("超出范围");
} // namespace

AddressCalculator::AddressCalculator() : platform::Form(QStringLiteral("Form9"))
{
    setControlBox(false);
    setWindowTitle(QStringLiteral("计算地址（地址隐含在数据中）"));
    using platform::place;
    auto label = [this](const QString& text, int left, int top) {
        return place(new QLabel(text, this), {left, top, 1200, 300});
    };
    QLabel* station = label(QStringLiteral("对方站号"), 240, 300);
    QLabel* encoding = label(QStringLiteral("编码方式"), 240, 900);
    QLabel* group = label(QStringLiteral("组内模块数"), 240, 1500);
    // The list's caption is longer than the others: it takes the size of its text.
    QLabel* list = place(new QLabel(QStringLiteral("可以利用的号码"), this), {3600, 120});

    const QString text1 = QStringLiteral("Text1");
    Text1[station_box] = place(new widgets::HexBox(this), {1560, 240, 1200, 360}, platform::itemName(text1, 4));
    // Six characters at most, and convert refuses any other count, so the station must fill the
    // box exactly.
    Text1[station_box]->setMaxLength(6);
    Text1[encoding_box] = place(new widgets::ReadOnlyBox(this), {1560, 840, 1200, 360}, platform::itemName(text1, 3));
    // The encodings read from top to bottom: the lower arrow moves on to BCD码.
    VScroll4 = place(new Spin(1, 3, this, Spin::Rising::down), {2760, 840, 255, 360}, QStringLiteral("VScroll4"));
    Text1[group_size_box] =
        place(new widgets::ReadOnlyBox(this), {1560, 1440, 1200, 360}, platform::itemName(text1, 2));
    // The group size runs from 1 to 255, and convert lists that many values.
    VScroll3 = place(new Spin(1, 255, this), {2760, 1440, 255, 360}, QStringLiteral("VScroll3"));
    platform::nameAfterCaption(Text1[station_box], station);
    platform::nameAfterCaption(Text1[encoding_box], encoding);
    platform::nameAfterCaption(VScroll4, encoding);
    platform::nameAfterCaption(Text1[group_size_box], group);
    platform::nameAfterCaption(VScroll3, group);

    Text2 = place(new widgets::ReadOnlyTextBox(this), {3600, 420, 3240, 2880}, QStringLiteral("Text2"));
    // Named by its class, the grey stays off the box's scroll bar and context
    // menu (whose highlighted item it would hide).
    Text2->setStyleSheet(QStringLiteral("QPlainTextEdit { background: #c0c0c0; }"));
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    platform::nameAfterCaption(Text2, list);

    Command1[convert_button] = place(new QPushButton(QStringLiteral("转换"), this), {480, 2400, 1095, 495},
                                     platform::itemName(QStringLiteral("Command1"), convert_button));
    setDefaultButton(Command1[convert_button]);
    Command1[exit_button] = place(new QPushButton(QStringLiteral("退出"), this), {1920, 2400, 1095, 495},
                                  platform::itemName(QStringLiteral("Command1"), exit_button));

    connect(VScroll3, &Spin::numberChanged, this,
            [this](int n) { Text1[group_size_box]->setText(QString::number(n)); });
    // Position n shows encodings_[n-1], and convert finds the encoding again by looking this text
    // up in the same list.
    connect(VScroll4, &Spin::numberChanged, this,
            [this](int n) { Text1[encoding_box]->setText(encodings_.value(n - 1)); });
    connect(Command1[convert_button], &QPushButton::clicked, this, [this] { convert(); });
    connect(Command1[exit_button], &QPushButton::clicked, this, [this] {
        Text2->clear();
        unload();
    });
}

AddressCalculator* AddressCalculator::open(const CalculatorVariant& variant)
{
    // One calculator at a time: a window already registered as Form9 is reused, and only its
    // words, caption and station flag change.
    auto* f = platform::findForm<AddressCalculator>(QStringLiteral("Form9"));
    if (!f)
        f = new AddressCalculator;
    f->encodings_ = variant.encodings;
    if (!variant.caption.isEmpty())
        f->setWindowTitle(variant.caption);
    // Kept in the shared state rather than in the window, so the flag of the last open applies to
    // every later conversion.
    shared.address_calc_k = variant.three_digit_station;
    Workspace* workspace = mainWin()->workspace();
    workspace->present(f, [f, workspace] {
        f->setTwipsSize(7260, 4650);
        // The workspace places a new window beside the ones it holds, where
        // at this size it would reach past the workspace's edges.
        workspace->showWhole(f);
    });
    return f;
}

QString AddressCalculator::encode_line(quint32 v, int encoding)
{
    // hi and lo split v into two bytes for encoding 2: 300 gives hi 1 and lo 44 (0x2C).
    const quint32 hi = v / 256;
    const quint32 lo = v % 256;
    if (encoding == 1) {
        if (v > 0xFFFF)
            return out_of_range;
        QString line;
        // Encoding 1 writes v as four upper-case hexadecimal digits and passes each digit's
        // character code through byte_to_hex, each followed by a colon: 300 becomes 012C, then the
        // codes of 0, 1, 2 and C.
        for (QChar digit : QStringLiteral("%1").arg(v, 4, 16, QLatin1Char('0')).toUpper())
            line += protocol::byte_to_hex(quint8(digit.unicode())) + QLatin1Char(':');
        return line;
    }
    if (encoding == 2) {
        if (v > 0xFFFF)
            return out_of_range;
        return protocol::byte_to_hex(quint8(hi)) + QLatin1Char(':') + protocol::byte_to_hex(quint8(lo)) +
               QLatin1Char(':');
    }
    // BCD needs four decimal digits, so its limit is 9999 rather than 0xFFFF.
    if (v > 9999)
        return out_of_range;
    // Each byte packs two decimal digits, with thousands and hundreds in high and tens and units
    // in low: 1234 gives high 0x12 and low 0x34.
    const quint8 high = quint8((v / 1000) * 16 + (v / 100) % 10);
    const quint8 low = quint8(((v / 10) % 10) * 16 + v % 10);
    return protocol::byte_to_hex(high) + QLatin1Char(':') + protocol::byte_to_hex(low) + QLatin1Char(':');
}

void AddressCalculator::convert()
{
    Text2->clear();
    const QString station = Text1[station_box]->text();
    if (station.size() != 6) {
        platform::msgBox(QStringLiteral("发射区没有需要发射的数据，请重新输入"), platform::Buttons::Ok,
                         platform::Icon::None, QStringLiteral("错误提示"));
        return;
    }
    // The group size is the spin's number, which its box shows once the spin
    // has been moved.
    if (Text1[group_size_box]->text().isEmpty()) {
        platform::msgBox(QStringLiteral("请先用滚动条选择组内模块数"), platform::Buttons::Ok, platform::Icon::None,
                         QStringLiteral("错误提示"));
        return;
    }
    const quint32 n = quint32(VScroll3->number());
    // position is one-based: digit(2) reads the station's second character as a hexadecimal value.
    auto digit = [&](int position) {
        return quint32(protocol::hex_char_value(protocol::char_code(station, position - 1)));
    };
    // Two-digit stations use the fourth and fifth characters, and three-digit ones add the second
    // as the high digit: station 012345 gives s = 16*3+4 = 52, or 256*1+52 = 308 with the flag
    // set.
    const quint32 s = shared.address_calc_k ? 256 * digit(2) + 16 * digit(4) + digit(5) : 16 * digit(4) + digit(5);
    // A box that shows none of the variant's words lists nothing.
    const int encoding = int(encodings_.indexOf(Text1[encoding_box]->text())) + 1;
    if (encoding == 0)
        return;
    QString list;
    // The values count down from s*n: s = 52 and n = 3 list 156, 155 and 154, one per CRLF-ended
    // line.
    quint32 v = s * n;
    for (quint32 i = 0; i < n; ++i, --v)
        list += encode_line(v, encoding) + QStringLiteral("\r\n");
    Text2->setPlainText(list);
}

} // namespace shell
