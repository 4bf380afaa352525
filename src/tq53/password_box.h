#pragma once
// The short-message password box of the TQ53 settings tab: at most 12
// characters; keys go through filter_hex_key, an accepted character goes in at
// the caret in place of the selection, and a ":" is added at the end of the
// text whenever its length is then 2 more than a multiple of 3, the caret
// following it. Typing eight digits into the emptied box gives four pairs,
// each followed by ":".
#include "widgets/hex_box.h"

namespace tq53 {

class PasswordBox : public widgets::FilteredKeyBox {
    Q_OBJECT
public:
    explicit PasswordBox(QWidget* parent = nullptr);

protected:
    void typed() override;
};

} // namespace tq53
