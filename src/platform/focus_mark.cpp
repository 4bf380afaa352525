#include "platform/focus_mark.h"
#include "platform/opened_by_key.h"
#include "platform/readable_colours.h"
#include <QAbstractScrollArea>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

namespace platform {

namespace {

constexpr int mark_width = 2;
// A focus mark must stand out by 3:1 from what it covers; the margin keeps
// it there where it blends into a grey edge at a corner.
constexpr double mark_contrast = 3.5;
// The clear pixels between the mark and an option's or a check box's
// indicator.
constexpr int mark_gap = 1;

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

// The ring of pixels along the inside of r, `width` wide.
QRegion ring(const QRect& r, int width) { return QRegion(r) - QRegion(r.adjusted(width, width, -width, -width)); }

void fill(const QRegion& region, const QBrush& brush, QPainter* painter)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(Qt::NoPen);
    painter->setBrush(brush);
    for (const QRect& part : region)
        painter->drawRect(part);
    painter->restore();
}

void draw_mark(const QStyleOption* option, QPainter* painter)
{
    fill(ring(option->rect, mark_width), mark_colour(option->palette), painter);
}

// Controls whose style marks the focus only in the shade of their edge: the
// mark frames the whole control instead.
bool framed_whole(QStyle::ControlElement element)
{
    return element == QStyle::CE_PushButton || element == QStyle::CE_TabBarTab;
}

// Options and check boxes: the mark frames their caption, clear of it and of
// the indicator.
bool framed_caption(QStyle::ControlElement element)
{
    return element == QStyle::CE_RadioButton || element == QStyle::CE_CheckBox;
}

// Text areas, lists and grids: their frame is as wide as the mark, so that
// their viewport leaves it whole.
const QAbstractScrollArea* framed_area(const QWidget* widget)
{
    auto* area = qobject_cast<const QAbstractScrollArea*>(widget);
    return area && (area->focusPolicy() & Qt::TabFocus) ? area : nullptr;
}

// The box around what the painting did in an image that was transparent,
// in the coordinates of `at`'s top left corner.
QRect drawn_box(const QImage& drawing, QPoint at)
{
    QRect box;
    for (int y = 0; y < drawing.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(drawing.constScanLine(y));
        for (int x = 0; x < drawing.width(); ++x)
            if (qAlpha(line[x]) != 0)
                box |= QRect(x, y, 1, 1);
    }
    const qreal ratio = drawing.devicePixelRatio();
    return QRectF(box.x() / ratio, box.y() / ratio, box.width() / ratio, box.height() / ratio)
        .toAlignedRect()
        .translated(at);
}

class FocusMarkStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        // Text areas, lists, grids and one-line boxes have a frame as wide
        // as the mark, so that neither their viewport nor their text and its
        // selection paints over it.
        if (metric == PM_DefaultFrameWidth && (framed_area(widget) || qobject_cast<const QLineEdit*>(widget)))
            return mark_width;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element == PE_FrameFocusRect) {
            // The style's own rectangle, with the keyboard's focus only.
            if (option->state & State_KeyboardFocusChange)
                draw_mark(option, painter);
            return;
        }
        if (element == PE_PanelLineEdit && shows_focus(option)) {
            // The panel as without the focus (whose outline is one faint
            // pixel), then the mark over its edge.
            auto* panel = qstyleoption_cast<const QStyleOptionFrame*>(option);
            if (panel && panel->lineWidth > 0) {
                const QStyleOptionFrame plain = without_focus(*panel);
                QProxyStyle::drawPrimitive(element, &plain, painter, widget);
                draw_mark(option, painter);
                return;
            }
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (element != PE_Frame)
            return;
        if (const QAbstractScrollArea* area = framed_area(widget)) {
            // The style's one-pixel edge, then the area's ground out to it;
            // the frame is drawn alike with the focus and without, so the
            // mark takes its place.
            const QWidget* viewport = area->viewport();
            fill(ring(option->rect.adjusted(1, 1, -1, -1), mark_width - 1),
                 viewport->palette().brush(viewport->backgroundRole()), painter);
            if (shows_focus(option))
                draw_mark(option, painter);
        }
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if ((framed_whole(element) || framed_caption(element)) && shows_focus(option)) {
            // Drawn as without the focus, then marked. The copy keeps its
            // own type: the options have no virtual destructor, so a copy
            // held as a plain option would never free a button's caption.
            if (auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
                const QStyleOptionButton plain = without_focus(*button);
                QProxyStyle::drawControl(element, &plain, painter, widget);
                if (framed_caption(element))
                    fill(caption_mark(element, plain, painter, widget), mark_colour(option->palette), painter);
                else
                    draw_mark(option, painter);
                return;
            }
            if (auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option)) {
                const QStyleOptionTab plain = without_focus(*tab);
                QProxyStyle::drawControl(element, &plain, painter, widget);
                draw_mark(option, painter);
                return;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        // A list's box shows the focus in a faint outline of its own: drawn
        // as without the focus, then framed.
        auto* box = qstyleoption_cast<const QStyleOptionComboBox*>(option);
        if (control != CC_ComboBox || !box || !shows_focus(option)) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        const QStyleOptionComboBox plain = without_focus(*box);
        QProxyStyle::drawComplexControl(control, &plain, painter, widget);
        draw_mark(option, painter);
    }

private:
    template <class Option> static Option without_focus(const Option& option)
    {
        Option plain(option);
        plain.state &= ~State_HasFocus;
        return plain;
    }

    // Where an option or a check box shows the mark: a frame around its
    // caption, from beside the indicator, one pixel clear of it, to the
    // control's edges. It gives way to the caption's ink where a control is
    // too small to hold both (it is then as wide as the room there is), so
    // that it never covers the indicator or the caption.
    QRegion caption_mark(ControlElement element, const QStyleOptionButton& plain, QPainter* painter,
                         const QWidget* widget) const
    {
        const bool radio = element == CE_RadioButton;
        const QRect indicator =
            proxy()->subElementRect(radio ? SE_RadioButtonIndicator : SE_CheckBoxIndicator, &plain, widget);
        QStyleOptionButton label = plain;
        label.rect = proxy()->subElementRect(radio ? SE_RadioButtonContents : SE_CheckBoxContents, &plain, widget);
        QRect beside = plain.rect;
        if (plain.direction == Qt::RightToLeft)
            beside.setRight(indicator.left() - 1 - mark_gap);
        else
            beside.setLeft(indicator.right() + 1 + mark_gap);

        // The caption drawn alone shows where its ink lies.
        const qreal ratio = painter->device()->devicePixelRatio();
        QImage drawing((plain.rect.size() * ratio), QImage::Format_ARGB32_Premultiplied);
        drawing.setDevicePixelRatio(ratio);
        drawing.fill(Qt::transparent);
        QPainter canvas(&drawing);
        canvas.setFont(painter->font());
        canvas.translate(-plain.rect.topLeft());
        proxy()->drawControl(radio ? CE_RadioButtonLabel : CE_CheckBoxLabel, &label, &canvas, widget);
        canvas.end();
        const QRect ink = drawn_box(drawing, plain.rect.topLeft());
        return ring(beside, mark_width) - ink;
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
    installOpenedByKeyMark();
}

} // namespace platform
