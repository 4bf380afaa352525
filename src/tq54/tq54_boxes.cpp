/*
 * Caps a multi-line box by counting each line break as two characters. room works out how much the
 * selection's replacement may take, and fitting cuts incoming text to that room. Keys,
 * input-method commits and pastes each pass their text through fitting before the base editor
 * inserts it, so no path can overfill the box. The receive area empties itself on a double click.
 */
#include "tq54_boxes.h"
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>

namespace tq54 {

namespace {
// The characters a text stands for when its line breaks are CR LF.
qsizetype crlf_length(const QString& text) { return text.size() + text.count(QLatin1Char('\n')); }
} // namespace

LimitedTextBox::LimitedTextBox(int max_length, QWidget* parent) : QPlainTextEdit(parent), max_length_(max_length)
{
    // Tab moves on to the next control, as in a one-line box.
    setTabChangesFocus(true);
}

QString LimitedTextBox::text() const
{
    QString t = toPlainText();
    // QPlainTextEdit keeps each line break as a single LF, so "ab\ncd" comes back as the six
    // characters "ab\r\ncd".
    return t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

qsizetype LimitedTextBox::room() const
{
    // selectedText separates paragraphs with U+2029, so those are turned back into LF before
    // counting. The selection's length is given back because typing replaces it. With max 10, text
    // "ab\ncd" (counted as 6) and nothing selected, room is 4.
    const QString selected = textCursor().selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return max_length_ - crlf_length(toPlainText()) + crlf_length(selected);
}

QString LimitedTextBox::fitting(const QString& text) const
{
    const qsizetype space = room();
    QString fit;
    qsizetype used = 0;
    for (QChar c : text) {
        // With room 3, the text "a\nb" keeps "a\n" (cost 3) and stops before "b".
        const int cost = c == QLatin1Char('\n') ? 2 : 1;
        if (used + cost > space)
            break;
        fit += c;
        used += cost;
    }
    return fit;
}

void LimitedTextBox::keyPressEvent(QKeyEvent* event)
{
    const bool line_break = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QString typed = line_break ? QStringLiteral("\n") : event->text();
    const bool types = line_break || (!typed.isEmpty() && typed.at(0).isPrint());
    // A printable key or Enter that does not wholly fit is swallowed. Keys with no printable text,
    // such as arrows or Backspace, go through.
    if (types && fitting(typed).size() < typed.size()) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void LimitedTextBox::inputMethodEvent(QInputMethodEvent* event)
{
    if (!event->commitString().isEmpty()) {
        const QString fit = fitting(event->commitString());
        if (fit.size() < event->commitString().size()) {
            QInputMethodEvent cut(event->preeditString(), event->attributes());
            cut.setCommitString(fit, event->replacementStart(), event->replacementLength());
            QPlainTextEdit::inputMethodEvent(&cut);
            event->accept();
            return;
        }
    }
    QPlainTextEdit::inputMethodEvent(event);
}

void LimitedTextBox::insertFromMimeData(const QMimeData* source)
{
    if (!source->hasText())
        return;
    QString text = source->text();
    // Pasted CR LF pairs and lone CRs become LF first, so each break is counted once, at two
    // characters.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    insertPlainText(fitting(text));
}

void ClearedByDoubleClickArea::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    clear();
}

} // namespace tq54
