// The Delete key in the hexadecimal and decimal input boxes: it deletes the
// character after the caret, as in any text box, and never types one. Text
// that an input method commits goes through the boxes' key filters.
#include "widgets/hex_keys.h"
#include "widgets/hex_box.h"
#include "widgets/read_only_box.h"
#include <QInputMethodEvent>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

namespace {

struct Box {
    const char* name;
    std::function<QWidget*()> make;
};

QString text_of(QWidget* w)
{
    if (auto* area = qobject_cast<QPlainTextEdit*>(w))
        return area->toPlainText();
    if (auto* area = qobject_cast<widgets::TextArea*>(w))
        return area->toPlainText();
    return static_cast<QLineEdit*>(w)->text();
}

void put(QWidget* w, const QString& text, int caret)
{
    if (auto* area = qobject_cast<QPlainTextEdit*>(w)) {
        area->setPlainText(text);
        QTextCursor c = area->textCursor();
        c.setPosition(caret);
        area->setTextCursor(c);
        return;
    }
    auto* box = static_cast<QLineEdit*>(w);
    box->setText(text);
    box->setCursorPosition(caret);
}

} // namespace

TEST(HexBoxKeys, DeleteDeletesForwardAndTypesNothing)
{
    const Box boxes[] = {
        {"HexBox", [] { return new widgets::HexBox; }},
        {"HexArea", [] { return new widgets::HexArea; }},
        {"hex FilteredKeyBox", [] { return new widgets::FilteredKeyBox(widgets::filter_hex_key, 6); }},
        {"decimal FilteredKeyBox", [] { return new widgets::FilteredKeyBox(widgets::filter_digit_key, 6); }},
    };
    for (const Box& b : boxes) {
        std::unique_ptr<QWidget> w(b.make());
        put(w.get(), QStringLiteral("12:34:"), 1);
        // The key as a desktop delivers it: Delete with the text U+007F.
        QTest::sendKeyEvent(QTest::Click, w.get(), Qt::Key_Delete, QString(QChar(0x7F)), Qt::NoModifier);
        EXPECT_EQ(text_of(w.get()), QStringLiteral("1:34:")) << b.name;
        // At the end of the text there is nothing to delete.
        put(w.get(), QStringLiteral("12"), 2);
        QTest::sendKeyEvent(QTest::Click, w.get(), Qt::Key_Delete, QString(QChar(0x7F)), Qt::NoModifier);
        EXPECT_EQ(text_of(w.get()), QStringLiteral("12")) << b.name;
    }
}

// An input method composes first (the box may show what is composed) and then
// commits its text. Of the committed text only what the key filter turns into
// a digit (or A to F) goes in, with the box's own key entry: no word such as
// 中 and no letter past F reaches a box of digits.
TEST(HexBoxKeys, CommittedTextGoesThroughTheKeyFilter)
{
    struct Row {
        const char* name;
        std::function<QWidget*()> make;
        const char* after;
    };
    const Row rows[] = {
        {"HexBox", [] { return new widgets::HexBox; }, "1A:2"},
        {"HexArea", [] { return new widgets::HexArea; }, "1A:2"},
        {"HexArea at the caret", [] { return new widgets::HexArea(nullptr, widgets::HexArea::Placement::at_caret); },
         "1A:2"},
        {"HexArea typing freely",
         [] {
             auto* a = new widgets::HexArea;
             a->setFiltering([] { return false; });
             return a;
         },
         "1中aG2"},
        {"HexTextArea", [] { return new widgets::HexTextArea; }, "1A:2"},
        {"hex FilteredKeyBox", [] { return new widgets::FilteredKeyBox(widgets::filter_hex_key, 6); }, "1A2"},
        {"decimal FilteredKeyBox", [] { return new widgets::FilteredKeyBox(widgets::filter_digit_key, 6); }, "12"},
        {"hex FilteredKeyBox with colons",
         [] {
             auto* b = new widgets::FilteredKeyBox(widgets::filter_hex_key, 9);
             b->setColonAfterPairs(true);
             return b;
         },
         "1A:2"},
        {"ReadOnlyBox",
         [] {
             auto* b = new widgets::ReadOnlyBox;
             b->setText(QStringLiteral("7"));
             return b;
         },
         "7"},
    };
    for (const Row& r : rows) {
        std::unique_ptr<QWidget> w(r.make());
        QInputMethodEvent composing(QStringLiteral("zhong"), {});
        QCoreApplication::sendEvent(w.get(), &composing);
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("1中aG2"));
        QCoreApplication::sendEvent(w.get(), &commit);
        EXPECT_EQ(text_of(w.get()), QString::fromUtf8(r.after)) << r.name;
    }
}
