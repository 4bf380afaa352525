#pragma once
// The text boxes of the TQ54 test window that behave unlike the shell's.
#include "widgets/text_area.h"
#include <QPlainTextEdit>

namespace tq54 {

// A multi-line box of at most max_length characters, a line break counting
// as the two characters CR LF that it stands for: typing, pasting or an input
// method puts in only what fits.
class LimitedTextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    LimitedTextBox(int max_length, QWidget* parent = nullptr);
    // The text with its line breaks as CR LF.
    QString text() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // How many characters of the selection's replacement still fit.
    qsizetype room() const;
    // The part of text that fits, cut before a line break that would not.
    QString fitting(const QString& text) const;

    int max_length_;
};

// The receive area: a double click empties it.
class ClearedByDoubleClickArea : public widgets::TextArea {
    Q_OBJECT
public:
    using widgets::TextArea::TextArea;

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

} // namespace tq54
