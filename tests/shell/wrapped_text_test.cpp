// Where the long-text area ends its lines on screen: where a text box (Qt's
// text layout) would end them, but that hex text ends its lines after a
// byte's colon only, however the text came in or was edited.
#include "shell/received_bytes.h"
#include "protocol/hex_text.h"
#include "widgets/line_breaks.h"
#include "widgets/wrapped_text.h"
#include "platform/geometry.h"
#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <random>

using widgets::TextPiece;
using widgets::WrappedText;

namespace {

QFont area_font() { return platform::font(QStringLiteral("宋体"), 10.5); }

// The places right after a byte's colon in hex text ("5A:" as a word of its
// own) where the next byte's first digit stands.
std::vector<qsizetype> after_byte_colons(const QString& text)
{
    static const QRegularExpression byte(QStringLiteral("(?<![0-9A-Za-z])[0-9A-F]{2}:(?=[0-9A-F])"));
    std::vector<qsizetype> places;
    for (auto m = byte.globalMatch(text); m.hasNext();)
        places.push_back(m.next().capturedEnd());
    return places;
}

// Where Qt's text layout starts the lines of a text at a width, paragraph
// by paragraph, as a plain text box lays it out, with a zero-width space
// after each byte's colon, where a line may end in hex text.
std::vector<qsizetype> qt_line_starts(const QString& text, qreal width)
{
    std::vector<qsizetype> starts;
    qsizetype at = 0;
    for (const QString& words : text.split(u'\n')) {
        const std::vector<qsizetype> marks = after_byte_colons(words);
        QString paragraph = words;
        for (auto m = marks.rbegin(); m != marks.rend(); ++m)
            paragraph.insert(*m, QChar(0x200B));
        // A place in the marked paragraph, in the text without the marks.
        const auto unmarked = [&](qsizetype pos) {
            qsizetype k = 0;
            while (k < qsizetype(marks.size()) && marks[size_t(k)] + k < pos)
                ++k;
            return pos - k;
        };
        QTextLayout layout(paragraph, area_font());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            starts.push_back(at + unmarked(line.textStart()));
        }
        layout.endLayout();
        at += words.size() + 1;
    }
    return starts;
}

std::vector<qsizetype> line_starts(const WrappedText& w)
{
    std::vector<qsizetype> starts;
    for (qsizetype line = 0; line < w.lineCount(); ++line)
        starts.push_back(w.lineStart(line));
    return starts;
}

// The lines of a text as "line: text" from the first one that differs.
::testing::AssertionResult same_lines(const QString& text, const std::vector<qsizetype>& ours,
                                      const std::vector<qsizetype>& qt)
{
    if (ours == qt)
        return ::testing::AssertionSuccess();
    size_t k = 0;
    while (k < ours.size() && k < qt.size() && ours[k] == qt[k])
        ++k;
    auto line = [&](const std::vector<qsizetype>& starts, size_t i) {
        if (i >= starts.size())
            return QStringLiteral("(none)");
        const qsizetype end = i + 1 < starts.size() ? starts[i + 1] : text.size();
        return QStringLiteral("%1 [%2]").arg(starts[i]).arg(text.mid(starts[i], end - starts[i]));
    };
    return ::testing::AssertionFailure() << "line " << k << ": ours " << qPrintable(line(ours, k)) << " then "
                                         << qPrintable(line(ours, k + 1)) << "; Qt " << qPrintable(line(qt, k))
                                         << " then " << qPrintable(line(qt, k + 1));
}

WrappedText wrapped(qreal width)
{
    WrappedText w;
    w.setFont(area_font());
    w.setWidth(width);
    return w;
}

QByteArray random_bytes(int n, unsigned seed)
{
    std::mt19937 rng(seed);
    QByteArray b(n, Qt::Uninitialized);
    for (char& c : b)
        c = char(rng());
    return b;
}

struct WrapCase {
    const char* name;
    QString text;
};

// The texts the communication windows show, and text boxes' harder cases.
std::vector<WrapCase> wrap_cases()
{
    const QString hex = protocol::to_hex_colon_text(random_bytes(400, 1));
    return {
        {"random hex", hex},
        {"log lines", QStringLiteral("接收数据：  D7:01:12:34:01:90:") + hex.left(30) + QStringLiteral("\n") +
                          hex.mid(36) + QStringLiteral("\n发射命令：  24:12:34:52:0D:\n")},
        {"a passive read", QStringLiteral("接收数据：  21:00:05:08:D7:01:12:34:03:41:\n42:43:0D:\n\n")},
        {"digits only", protocol::to_hex_colon_text(QByteArray::fromHex(QByteArray("1234567890").repeated(40)))},
        {"words and spaces",
         QStringLiteral("AB CD  EF 12 345678 9ABCDEF0123 456789ABCDEF0123456789ABCDEF   0123456789 a1 7A x")},
        {"Chinese",
         QStringLiteral(
             "接收数据接收数据接收数据接收数据接收数据接收数据接收数据：接收数据接收数据接收数据接收数据接收")},
        {"punctuation",
         QStringLiteral(
             "(12.5-A)/[B,C]; x=y+z! \"q\" 'r' 100% $7 ~tilde~ {a|b} 3.14159265358979323846264338327950288")},
    };
}

} // namespace

