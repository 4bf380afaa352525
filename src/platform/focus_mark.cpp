#include "platform/focus_mark.h"
#include "platform/readable_colours.h"
#include <QAbstractScrollArea>
#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <memory>

namespace platform {

namespace {

constexpr int mark_width = 2;
// A focus mark must stand out by 3:1 from what it covers; the margin keeps
// it there where it blends into a grey edge at a corner.
constexpr double mark_contrast = 3.5;

// Whether the control drawn with this option shows the focus: it has it, and
// the keyboard has moved it, as the style's own mark shows only then.
bool shows_focus(const QStyleOption* option)
{
    return (option->state & QStyle::State_HasFocus) && (option->state & QStyle::State_KeyboardFocusChange);
}

// The highlight, darkened until it stands out from the grey of a control's
// edge, and so from the lighter ground of the window.
QColor mark_colour(const QPalette& palette)
{
    QColor mark = palette.color(QPalette::Active, QPalette::Highlight);
    const QColor edge = palette.color(QPalette::Active, QPalette::Mid);
    while (contrast_ratio(mark, edge) < mark_contrast && mark.value() > 0)
        mark = mark.darker(110);
    return mark;
}

void draw_mark(const QStyleOption* option, QPainter* painter)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(Qt::NoPen);
    painter->setBrush(mark_colour(option->palette));
    const QRect r = option->rect;
    const QRegion frame = QRegion(r) - QRegion(r.adjusted(mark_width, mark_width, -mark_width, -mark_width));
    for (const QRect& part : frame)
        painter->drawRect(part);
    painter->restore();
}

// Controls whose style marks the focus around their caption, or only in the
// shade of their edge: the mark frames the whole control instead.
bool framed_whole(QStyle::ControlElement element)
{
    return element == QStyle::CE_RadioButton || element == QStyle::CE_CheckBox || element == QStyle::CE_PushButton ||
           element == QStyle::CE_TabBarTab;
}

class FocusMarkStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element == PE_FrameFocusRect) {
            // The style's own rectangle, with the keyboard's focus only.
            if (option->state & State_KeyboardFocusChange)
                draw_mark(option, painter);
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        // A text area's or a grid's frame is drawn alike with the focus and
        // without: the mark takes its place.
        if (element == PE_Frame && shows_focus(option) && qobject_cast<const QAbstractScrollArea*>(widget))
            draw_mark(option, painter);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (!framed_whole(element) || !shows_focus(option)) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        // Drawn as without the focus, then framed.
        std::unique_ptr<QStyleOption> plain(clone(option));
        plain->state &= ~State_HasFocus;
        QProxyStyle::drawControl(element, plain.get(), painter, widget);
        draw_mark(option, painter);
    }

private:
    static QStyleOption* clone(const QStyleOption* option)
    {
        if (auto* button = qstyleoption_cast<const QStyleOptionButton*>(option))
            return new QStyleOptionButton(*button);
        if (auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option))
            return new QStyleOptionTab(*tab);
        return new QStyleOption(*option);
    }
};

} // namespace

void installFocusMark()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QApplication::setStyle(new FocusMarkStyle(QApplication::style()->name()));
}

} // namespace platform
