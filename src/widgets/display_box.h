#pragma once
// A one-line box that only shows what its window writes into it: closed to
// typing and out of the Tab order, on the face of a disabled box, but with its
// text in the text colour, so that it reads as any text does; a click gives it
// the focus to select and copy. Inside a disabled frame it looks disabled with
// the frame.
#include <QLineEdit>

namespace widgets {

class DisplayBox : public QLineEdit {
    Q_OBJECT
public:
    explicit DisplayBox(QWidget* parent = nullptr);
};

} // namespace widgets
