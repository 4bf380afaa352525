// The long-text area: the text it holds is the text a plain text box would
// hold, long texts come in turn by turn without changing it, and the user
// selects, copies and edits as in a text box.
#include "harness/resident_memory.h"
#include "harness/text_changes.h"
#include "harness/virtual_clock.h"
#include "shell/received_bytes.h"
#include "protocol/hex_text.h"
#include "widgets/text_area.h"
#include "widgets/text_area_accessible.h"
#include "platform/geometry.h"
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <vector>

using widgets::TextArea;

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define UNDER_ADDRESS_SANITIZER
#endif
#endif

namespace {

class TextAreaTest : public ::testing::Test {
protected:
    TextAreaTest()
    {
        platform::setClock(&clock);
        area = std::make_unique<TextArea>();
        area->setFont(platform::font(QStringLiteral("宋体"), 10.5));
        area->resize(385, 185);
        area->show();
    }
    ~TextAreaTest() override
    {
        area.reset();
        platform::setClock(nullptr);
    }
    void keys(std::initializer_list<std::pair<Qt::Key, Qt::KeyboardModifiers>> presses)
    {
        for (auto [key, modifiers] : presses)
            QTest::keyClick(area.get(), key, modifiers);
    }
    // A point on the left edge of the character at pos.
    QPoint at(qsizetype pos) const { return area->characterRect(pos).topLeft() + QPoint(1, 2); }

    harness::VirtualClock clock;
    std::unique_ptr<TextArea> area;
};

shell::ReceivedBytes received(const QByteArray& bytes)
{
    shell::ReceivedBytes r;
    r.append(bytes);
    return r;
}

QByteArray some_bytes(qsizetype n)
{
    QByteArray b(n, Qt::Uninitialized);
    for (qsizetype i = 0; i < n; ++i)
        b[i] = char(i * 37 + i / 251);
    return b;
}

struct Put {
    bool replace; // setPlainText, else appendAtEnd
    QString text;
};

struct SameTextCase {
    const char* name;
    std::vector<Put> puts;
};

} // namespace

// Whatever is put in, the area holds what a plain text box holds.
TEST_F(TextAreaTest, HoldsWhatAPlainTextBoxHolds)
{
    const SameTextCase cases[] = {
        {"CR LF and lone CR", {{false, QStringLiteral("a\r\nb\rc\n\rd\r\n")}}},
        {"CR and LF put in apart", {{false, QStringLiteral("a\r")}, {false, QStringLiteral("\nb")}}},
        {"log lines",
         {{false, QStringLiteral("接收数据：  D7:01:\r\n")}, {false, QStringLiteral("发射数据：  41:\r\n42:\r\n")}}},
        {"replaced",
         {{false, QStringLiteral("old\r\n")}, {true, QStringLiteral("41:42:\r\n")}, {false, QStringLiteral("x")}}},
        {"empty puts", {{false, QString()}, {true, QString()}, {false, QStringLiteral("\r\n\r\n")}}},
    };
    for (const SameTextCase& c : cases) {
        SCOPED_TRACE(c.name);
        QPlainTextEdit box;
        area->clear();
        for (const Put& p : c.puts) {
            if (p.replace) {
                box.setPlainText(p.text);
                area->setPlainText(p.text);
            } else {
                box.moveCursor(QTextCursor::End);
                box.insertPlainText(p.text);
                area->appendAtEnd(p.text);
            }
        }
        EXPECT_EQ(area->toPlainText(), box.toPlainText());
        EXPECT_EQ(area->length(), box.toPlainText().size());
    }
}

