#pragma once
// A hexadecimal input box: every key goes through filter_hex_key; an accepted
// character is put at the end of the text, wherever the caret was, and a ":"
// follows each pair of digits. Backspace and the caret keys act as usual.
#include <QLineEdit>

namespace shell {

class HexBox : public QLineEdit {
    Q_OBJECT
public:
    explicit HexBox(QWidget* parent = nullptr);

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
