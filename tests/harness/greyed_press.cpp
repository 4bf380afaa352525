/*
 * Presses a button with Space and, while it stays disabled, types a digit at each virtual-clock
 * step and at each pause the clock reports, noting where the focus was and which edit boxes the
 * digit changed. Once the button is enabled again, or the limit runs out, it notes the focus and
 * types one more digit. expect_focus_held then checks those notes: the button greyed at least
 * once, every key typed while grey went to the window itself, the button had the focus afterwards,
 * and no box changed. The clock's on_pause handler is swapped in only for the press and then put
 * back.
 */
#include "greyed_press.h"
#include "entry_ways.h"
#include "keys.h"
#include "virtual_clock.h"
#include "widget_print.h"
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>
#include <algorithm>
#include <utility>

namespace harness {

namespace {

// Virtual time per wait step: with a limit of 1000 ms the loop runs at most ten times (waited 0,
// 100, ... 900), typing one digit each time.
constexpr qint64 step_ms = 100;

bool is_box(QWidget* w) { return qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w); }

// Types a digit where the focus is; notes the box it changed.
void type_digit(QStringList& changed_boxes)
{
    QWidget* focus = QApplication::focusWidget();
    // The text before the key, so that a change can be seen; when the focus is not a box nothing
    // is ever noted.
    const QString before = is_box(focus) ? box_text(focus) : QString();
    press_key(Qt::Key_5);
    // Checks the widget that had the focus before the key, so a key that moves the focus still
    // reports a change to the box it left.
    if (is_box(focus) && box_text(focus) != before)
        changed_boxes << QString::fromStdString(widget_text(focus)) + QStringLiteral(": ") + before +
                             QStringLiteral(" -> ") + box_text(focus);
}

} // namespace

GreyedPress press_greying_button(VirtualClock& clock, QPushButton* button, qint64 limit_ms)
{
    focus_by_tab(button);

    GreyedPress press;
    auto type_while_grey = [&] {
        press.focus_while_grey.push_back(QApplication::focusWidget());
        type_digit(press.changed_boxes);
    };
    // The lambda captures locals by reference, so the previous handler is kept and restored before
    // returning; a pause after the button is usable again types nothing.
    const auto outer_pause = std::exchange(clock.on_pause, [&] {
        if (!button->isEnabled())
            type_while_grey();
    });
    press_key(Qt::Key_Space);
    // When the button is still enabled right after Space, the body never runs.
    for (qint64 waited = 0; !button->isEnabled() && waited < limit_ms; waited += step_ms) {
        type_while_grey();
        clock.advance(step_ms);
    }
    clock.on_pause = outer_pause;
    // Taken even when the limit ran out with the button still grey; the comparison with the button
    // then fails.
    press.focus_after = QApplication::focusWidget();
    type_digit(press.changed_boxes);
    return press;
}

void expect_focus_held(const GreyedPress& press, QWidget* window, QWidget* button)
{
    EXPECT_FALSE(press.focus_while_grey.empty()) << "the button never greyed";
    // Where the keys went instead, each once.
    std::vector<QWidget*> elsewhere;
    // Each widget other than the window is listed once, however many keys it took.
    for (QWidget* focus : press.focus_while_grey)
        if (focus != window && std::find(elsewhere.begin(), elsewhere.end(), focus) == elsewhere.end())
            elsewhere.push_back(focus);
    // Compared with an empty list so that a failure prints the widgets that took the keys.
    EXPECT_EQ(elsewhere, std::vector<QWidget*>())
        << "the keys typed while grey went elsewhere than " << ::testing::PrintToString(window);
    EXPECT_EQ(press.focus_after, button);
    EXPECT_EQ(press.changed_boxes, QStringList());
}

} // namespace harness