// A long text comes in a slice at once and the rest turn by turn; what is
// put in meanwhile waits its turn, and the text comes out exact.
TEST_F(TextAreaTest, LongTextComesInTurnByTurnAndExact)
{
    const QByteArray bytes = some_bytes(1500000);
    area->appendAtEnd(QStringLiteral("head\r\n"));
    area->appendAtEnd(shell::hex_colon_pieces(received(bytes), 0));
    area->appendAtEnd(QStringLiteral("\r\ntail"));
    const QString whole = QStringLiteral("head\n") + protocol::to_hex_colon_text(bytes) + QStringLiteral("\ntail");
    EXPECT_TRUE(area->filling());
    EXPECT_GT(area->length(), 0);
    EXPECT_LT(area->length(), whole.size());
    clock.advance(0);
    EXPECT_FALSE(area->filling());
    EXPECT_EQ(area->toPlainText(), whole);
    // The caret followed the text to its end.
    EXPECT_EQ(area->cursorPosition(), whole.size());
}

TEST_F(TextAreaTest, WhatIsStillToComeEndsWithTheText)
{
    const QByteArray bytes = some_bytes(1500000);
    const QString hex = protocol::to_hex_colon_text(bytes);
    struct Case {
        const char* name;
        std::function<void()> then;
        QString text;
    };
    const Case cases[] = {
        {"flushed", [this] { area->flush(); }, hex},
        {"cleared", [this] { area->clear(); }, QString()},
        {"replaced", [this] { area->setPlainText(QStringLiteral("new")); }, QStringLiteral("new")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        area->setPlainText(shell::hex_colon_pieces(received(bytes), 0));
        ASSERT_TRUE(area->filling());
        c.then();
        EXPECT_FALSE(area->filling());
        clock.advance(0);
        EXPECT_EQ(area->toPlainText(), c.text);
    }
    // A replaced text shows from its top, with the caret at its start.
    EXPECT_EQ(area->cursorPosition(), 0);
}

TEST_F(TextAreaTest, SelectAndCopyWithTheKeysAsInATextBox)
{
    area->setReadOnly(true);
    area->setPlainText(QStringLiteral("first line\n"));
    area->appendAtEnd(shell::hex_colon_pieces(received(QByteArray::fromHex("1234AB")), 0));
    area->appendAtEnd(QStringLiteral("\nlast"));
    area->setFocus();
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    struct Case {
        std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
        QString selected;
    };
    const Case cases[] = {
        {{{Qt::Key_Home, ctrl}, {Qt::Key_Right, shift}, {Qt::Key_Right, shift}, {Qt::Key_Right, shift}},
         QStringLiteral("fir")},
        {{{Qt::Key_Home, ctrl}, {Qt::Key_Down, none}, {Qt::Key_End, shift}}, QStringLiteral("12:34:AB:")},
        {{{Qt::Key_End, ctrl}, {Qt::Key_Home, shift}}, QStringLiteral("last")},
        {{{Qt::Key_Home, ctrl}, {Qt::Key_Right, ctrl | shift}}, QStringLiteral("first ")},
        {{{Qt::Key_A, ctrl}}, QStringLiteral("first line\n12:34:AB:\nlast")},
    };
    for (const Case& c : cases) {
        for (auto [key, modifiers] : c.keys)
            QTest::keyClick(area.get(), key, modifiers);
        EXPECT_EQ(area->selectedText(), c.selected);
        QTest::keyClick(area.get(), Qt::Key_C, ctrl);
        EXPECT_EQ(QApplication::clipboard()->text(), c.selected);
    }
}

TEST_F(TextAreaTest, SelectWithTheMouse)
{
    area->setReadOnly(true);
    area->setPlainText(QStringLiteral("first line\nsecond line"));
    QWidget* view = area->viewport();
    QTest::mousePress(view, Qt::LeftButton, {}, at(2));
    QTest::mouseMove(view, at(14));
    QTest::mouseRelease(view, Qt::LeftButton, {}, at(14));
    EXPECT_EQ(area->selectedText(), QStringLiteral("rst line\nsec"));
    QTest::mouseClick(view, Qt::LeftButton, Qt::ShiftModifier, at(17));
    EXPECT_EQ(area->selectedText(), QStringLiteral("rst line\nsecond"));
    QTest::mouseDClick(view, Qt::LeftButton, {}, at(13));
    EXPECT_EQ(area->selectedText(), QStringLiteral("second"));
}

TEST_F(TextAreaTest, BackspaceAndDeleteEditOnlyAnAreaThatIsNotReadOnly)
{
    struct Case {
        bool read_only;
        qsizetype anchor, caret;
        Qt::Key key;
        QString text;
    };
    const Case cases[] = {
        {false, 2, 2, Qt::Key_Backspace, QStringLiteral("1:3")},
        {false, 2, 2, Qt::Key_Delete, QStringLiteral("123")},
        {false, 1, 4, Qt::Key_Backspace, QStringLiteral("1")},
        {false, 0, 0, Qt::Key_Backspace, QStringLiteral("12:3")},
        {true, 2, 2, Qt::Key_Backspace, QStringLiteral("12:3")},
        {true, 0, 4, Qt::Key_Delete, QStringLiteral("12:3")},
    };
    area->setFocus();
    for (const Case& c : cases) {
        area->setReadOnly(c.read_only);
        area->setPlainText(QStringLiteral("12:3"));
        area->setSelection(c.anchor, c.caret);
        QTest::keyClick(area.get(), c.key);
        EXPECT_EQ(area->toPlainText(), c.text) << c.anchor << "-" << c.caret;
    }
}

// An area that is not read-only takes what is typed, what an input method
// commits and what is pasted in place of the selection, and cut takes the
// selection out; a read-only area keeps its text.
TEST_F(TextAreaTest, TypingPastingAndCutEditOnlyAnAreaThatIsNotReadOnly)
{
    enum class How { keys, enter, commit, paste, cut };
    struct Case {
        const char* name;
        bool read_only;
        qsizetype anchor, caret;
        How how;
        QString input;
        QString text;
        qsizetype caret_after;
    };
    const Case cases[] = {
        {"KeysAtTheCaret", false, 2, 2, How::keys, QStringLiteral("ab"), QStringLiteral("12ab:3"), 4},
        {"KeyOverTheSelection", false, 1, 4, How::keys, QStringLiteral("x"), QStringLiteral("1x"), 2},
        {"EnterStartsALine", false, 2, 2, How::enter, {}, QStringLiteral("12\n:3"), 3},
        {"Committed", false, 4, 4, How::commit, QStringLiteral("中文"), QStringLiteral("12:3中文"), 6},
        {"PastedLineEnds", false, 0, 0, How::paste, QStringLiteral("A\r\nB\rC"), QStringLiteral("A\nB\nC12:3"), 5},
        {"Cut", false, 0, 3, How::cut, {}, QStringLiteral("3"), 0},
        {"ReadOnlyKeys", true, 2, 2, How::keys, QStringLiteral("ab"), QStringLiteral("12:3"), 2},
        {"ReadOnlyCommit", true, 2, 2, How::commit, QStringLiteral("中"), QStringLiteral("12:3"), 2},
        {"ReadOnlyPaste", true, 2, 2, How::paste, QStringLiteral("A"), QStringLiteral("12:3"), 2},
        {"ReadOnlyCut", true, 0, 3, How::cut, {}, QStringLiteral("12:3"), 3},
    };
    area->setFocus();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        area->setReadOnly(c.read_only);
        area->setPlainText(QStringLiteral("12:3"));
        area->setSelection(c.anchor, c.caret);
        QGuiApplication::clipboard()->setText(c.input);
        switch (c.how) {
        case How::keys:
            QTest::keyClicks(area.get(), c.input);
            break;
        case How::enter:
            QTest::keyClick(area.get(), Qt::Key_Return);
            break;
        case How::commit: {
            QInputMethodEvent commit;
            commit.setCommitString(c.input);
            QCoreApplication::sendEvent(area.get(), &commit);
            break;
        }
        case How::paste:
            QTest::keyClick(area.get(), Qt::Key_V, Qt::ControlModifier);
            break;
        case How::cut:
            QTest::keyClick(area.get(), Qt::Key_X, Qt::ControlModifier);
            EXPECT_EQ(QGuiApplication::clipboard()->text(), c.read_only ? QString() : QStringLiteral("12:"));
            break;
        }
        EXPECT_EQ(area->toPlainText(), c.text);
        EXPECT_EQ(area->cursorPosition(), c.caret_after);
    }
}

