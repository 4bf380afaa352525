// A keyboard user sees where the focus is: every control that Tab reaches, in
// every window of both editions and the address calculator, looks clearly
// otherwise while it has the focus. At least half of its outline changes by
// 3:1 against its look without the focus, as the highlight stands out from
// the window's ground; the mark is two pixels wide on every kind of control;
// and on an option or a check box it leaves the indicator and the caption as
// they are.
#include "edition_test.h"
#include "every_window.h"
#include "harness/focus_mark.h"
#include "harness/control_tree.h"
#include "harness/keys.h"
#include "platform/focus_mark.h"
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTabBar>
#include <functional>

namespace {

using harness::focus_contrast;
using harness::marked_share;
using harness::two_pixel_least;
using harness::whole_rendering;

// The part of the control the user sees in its window, over what lies behind
// it (a model label is transparent) and within what holds it; a tab control's
// bar shows the focus on its current tab.
QImage rendering(QWidget* control)
{
    QRect area = control->visibleRegion().boundingRect();
    if (auto* bar = qobject_cast<QTabBar*>(control))
        area &= bar->tabRect(bar->currentIndex());
    if (area.isEmpty())
        return {};
    QWidget* window = control->window();
    return window->grab(area.translated(control->mapTo(window, QPoint()))).toImage();
}

QString control_name(QWidget* w)
{
    return QStringLiteral("%1 (%2)").arg(w->objectName(), QLatin1String(w->metaObject()->className()));
}

// What a check finds of one control: its renderings as Tab brings the focus
// to it and once the next Tab has taken the focus on. It adds what it finds
// wrong to `found`.
using Look = std::function<QImage(QWidget*)>;
using Check = std::function<void(const QString& name, QWidget* control, const QImage& focused, const QImage& unfocused,
                                 QStringList& found)>;

// Goes once round the window by Tab, rendering each control as Tab brings the
// focus to it and again once the next Tab has taken the focus on, and checks
// each. Adds the controls it went through to `seen`.
void walk(const QString& window_name, QWidget* window, const Look& look, const Check& check, QStringList& found,
          QStringList& seen)
{
    harness::press_key(Qt::Key_Tab);
    QWidget* first = QApplication::focusWidget();
    // A wait window has no control to reach.
    if (!first)
        return;
    QWidget* current = first;
    for (int i = 0; i < 300; ++i) {
        ASSERT_TRUE(window->isAncestorOf(current)) << window_name.toStdString();
        const QImage focused = look(current);
        harness::press_key(Qt::Key_Tab);
        QWidget* next = QApplication::focusWidget();
        const QImage unfocused = look(current);
        const QString name = window_name + QLatin1Char('.') + control_name(current);
        seen << name;
        if (next == current) {
            found << name + QStringLiteral(": keeps the focus on Tab");
            return;
        }
        check(name, current, focused, unfocused, found);
        if (next == first)
            return;
        current = next;
    }
    ADD_FAILURE() << window_name.toStdString() << ": Tab never came round";
}

// Runs `visit` on every window of the edition, each made the active window,
// and on the TQ53 window on its network and serial tabs too, as the server
// and the client test open it.
void every_window(shell::MainWindow* main, const std::function<void(const QString& name, QWidget* window)>& visit)
{
    const auto active = [&](const QString& name, QWidget* w) {
        QApplication::setActiveWindow(w->window());
        visit(name, w);
    };
    accessibility::for_main_and_every_window(main, active);
    for (const qint16 task : {0, 2})
        accessibility::for_each_window({QStringLiteral("Form2")}, active,
                                       [task] { shell::shared.tq53_work_mode = task; });
}

// Walks every window of the edition with the check; returns what it found
// and the controls it went through.
std::pair<QStringList, QStringList> walk_every_window(shell::MainWindow* main, const Look& look, const Check& check)
{
    QStringList found;
    QStringList seen;
    every_window(main, [&](const QString& name, QWidget* w) { walk(name, w, look, check, found, seen); });
    return {found, seen};
}

// The places an option or a check box draws on of its own: its indicator
// (as the style places it) and the ink of its caption, drawn alone on
// nothing.
QRegion own_drawing(QAbstractButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const bool radio = qobject_cast<QRadioButton*>(button);
    QRegion drawing = button->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, button);
    QImage alone(button->size(), QImage::Format_ARGB32_Premultiplied);
    alone.fill(Qt::transparent);
    button->render(&alone, QPoint(), QRegion(), QWidget::DrawChildren);
    for (int y = 0; y < alone.height(); ++y)
        for (int x = 0; x < alone.width(); ++x)
            if (qAlpha(alone.pixel(x, y)) != 0)
                drawing += QRect(x, y, 1, 1);
    return drawing & button->rect();
}

