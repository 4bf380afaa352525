// The Delete key in the hexadecimal and decimal input boxes: it deletes the
// character after the caret, as in any text box, and never types one.
#include "widgets/hex_keys.h"
#include "widgets/hex_box.h"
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
        {"HexBox", [] { return new shell::HexBox; }},
        {"HexArea", [] { return new shell::HexArea; }},
        {"hex FilteredKeyBox", [] { return new shell::FilteredKeyBox(shell::filter_hex_key, 6); }},
        {"decimal FilteredKeyBox", [] { return new shell::FilteredKeyBox(shell::filter_digit_key, 6); }},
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