// Text typed into the middle of long hex text wraps the lines after it as
// if the whole text had come at once.
TEST_F(TextAreaTest, TypingInsideATextWrapsItAgain)
{
    const QString hex = protocol::to_hex_colon_text(QByteArray::fromHex(QByteArray("1017192021").repeated(60)));
    area->setPlainText(hex + QStringLiteral("\nend"));
    area->setSelection(40, 40);
    QTest::keyClicks(area.get(), QStringLiteral("zz "));
    TextArea whole;
    whole.setFont(area->font());
    whole.resize(area->size());
    whole.show();
    whole.setPlainText(hex.left(40) + QStringLiteral("zz ") + hex.mid(40) + QStringLiteral("\nend"));
    ASSERT_EQ(area->toPlainText(), whole.toPlainText());
    for (qsizetype pos = 0; pos <= whole.length(); ++pos)
        ASSERT_EQ(area->characterRect(pos).left(), whole.characterRect(pos).left()) << pos;
}

TEST_F(TextAreaTest, AssistiveTechnologyReadsTheText)
{
    area->setAccessibleName(QStringLiteral("接收区"));
    area->setReadOnly(true);
    area->setPlainText(QStringLiteral("41:42:\n43:"));
    area->setSelection(3, 6);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(area.get());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::EditableText);
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("接收区"));
    EXPECT_EQ(a->text(QAccessible::Value), QStringLiteral("41:42:\n43:"));
    EXPECT_TRUE(a->state().readOnly);
    EXPECT_TRUE(a->state().multiLine);
    QAccessibleTextInterface* t = a->textInterface();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->characterCount(), 10);
    EXPECT_EQ(t->text(7, 10), QStringLiteral("43:"));
    int start = 0, end = 0;
    t->selection(0, &start, &end);
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(3, 6));
    EXPECT_EQ(t->cursorPosition(), 6);
    EXPECT_EQ(t->offsetAtPoint(area->viewport()->mapToGlobal(at(8))), 8);
}