// How many of the pixels the option or check box draws of its own differ
// between its renderings with the focus and without.
int changed_own_pixels(QAbstractButton* button, const QImage& focused, const QImage& unfocused)
{
    int changed = 0;
    for (const QRect& part : own_drawing(button))
        for (int y = part.top(); y <= part.bottom(); ++y)
            for (int x = part.left(); x <= part.right(); ++x)
                if (focused.pixel(x, y) != unfocused.pixel(x, y))
                    ++changed;
    return changed;
}

} // namespace

class FocusMark : public accessibility::EditionTest {
protected:
    // Fails for each of the row's must_check that the walk did not measure.
    static void expect_measured(const QStringList& seen)
    {
        for (const char* must : GetParam().must_check)
            EXPECT_FALSE(seen.filter(QLatin1String(must)).isEmpty()) << must << " not measured";
    }
};

TEST_P(FocusMark, EveryControlTabReachesShowsTheFocusClearly)
{
    start_to_welcome();
    const auto [faint, seen] = walk_every_window(
        main(), rendering,
        [](const QString& name, QWidget*, const QImage& focused, const QImage& unfocused, QStringList& found) {
            const double share = harness::outline_change(focused, unfocused, focus_contrast);
            // A control wholly outside its window (Form11's second query
            // button, for the keyboard alone) has nothing to show.
            if (!focused.isNull() && share < marked_share)
                found << QStringLiteral("%1: %2% of its outline").arg(name).arg(qRound(share * 100));
        });
    expect_measured(seen);
    EXPECT_TRUE(faint.isEmpty()) << faint.size() << " of " << seen.size() << " controls show the focus faintly:\n"
                                 << faint.join(QLatin1Char('\n')).toStdString();
}

// The mark covers not a pixel of what an option or a check box draws itself:
// its circle or square and its caption look the same with the focus. Every
// option that can take the focus is given it (Tab reaches only the chosen one
// of a group, the arrows the others), once a Tab has shown the window that the
// keyboard is in use.
TEST_P(FocusMark, LeavesTheIndicatorAndCaptionOfEveryOptionWhole)
{
    start_to_welcome();
    QStringList checked;
    QStringList covered;
    every_window(main(), [&](const QString& window_name, QWidget* window) {
        harness::press_key(Qt::Key_Tab);
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            if ((!qobject_cast<QRadioButton*>(button) && !qobject_cast<QCheckBox*>(button)) ||
                !harness::own_control(button, window) || !button->isVisible())
                continue;
            // Options the window enables later (Form14's tasks, once the
            // module has answered) look then as they do here enabled.
            const bool enabled_later = button->testAttribute(Qt::WA_ForceDisabled);
            button->setEnabled(true);
            if (!button->isEnabled())
                continue;
            const QString name = window_name + QLatin1Char('.') + control_name(button);
            checked << name;
            button->setFocus();
            const QImage focused = whole_rendering(button);
            button->clearFocus();
            const QImage unfocused = whole_rendering(button);
            const int changed = changed_own_pixels(button, focused, unfocused);
            button->setEnabled(!enabled_later);
            if (changed)
                covered << QStringLiteral("%1 %2x%3: %4 pixels")
                               .arg(name)
                               .arg(button->width())
                               .arg(button->height())
                               .arg(changed);
        }
    });
    for (const char* must : GetParam().must_check) {
        if (QLatin1String(must).contains(QLatin1String(".Option"))) {
            EXPECT_FALSE(checked.filter(QLatin1String(must)).isEmpty()) << must << " not measured";
        }
    }
    EXPECT_TRUE(covered.isEmpty()) << covered.size() << " of " << checked.size()
                                   << " options and check boxes change their own drawing with the focus:\n"
                                   << covered.join(QLatin1Char('\n')).toStdString();
}

