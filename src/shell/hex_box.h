#pragma once
// A hexadecimal input box: every key goes through filter_hex_key; an accepted
// character is put at the end of the text, wherever the caret was, and a ":"
// follows each pair of digits. Backspace and the caret keys act as usual.
#include <QLineEdit>
#include <QPlainTextEdit>

namespace shell {

class HexBox : public QLineEdit {
    Q_OBJECT
public:
    explicit HexBox(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// A multi-line area with the same key entry: accepted characters go to the
// end of the text, a ":" follows each pair of digits.
class HexArea : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit HexArea(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// A box that ignores every key (its text is set by code).
class ReadOnlyKeysBox : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace shell
