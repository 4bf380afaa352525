/*
 * Drives a workspace window's title bar with the pointer, using the frame's style to find where
 * each part is drawn. Each click or double-click first sends a mouse move to the same spot, so the
 * frame knows what lies under the pointer. Afterwards, settle delivers the events this posted.
 */
#include "title_bar.h"
#include "virtual_clock.h"
#include <QApplication>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QStyleOptionTitleBar>
#include <QTest>

namespace harness {

namespace {

QStyleOptionTitleBar bar_option(QMdiSubWindow* frame)
{
    QStyleOptionTitleBar option;
    option.initFrom(frame);
    option.titleBarFlags = frame->windowFlags();
    option.titleBarState = frame->windowState();
    // The bar is as wide as the frame and as tall as the style's title-bar height, so the centres
    // the style gives are in the frame's own coordinates.
    option.rect = QRect(0, 0, frame->width(), frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, frame));
    return option;
}

void hover(QMdiSubWindow* frame, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, at, frame->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(frame, &move);
}

} // namespace

QPoint title_bar_button(QMdiSubWindow* frame, QStyle::SubControl button)
{
    const QStyleOptionTitleBar option = bar_option(frame);
    return frame->style()->subControlRect(QStyle::CC_TitleBar, &option, button, frame).center();
}

QPoint title_bar_caption(QMdiSubWindow* frame) { return title_bar_button(frame, QStyle::SC_TitleBarLabel); }

void click_title_bar(QMdiSubWindow* frame, QPoint at)
{
    hover(frame, at);
    QTest::mouseClick(frame, Qt::LeftButton, {}, at);
    settle();
}

void double_click_title_bar(QMdiSubWindow* frame, QPoint at)
{
    hover(frame, at);
    QTest::mouseDClick(frame, Qt::LeftButton, {}, at);
    settle();
}

} // namespace harness