class WrapLikeATextBox : public ::testing::TestWithParam<qreal> {};

TEST_P(WrapLikeATextBox, LinesEndWhereQtEndsThem)
{
    for (const WrapCase& c : wrap_cases()) {
        SCOPED_TRACE(c.name);
        WrappedText w = wrapped(GetParam());
        w.append({c.text, {}});
        EXPECT_TRUE(same_lines(c.text, line_starts(w), qt_line_starts(c.text, GetParam())));
    }
}

TEST_P(WrapLikeATextBox, BytesShownAsHexWrapAsTheirText)
{
    const QByteArray bytes = random_bytes(3000, 2);
    WrappedText w = wrapped(GetParam());
    w.append({QStringLiteral("接收数据：  "), {}});
    for (qsizetype at = 0; at < bytes.size(); at += 700)
        w.append({{}, bytes.mid(at, 700)});
    const QString text = QStringLiteral("接收数据：  ") + protocol::to_hex_colon_text(bytes);
    EXPECT_TRUE(same_lines(text, line_starts(w), qt_line_starts(text, GetParam())));
}

// However the bytes come (as text or kept as bytes), each line of hex text
// ends after a byte's colon: no byte is split between two lines, however
// long its run of digits and colons.
TEST_P(WrapLikeATextBox, HexLinesEndAfterAByte)
{
    const struct {
        const char* name;
        QByteArray bytes;
    } runs[] = {
        {"digits only", QByteArray::fromHex(QByteArray("1017192021222324252627282930").repeated(60))},
        {"letters and digits", QByteArray::fromHex(QByteArray("1E10171AA0BC").repeated(120))},
        {"random", random_bytes(900, 4)},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.name);
        const QString text = protocol::to_hex_colon_text(run.bytes);
        WrappedText as_text = wrapped(GetParam());
        as_text.append({text, {}});
        WrappedText as_bytes = wrapped(GetParam());
        as_bytes.append({{}, run.bytes});
        for (const WrappedText* w : {&as_text, &as_bytes}) {
            ASSERT_GT(w->lineCount(), 2);
            for (qsizetype line = 1; line < w->lineCount(); ++line)
                ASSERT_EQ(w->lineStart(line) % 3, 0) << "line " << line << ": " << qPrintable(w->lineText(line));
        }
    }
}

// The source area's and the receive area's widths, and a narrow one.
INSTANTIATE_TEST_SUITE_P(Widths, WrapLikeATextBox, ::testing::Values(337.0, 361.0, 90.0),
                         [](const auto& info) { return "Width" + std::to_string(int(info.param)); });

TEST(WrappedText, PiecesAndEditsGiveTheLinesOfTheWholeText)
{
    const QString text = wrap_cases()[1].text + wrap_cases()[0].text + QStringLiteral("\n") + wrap_cases()[4].text;
    WrappedText pieces = wrapped(200);
    for (qsizetype at = 0; at < text.size(); at += 37)
        pieces.append({text.mid(at, 37), {}});
    EXPECT_EQ(pieces.text().text(), text);
    EXPECT_TRUE(same_lines(text, line_starts(pieces), qt_line_starts(text, 200)));

    // Removals at a paragraph's start, in its middle, across a line end, at the end.
    QString edited = text;
    for (auto [from, n] :
         std::vector<std::pair<qsizetype, qsizetype>>{{0, 5}, {150, 40}, {60, 30}, {edited.size() - 10, 10}}) {
        from = qMin(from, edited.size() - n);
        pieces.remove(from, from + n);
        edited.remove(from, n);
        EXPECT_EQ(pieces.text().text(), edited);
        EXPECT_TRUE(same_lines(edited, line_starts(pieces), qt_line_starts(edited, 200)));
    }
}

