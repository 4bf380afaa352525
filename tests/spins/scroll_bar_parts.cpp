/*
 * Finds where a scroll bar's style puts its arrows and handle, then clicks the centre of one, so
 * tests hit the spot a user would; part_rect fills in the same option the bar would give its
 * style.
 */
#include "scroll_bar_parts.h"
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>

namespace spins {

QRect part_rect(const QScrollBar* bar, QStyle::SubControl part)
{
    // The bar's own style option, as it paints and hit-tests itself.
    QStyleOptionSlider option;
    option.initFrom(bar);
    // No part is asked for as drawn or pressed; only the geometry is wanted.
    option.subControls = QStyle::SC_None;
    option.activeSubControls = QStyle::SC_None;
    option.orientation = bar->orientation();
    if (bar->orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    // Without the range, position and steps, the style could not size or place the handle.
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}

void click_part(QScrollBar* bar, QStyle::SubControl part)
{
    QTest::mouseClick(bar, Qt::LeftButton, {}, part_rect(bar, part).center());
}

} // namespace spins
