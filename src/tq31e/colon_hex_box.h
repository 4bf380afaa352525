#pragma once
// A box for hexadecimal pairs each followed by ":" ("00:01:"): every key
// passes filter_hex_key and its character replaces the selection; after any
// key but Backspace and Delete, and after text that an input method commits,
// a text whose length leaves 2 when divided by 3 gets ":" at its end, with
// the caret there.
#include "widgets/hex_box.h"

namespace tq31e {

class ColonHexBox : public widgets::FilteredKeyBox {
    Q_OBJECT
public:
    explicit ColonHexBox(int max_length, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    void close_pair();
};

} // namespace tq31e