// What goes in at once is told once, at the position where it starts; a
// long text goes in a slice per turn, and each slice is told in notices of
// at most notified_chars characters, one after another.
TEST_F(TextAreaTest, AssistiveTechnologyIsToldOfInsertionsInShortNotices)
{
    using C = harness::TextChanges::Change;
    area->setPlainText(QStringLiteral("ab\n"));
    const harness::TextChanges told;
    ASSERT_TRUE(QAccessible::isActive());
    area->appendAtEnd(widgets::pieces_of({widgets::pieces_of(QStringLiteral("cd\r\n")),
                                          shell::hex_colon_pieces(received(QByteArray::fromHex("0102")), 0),
                                          widgets::pieces_of(QStringLiteral("\r\n"))}));
    EXPECT_EQ(told.changes, (std::vector<C>{{QAccessible::TextInserted, 3, QStringLiteral("cd\n01:02:\n")}}));

    const QByteArray bytes = some_bytes(1500000); // three turns' worth
    const QString hex = protocol::to_hex_colon_text(bytes);
    area->appendAtEnd(shell::hex_colon_pieces(received(bytes), 0));
    clock.advance(0);
    ASSERT_FALSE(area->filling());
    ASSERT_GE(told.changes.size(), 3u);
    QString inserted;
    for (size_t i = 1; i < told.changes.size(); ++i) {
        EXPECT_EQ(told.changes[i].type, QAccessible::TextInserted);
        EXPECT_EQ(told.changes[i].position, 13 + inserted.size()) << i;
        EXPECT_LE(told.changes[i].text.size(), widgets::notified_chars) << i;
        inserted += told.changes[i].text;
    }
    EXPECT_EQ(inserted, hex);
}

