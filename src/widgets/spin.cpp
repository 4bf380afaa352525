/*
 * Exposes a vertical scroll bar as a number box to assistive technology, and keeps the number as
 * the bar's value multiplied by sign_. A spin whose number rises upward therefore holds every
 * number negated in the bar. The accessibility factory is installed when the first spin is built,
 * and it returns an interface only for Spin objects.
 */
#include "spin.h"
#include <QAccessibleWidget>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace widgets {

namespace {

// What assistive technology reads of a spin: its number and range, not the
// bar's value.
class SpinAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit SpinAccessible(Spin* spin) : QAccessibleWidget(spin, QAccessible::SpinBox) {}

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? QString::number(spin()->number()) : QAccessibleWidget::text(t);
    }
    QVariant currentValue() const override { return spin()->number(); }
    void setCurrentValue(const QVariant& value) override { spin()->setNumber(value.toInt()); }
    QVariant maximumValue() const override { return spin()->highest(); }
    QVariant minimumValue() const override { return spin()->lowest(); }
    QVariant minimumStepSize() const override { return 1; }

private:
    // widget() is the Spin given to the constructor, so the static cast holds.
    Spin* spin() const { return static_cast<Spin*>(widget()); }
};

QAccessibleInterface* spin_factory(const QString&, QObject* object)
{
    if (auto* spin = qobject_cast<Spin*>(object))
        return new SpinAccessible(spin);
    return nullptr;
}

} // namespace

Spin::Spin(int lowest, int highest, QWidget* parent, Rising rising)
    : QScrollBar(Qt::Vertical, parent), sign_(rising == Rising::up ? -1 : 1)
{
    // A static local is initialised once, so the factory is installed once however many spins are
    // built.
    static const bool accessible = (QAccessible::installFactory(spin_factory), true);
    Q_UNUSED(accessible);
    setFocusPolicy(Qt::StrongFocus);
    setNumberRange(lowest, highest);
    // The range is set before the number so that the number lands inside it.
    setNumber(lowest);
    // valueChanged is private to users of Spin; this re-emits each change of the bar's value as a
    // number.
    connect(this, &QScrollBar::valueChanged, this, [this] { emit numberChanged(number()); });
}

void Spin::setNumberRange(int lowest, int highest)
{
    if (sign_ > 0)
        setRange(lowest, highest);
    else
        setRange(-highest, -lowest);
}

void Spin::paintEvent(QPaintEvent* event)
{
    QScrollBar::paintEvent(event);
    if (!hasFocus())
        return;
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    // The focus frame is inset one pixel and drawn after the bar, so it lies on top of it.
    focus.rect = rect().adjusted(1, 1, -1, -1);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
}

} // namespace widgets