// Every kind of control shows the mark two pixels wide all round, text
// areas, lists, the grid and one-line boxes as well as spins, options and
// buttons.
TEST_P(FocusMark, IsTwoPixelsWideOnEveryControl)
{
    start_to_welcome();
    const auto [thin, seen] = walk_every_window(
        main(), whole_rendering,
        [](const QString& name, QWidget*, const QImage& focused, const QImage& unfocused, QStringList& found) {
            const double share = harness::two_pixel_share(focused, unfocused, focus_contrast);
            if (share < two_pixel_least)
                found << QStringLiteral("%1: %2% of its mark").arg(name).arg(qRound(share * 100));
        });
    expect_measured(seen);
    EXPECT_TRUE(thin.isEmpty()) << thin.size() << " of " << seen.size()
                                << " controls show a mark less than two pixels wide:\n"
                                << thin.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    BothEditions, FocusMark,
    ::testing::Values(accessibility::EditionRow{"Termbench",
                                                harness::termbench_edition,
                                                {"Form9.VScroll3 ", "Form14.Command1(0) ", "Form17.Option1 ",
                                                 "Form17.Grid ", "Form1.Combo1 ", "Form3.Label1 ", "Form16.Text1(2) ",
                                                 "Form16.Text1(5) ", "Form2.List1 ", "Form2.Option4(0) "}},
                      accessibility::EditionRow{"Classic",
                                                classic_edition,
                                                {"Form9.VScroll3 ", "Form5.Command1", "Form8.Text1(0) ",
                                                 "Form8.Text1(5) ", "Form5.Option2 "}}),
    harness::row_name);

// No window has a check box: the mark on one, and on an option, as small as
// a window's smallest option and as large as a usual one, with a caption
// that fills it; and on one too narrow for its caption, as a control placed
// in twips becomes where the PC's font is wider than the one it was placed
// for. There the caption's ink runs out to the control's edge, and the mark
// gives way to it: it leaves the caption whole and shows beside it.
struct ButtonRow {
    const char* name;
    bool check_box;
    QSize size;
    // Whether the caption leaves room for the mark all round it.
    bool room = true;
};
void PrintTo(const ButtonRow& r, std::ostream* os) { *os << r.name; }

class FocusMarkOnButton : public ::testing::TestWithParam<ButtonRow> {};

TEST_P(FocusMarkOnButton, FramesTheCaptionTwoPixelsWideAndLeavesTheButtonWhole)
{
    platform::installFocusMark();
    QWidget window;
    window.resize(GetParam().size + QSize(20, 20));
    QAbstractButton* button =
        GetParam().check_box ? static_cast<QAbstractButton*>(new QCheckBox(&window)) : new QRadioButton(&window);
    button->setText(QStringLiteral("服务器端测试"));
    button->setGeometry(QRect(QPoint(10, 10), GetParam().size));
    QPushButton next(QStringLiteral("确定"), &window);
    next.move(10, GetParam().size.height() + 15);
    window.resize(window.size() + QSize(0, next.sizeHint().height()));
    window.show();
    QApplication::setActiveWindow(&window);
    next.setFocus();
    ASSERT_TRUE(harness::tab_to(button));
    const QImage focused = whole_rendering(button);
    harness::press_key(Qt::Key_Tab);
    const QImage unfocused = whole_rendering(button);
    EXPECT_EQ(changed_own_pixels(button, focused, unfocused), 0);
    if (GetParam().room)
        EXPECT_GE(harness::two_pixel_share(focused, unfocused, focus_contrast), two_pixel_least);
    else
        EXPECT_GE(harness::outline_change(focused, unfocused, focus_contrast), marked_share);
}

INSTANTIATE_TEST_SUITE_P(Sizes, FocusMarkOnButton,
                         ::testing::Values(ButtonRow{"CheckBoxSmall", true, {121, 17}},
                                           ButtonRow{"CheckBoxUsual", true, {168, 21}},
                                           ButtonRow{"OptionSmall", false, {121, 17}},
                                           ButtonRow{"OptionUsual", false, {168, 21}},
                                           ButtonRow{"CheckBoxNarrow", true, {72, 17}, false},
                                           ButtonRow{"OptionNarrow", false, {72, 17}, false}),
                         harness::row_name);
