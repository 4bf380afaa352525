#pragma once
// A spin: a small vertical scroll bar that holds a whole number within a
// range; its window shows the number in the box beside it. The upper arrow,
// the Up key, Page Up and the wheel turned away from the user raise the
// number; the lower arrow, the Down key, Page Down and the wheel turned
// toward the user lower it. Tab reaches it, and it shows when it has the
// focus.
#include <QScrollBar>

namespace widgets {

class Spin : public QScrollBar {
    Q_OBJECT
public:
    // Which way the number rises: up for a count; down for a position in a
    // list of words read from top to bottom, which the lower arrow moves on.
    enum class Rising { up, down };

    // A spin at its lowest number.
    Spin(int lowest, int highest, QWidget* parent = nullptr, Rising rising = Rising::up);

    int number() const { return sign_ * value(); }
    // A number beyond the range comes to its nearest end.
    void setNumber(int number) { setValue(sign_ * number); }
    int lowest() const { return sign_ > 0 ? minimum() : -maximum(); }
    int highest() const { return sign_ > 0 ? maximum() : -minimum(); }
    // A number beyond the new range comes to its nearest end.
    void setNumberRange(int lowest, int highest);

signals:
    // The number changed, by the user or by code.
    void numberChanged(int number);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // A scroll bar's value grows from its top down: where the number rises
    // upward, the bar holds it negated. The bar's own value and range are
    // not the number's.
    using QScrollBar::maximum;
    using QScrollBar::minimum;
    using QScrollBar::setMaximum;
    using QScrollBar::setMinimum;
    using QScrollBar::setRange;
    using QScrollBar::setValue;
    using QScrollBar::value;
    using QScrollBar::valueChanged;

    int sign_;
};

} // namespace widgets
