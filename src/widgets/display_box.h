#pragma once
// A box that only shows what its window writes into it and that the user
// needs to reach only to copy it: a ReadOnlyBox out of the Tab order, on the
// face of a disabled box, but with its text in the text colour, so that it
// reads as any text does; a click gives it the focus to select and copy.
// Inside a disabled frame it looks disabled with the frame.
#include "read_only_box.h"

namespace widgets {

class DisplayBox : public ReadOnlyBox {
    Q_OBJECT
public:
    explicit DisplayBox(QWidget* parent = nullptr);
};

} // namespace widgets