// A flood of small deliveries, each a header line and a few bytes (odd and
// even counts, so a header's characters follow bytes at either parity),
// among larger ones and edits: the area's text, its runs and its lines are
// those of the whole text, however the small pieces were gathered.
TEST(WrappedText, SmallPiecesOfBothKindsReadAndWrapAsTheWholeText)
{
    WrappedText w = wrapped(200);
    QString whole;
    std::mt19937 rng(7);
    for (int d = 0; d < 1500; ++d) {
        const QString header = QStringLiteral("\n127.0.0.1:%1: \n").arg(40000 + d % 20);
        const int n = d % 97 == 0 ? 700 : int(rng() % 40) + 1; // now and then one too large to gather
        const QByteArray bytes = random_bytes(n, unsigned(d));
        w.append({header, {}});
        w.append({{}, bytes.left(n / 2)}); // two parts: the second carries the first's segment on
        w.append({{}, bytes.mid(n / 2)});
        whole += header + protocol::to_hex_colon_text(bytes);
        if (d % 10 == 0) { // and a text piece right after another
            w.append({QStringLiteral("接收"), {}});
            w.append({QStringLiteral("数据"), {}});
            whole += QStringLiteral("接收数据");
        }
    }
    ASSERT_EQ(w.size(), whole.size());
    EXPECT_EQ(w.text().text(), whole);
    // Runs tile the text, each one's characters where the text has them.
    for (qsizetype i = 0; i < whole.size();) {
        const widgets::TextStore::Run run = w.text().runAt(i);
        ASSERT_GT(run.size, 0) << i;
        for (qsizetype k : {qsizetype(0), run.size / 2, run.size - 1})
            ASSERT_EQ(run.at(k), whole.at(i + k)) << i << "+" << k;
        i += run.size;
    }
    EXPECT_TRUE(same_lines(whole, line_starts(w), qt_line_starts(whole, 200)));

    // Edits inside gathered pieces, across them and at the end.
    ASSERT_GT(whole.size(), 100000);
    const std::vector<std::pair<std::function<qsizetype()>, qsizetype>> edits{
        {[] { return 5; }, 3},
        {[] { return 20000; }, 5000},
        {[&] { return whole.size() / 2; }, 7},
        {[&] { return whole.size() - 70000; }, 66000},
    };
    for (const auto& [place, n] : edits) {
        const qsizetype from = place();
        w.remove(from, from + n);
        whole.remove(from, n);
        w.insert(from, {QStringLiteral("插入"), {}});
        whole.insert(from, QStringLiteral("插入"));
        w.append({{}, QByteArray("\x01\x02\x03")});
        whole += QStringLiteral("01:02:03:");
        ASSERT_EQ(w.text().text(), whole) << from;
    }
    EXPECT_TRUE(same_lines(whole, line_starts(w), qt_line_starts(whole, 200)));
}

TEST(WrappedText, PositionsOnALine)
{
    WrappedText w = wrapped(90);
    w.append({QStringLiteral("12:34:56:78:9A:BC:DE:F0:\nAB"), {}});
    ASSERT_GT(w.lineCount(), 2);
    const qsizetype second = w.lineStart(1);
    // A position where a line wraps belongs to the next line.
    EXPECT_EQ(w.lineOf(second), 1);
    EXPECT_EQ(w.xOf(1, second), 0);
    EXPECT_EQ(w.positionAt(1, w.xOf(1, second + 2) + 0.1), second + 2);
    // The line's characters end before its line end.
    const qsizetype last_full = w.lineCount() - 2;
    EXPECT_EQ(w.text().at(w.lineEnd(last_full)), u'\n');
    EXPECT_EQ(w.positionAt(w.lineCount() - 1, 1000), w.size());
}

// The quick rules give what Qt's text layout does for every pair of the
// characters these areas show (and leave the rest to Qt): a line may start
// after spaces, after a byte's colon, and elsewhere where the line-breaking
// rules allow it.
TEST(LineBreaks, AgreeWithQtsTextLayoutButAfterBytes)
{
    const QString alphabet = QStringLiteral("0123456789ABCDEFabz: 接收数据：.-(");
    std::mt19937 rng(3);
    for (int round = 0; round < 5000; ++round) {
        QString t;
        for (int k = 2 + int(rng() % 40); k > 0; --k)
            t += alphabet[int(rng() % alphabet.size())];
        QTextBoundaryFinder qt(QTextBoundaryFinder::Line, t);
        const std::vector<qsizetype> bytes = after_byte_colons(t);
        for (qsizetype i = 1; i < t.size(); ++i) {
            qt.setPosition(i);
            const bool after_byte = std::find(bytes.begin(), bytes.end(), i) != bytes.end();
            const bool layout_may = !t[i].isSpace() && (t[i - 1].isSpace() || qt.isAtBoundary() || after_byte);
            ASSERT_EQ(widgets::line_break_before(QStringView(t), i), layout_may) << qPrintable(t) << " at " << i;
        }
    }
}