// A text put in at once is told in as many notices as it takes
// notified_chars at a time, each where its part starts.
TEST_F(TextAreaTest, AssistiveTechnologyIsToldOfALongInsertionPartByPart)
{
    constexpr qsizetype most = widgets::notified_chars;
    const std::pair<qsizetype, std::vector<qsizetype>> cases[] = {
        {most - 1, {most - 1}},
        {most, {most}},
        {most + 1, {most, 1}},
        {3 * most, {most, most, most}},
    };
    for (const auto& [size, parts] : cases) {
        SCOPED_TRACE(size);
        area->setPlainText(QStringLiteral("ab"));
        const harness::TextChanges told;
        QString text(size, u'x');
        text[size - 1] = u'y';
        area->appendAtEnd(text);
        ASSERT_EQ(told.changes.size(), parts.size());
        QString inserted;
        for (size_t i = 0; i < parts.size(); ++i) {
            EXPECT_EQ(told.changes[i].position, 2 + inserted.size()) << i;
            EXPECT_EQ(told.changes[i].text.size(), parts[i]) << i;
            inserted += told.changes[i].text;
        }
        EXPECT_EQ(inserted, text);
    }
}

// Emptying the area tells of a removal from its start that names the text
// removed, or only its first 4096 characters, however much the area held:
// the removal costs the same whatever the area holds.
TEST_F(TextAreaTest, AssistiveTechnologyIsToldOfAClearWithoutTheWholeText)
{
    const QByteArray bytes = some_bytes(1500000);
    const QString hex = protocol::to_hex_colon_text(bytes);
    const QByteArray huge = bytes.repeated(4); // as hex, more than the area gives back in a turn
    const struct {
        const char* name;
        std::function<void()> fill;
        QString told;
    } cases[] = {
        {"short", [this] { area->setPlainText(QStringLiteral("ab\ncd")); }, QStringLiteral("ab\ncd")},
        {"long",
         [&] {
             area->setPlainText(shell::hex_colon_pieces(received(bytes), 0));
             area->flush();
         },
         hex.left(4096)},
        {"still coming", [&] { area->setPlainText(shell::hex_colon_pieces(received(bytes), 0)); }, hex.left(4096)},
        {"longer than what goes in a turn",
         [&] {
             area->setPlainText(shell::hex_colon_pieces(received(huge), 0));
             area->flush();
         },
         hex.left(4096)},
        {"empty", [this] { area->setPlainText(QString()); }, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.fill();
        const harness::TextChanges told;
        area->clear();
        EXPECT_EQ(area->length(), 0);
        // The area goes on at once, also while the memory of what it held
        // comes back over the next turns.
        area->appendAtEnd(QStringLiteral("next\r\n"));
        EXPECT_EQ(area->toPlainText(), QStringLiteral("next\n"));
        clock.advance(0);
        EXPECT_EQ(area->toPlainText(), QStringLiteral("next\n"));
        EXPECT_EQ(area->cursorPosition(), 5);
        if (c.told.isEmpty()) {
            EXPECT_EQ(told.changes.size(), 1u);
            continue;
        }
        ASSERT_EQ(told.changes.size(), 2u);
        EXPECT_EQ(told.changes[0], (harness::TextChanges::Change{QAccessible::TextRemoved, 0, c.told}));
    }
}

// A real area past 2^31 characters: the accessibility interface counts in
// int, and reads INT_MAX for its length and caret, never a negative or
// wrapped count. The area is not shown, so its lines end only at line ends:
// one after each block of bytes.
TEST(TextAreaPast2To31, CountsAndCaretReadAsIntMax)
{
#ifdef UNDER_ADDRESS_SANITIZER
    // Two billion characters take minutes under the sanitizers; the clamp
    // itself is checked there by AccessibleCount below.
    GTEST_SKIP() << "too slow under the address sanitizer";
#endif
    harness::VirtualClock clock;
    platform::setClock(&clock);
    {
        TextArea area;
        const QByteArray block(65536, '\x5A'); // one block, shared by every piece
        constexpr qsizetype line = 3 * 65536 + 1;
        constexpr qsizetype chars = (qsizetype(1) << 31) + 2 * line;
        area.appendAtEnd([&, put = qsizetype(0)](qsizetype) mutable {
            widgets::TextPiece piece;
            if (put < chars) {
                if (put % line == 0)
                    piece.hex = block;
                else
                    piece.text = QStringLiteral("\n");
            }
            put += piece.size();
            return piece;
        });
        area.flush();
        ASSERT_GE(area.length(), chars);
        QAccessibleTextInterface* t = QAccessible::queryAccessibleInterface(&area)->textInterface();
        ASSERT_NE(t, nullptr);
        constexpr int int_max = std::numeric_limits<int>::max();
        EXPECT_EQ(t->characterCount(), int_max);
        EXPECT_EQ(t->cursorPosition(), int_max);
        QString expected;
        for (qsizetype p = int_max - 6; p < int_max; ++p)
            expected += p % line == line - 1 ? QChar(u'\n') : QChar(u"5A:"[p % line % 3]);
        EXPECT_EQ(t->text(int_max - 6, int_max), expected);
        area.setSelection(area.length() - 3, area.length());
        int start = 0, end = 0;
        t->selection(0, &start, &end);
        EXPECT_EQ(std::make_pair(start, end), std::make_pair(int_max, int_max));
    }
    platform::setClock(nullptr);
}

// Emptied, a long text gives its memory back a slice per turn, and back to
// the system: once it has, the program is no larger than before the text
// came, instead of keeping what it freed until it ends.
TEST(TextAreaRelease, GivesALongTextsMemoryBackToTheSystem)
{
#ifdef UNDER_ADDRESS_SANITIZER
    GTEST_SKIP() << "the address sanitizer's allocator keeps freed memory aside";
#endif
    harness::VirtualClock clock;
    platform::setClock(&clock);
    {
        TextArea area;
        area.resize(385, 185);
        area.show();
        const qint64 before_kb = harness::resident_kb();
        // Datagrams of 1 KB after a header line each, as a flood brings
        // them: each datagram's bytes are its own.
        const QByteArray datagram = some_bytes(1024);
        constexpr int datagrams = 60000;
        area.appendAtEnd([&, n = 0, hex = false](qsizetype) mutable {
            widgets::TextPiece piece;
            if (n < datagrams) {
                if (hex)
                    piece.hex = QByteArray(datagram.constData(), datagram.size());
                else
                    piece.text = QStringLiteral("127.0.0.1:40000\r\n");
                n += hex;
                hex = !hex;
            }
            return piece;
        });
        area.flush();
        const qint64 filled_kb = harness::resident_kb() - before_kb;
        ASSERT_GT(filled_kb, 64 * 1024) << "the text took too little memory to tell";
        area.clear();
        ASSERT_TRUE(area.releasing());
        while (area.releasing())
            clock.advance(0);
        EXPECT_LT(harness::resident_kb() - before_kb, filled_kb / 8) << "filled: " << filled_kb << " KiB";
    }
    platform::setClock(nullptr);
}

// The accessibility interface counts in int: a receive area past 2^31
// characters reports INT_MAX, never a negative or wrapped count.
TEST(AccessibleCount, ClampsEveryLengthToTheIntRange)
{
    constexpr qsizetype int_max = std::numeric_limits<int>::max();
    const std::pair<qsizetype, int> cases[] = {
        {0, 0},
        {10, 10},
        {int_max - 1, int(int_max - 1)},
        {int_max, int(int_max)},
        {int_max + 1, int(int_max)},              // 2^31: the count that read negative
        {qsizetype(1) << 32, int(int_max)},       // would wrap to 0
        {(qsizetype(1) << 32) + 5, int(int_max)}, // would wrap to 5
        {std::numeric_limits<qsizetype>::max(), int(int_max)},
        {-1, 0},
    };
    for (const auto& [n, count] : cases)
        EXPECT_EQ(widgets::accessible_count(n), count) << n;
}
