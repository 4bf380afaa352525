#pragma once
// Boxes whose text only their window sets (a spin's number, a value the module
// reported, a computed list): read-only, so that no key, paste, cut, delete,
// undo or drop changes them and their context menus offer only 复制 and 全选,
// and closed to an input method, whose committed text Qt would otherwise put
// even into a read-only box. The user can still select and copy their text,
// and Tab reaches them; they look as boxes the user types into.
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace widgets {

template <class Box> class ClosedToInputMethod : public Box {
public:
    explicit ClosedToInputMethod(QWidget* parent = nullptr) : Box(parent) { Box::setReadOnly(true); }
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override
    {
        if (query == Qt::ImEnabled)
            return false;
        return Box::inputMethodQuery(query);
    }

protected:
    void inputMethodEvent(QInputMethodEvent* event) override { event->accept(); }
};

// One line.
class ReadOnlyBox : public ClosedToInputMethod<QLineEdit> {
    Q_OBJECT
public:
    using ClosedToInputMethod::ClosedToInputMethod;
};

// Several lines.
class ReadOnlyTextBox : public ClosedToInputMethod<QPlainTextEdit> {
    Q_OBJECT
public:
    using ClosedToInputMethod::ClosedToInputMethod;
};

} // namespace widgets
