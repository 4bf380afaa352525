#include "layout_faults.h"
#include "harness/control_tree.h"
#include "widgets/text_area.h"
#include "platform/form.h"
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextEdit>

namespace layout {

namespace {

using harness::own_control;

bool is_frame(const QWidget* w) { return qobject_cast<const QGroupBox*>(w); }
QString path_of(const QWidget* w, const QWidget* window)
{
    QStringList parts;
    for (const QWidget* p = w; p; p = p->parentWidget()) {
        if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_")))
            parts.prepend(p->objectName());
        else if (p == w)
            parts.prepend(QLatin1String(p->metaObject()->className()));
        if (p == window)
            break;
    }
    return parts.join(QLatin1Char('/'));
}

QString text_of(const QWidget* w)
{
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    if (auto* g = qobject_cast<const QGroupBox*>(w))
        return g->title();
    return {};
}

QString describe(const QWidget* w, const QWidget* window)
{
    const QString text = text_of(w);
    const QRect g = w->geometry();
    return QStringLiteral("%1%2 [%3,%4 %5x%6]")
        .arg(path_of(w, window), text.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(text))
        .arg(g.x())
        .arg(g.y())
        .arg(g.width())
        .arg(g.height());
}

// A control's rectangle without its outermost pixels: twips that fall
// between two pixels put neighbouring edges a pixel apart or a pixel into one
// another, which no one sees.
QRect core(const QRect& r) { return r.adjusted(1, 1, -1, -1); }

// Where a frame draws its border line and its title, in its own coordinates.
// A titled frame draws its top line below the title.
QRect frame_line(const QGroupBox* g, QRect* title)
{
    QStyleOptionGroupBox opt;
    opt.initFrom(g);
    opt.text = g->title();
    opt.lineWidth = 1;
    opt.midLineWidth = 0;
    opt.textAlignment = g->alignment();
    opt.subControls = QStyle::SC_GroupBoxFrame;
    if (!g->title().isEmpty())
        opt.subControls |= QStyle::SC_GroupBoxLabel;
    if (g->isFlat())
        opt.features |= QStyleOptionFrame::Flat;
    QStyle* s = g->style();
    QRect line = s->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxFrame, g);
    *title = g->title().isEmpty() ? QRect() : s->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
    if (title->isValid())
        line.setTop(qMax(line.top(), title->bottom() + 1));
    return line;
}

// A label that draws a box of its own: on a frame's line, or right beside
// it, its box and the line run together.
bool boxed(const QWidget* w)
{
    auto* l = qobject_cast<const QLabel*>(w);
    return l && l->frameShape() != QFrame::NoFrame;
}

// Whether a rectangle (in the frame's parent's coordinates, or in the
// frame's own when `own` is true) lies inside the frame's border, clear of
// its title; a boxed one with a pixel of room all round.
bool inside_border(const QGroupBox* g, QRect r, bool own, bool box = false)
{
    if (!own)
        r.translate(-g->pos());
    QRect title;
    const QRect inner = frame_line(g, &title).adjusted(1, 1, -1, -1);
    const QRect checked = box ? r.adjusted(-1, -1, 1, 1) : core(r);
    return inner.contains(checked) && !title.intersects(checked);
}

bool placed_so(const QString& a, const QString& b, const QList<Placed>& allowed)
{
    for (const Placed& o : allowed)
        if ((o.first == a && o.second == b) || (o.first == b && o.second == a))
            return true;
    return false;
}

// The height of what the text draws (its ink, not its line's leading).
int ink_height(const QWidget* w, const QString& text)
{
    int h = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        h += w->fontMetrics().tightBoundingRect(line).height();
    return h;
}

// The width and height the control's text needs at the control's font, with
// the room its style takes around it (indicator, margins, frame); an empty
// size when it shows no text that could be cut.
QSize text_needs(QWidget* w)
{
    if (auto* l = qobject_cast<QLabel*>(w)) {
        if (l->text().isEmpty() || l->wordWrap() || l->textFormat() == Qt::RichText)
            return {};
        const int around = 2 * (l->frameWidth() + l->margin());
        return {l->sizeHint().width(), ink_height(l, l->text()) + around};
    }
    if (qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w)) {
        auto* b = static_cast<QAbstractButton*>(w);
        if (b->text().isEmpty())
            return {};
        const int indicator = b->style()->pixelMetric(
            qobject_cast<QRadioButton*>(w) ? QStyle::PM_ExclusiveIndicatorHeight : QStyle::PM_IndicatorHeight, nullptr,
            b);
        return {w->sizeHint().width(), qMax(indicator, ink_height(b, b->text()))};
    }
    if (auto* b = qobject_cast<QPushButton*>(w)) {
        if (b->text().isEmpty())
            return {};
        // The style's margins around the text, measured on a content wide
        // enough that no minimum button width comes into it.
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        const QFontMetrics fm = b->fontMetrics();
        constexpr int wide = 1000;
        const QSize around =
            b->style()->sizeFromContents(QStyle::CT_PushButton, &opt, QSize(wide, fm.height()), b) - QSize(wide, 0);
        return {fm.horizontalAdvance(b->text()) + around.width(), ink_height(b, b->text())};
    }
    if (auto* g = qobject_cast<QGroupBox*>(w)) {
        if (g->title().isEmpty())
            return {};
        QRect title;
        frame_line(g, &title);
        // The title must end before the frame's right border.
        return {title.right() + 1 + title.left(), 0};
    }
    return {};
}

// The part of a control that the controls holding it let show, in the
// window's coordinates.
QRect shown_part(const QWidget* w, const QWidget* window)
{
    QRect r = w->rect();
    for (const QWidget* p = w; p != window; p = p->parentWidget()) {
        r.translate(p->pos());
        if (p->parentWidget() != window)
            r &= p->parentWidget()->rect();
    }
    return r;
}

// Where the last line of a text area's text stands once it is scrolled to
// its end, in the area's coordinates; an empty rectangle for a control that
// is no text area.
QRect last_line(QAbstractScrollArea* area)
{
    QRect line;
    if (auto* a = qobject_cast<widgets::TextArea*>(area)) {
        a->verticalScrollBar()->setValue(a->verticalScrollBar()->maximum());
        line = a->characterRect(a->length());
    } else if (auto* e = qobject_cast<QPlainTextEdit*>(area)) {
        e->verticalScrollBar()->setValue(e->verticalScrollBar()->maximum());
        QTextCursor end(e->document());
        end.movePosition(QTextCursor::End);
        line = e->cursorRect(end);
    } else if (auto* t = qobject_cast<QTextEdit*>(area)) {
        t->verticalScrollBar()->setValue(t->verticalScrollBar()->maximum());
        QTextCursor end(t->document());
        end.movePosition(QTextCursor::End);
        line = t->cursorRect(end);
    } else {
        return {};
    }
    return line.translated(area->viewport()->pos());
}

// Puts enough hex text into a text area that it scrolls both ways: lines
// longer than the area, more of them than it shows.
void fill(QAbstractScrollArea* area)
{
    const QString line = QStringLiteral("10:17:1E:5A:").repeated(40);
    QStringList lines;
    for (int i = 0; i < 200; ++i)
        lines << line;
    const QString text = lines.join(QLatin1Char('\n'));
    if (auto* a = qobject_cast<widgets::TextArea*>(area)) {
        a->setPlainText(text);
        a->flush();
    } else if (auto* e = qobject_cast<QPlainTextEdit*>(area)) {
        e->setPlainText(text);
    } else if (auto* t = qobject_cast<QTextEdit*>(area)) {
        t->setPlainText(text);
    }
}

} // namespace

QStringList cut_by_window(QWidget* window, const QList<Placed>& allowed)
{
    QStringList found;
    const QString window_path = path_of(window, window);
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // A control that the window holds itself sticks out of it or not
        // (layout_faults).
        if (!own_control(w, window) || !w->isVisibleTo(window) || w->parentWidget() == window)
            continue;
        const QRect shown = shown_part(w, window);
        if (!shown.isEmpty() && !window->rect().contains(core(shown)) &&
            !placed_so(path_of(w, window), window_path, allowed))
            found << QStringLiteral("cut: %1 by the window's edge [%2x%3]")
                         .arg(describe(w, window))
                         .arg(window->width())
                         .arg(window->height());
    }
    return found;
}

QStringList text_under_scroll_bars(QWidget* window)
{
    QStringList found;
    for (auto* area : window->findChildren<QAbstractScrollArea*>()) {
        if (!own_control(area, window) || !area->isVisibleTo(window))
            continue;
        fill(area);
        const QRect line = last_line(area);
        if (line.isEmpty())
            continue;
        const QRect view = area->viewport()->geometry();
        QScrollBar* bar = area->horizontalScrollBar();
        const QRect bar_rect = bar->isVisibleTo(area) ? QRect(bar->mapTo(area, QPoint(0, 0)), bar->size()) : QRect();
        if (line.bottom() > view.bottom() || line.intersects(bar_rect))
            found << QStringLiteral("under a scroll bar: the last line of %1 at %2..%3, shown to %4%5")
                         .arg(describe(area, window))
                         .arg(line.top())
                         .arg(line.bottom())
                         .arg(view.bottom())
                         .arg(bar_rect.isValid() ? QStringLiteral(", scroll bar from %1").arg(bar_rect.top())
                                                 : QString());
    }
    return found;
}

QStringList layout_faults(QWidget* window, const QList<Placed>& allowed)
{
    QStringList found;
    QList<QWidget*> controls;
    const auto widgets = window->findChildren<QWidget*>();
    for (QWidget* w : widgets)
        if (own_control(w, window) && w->isVisibleTo(window)) {
            w->ensurePolished();
            controls << w;
        }

    for (QWidget* w : controls) {
        QWidget* parent = w->parentWidget();
        const bool held_by_frame = is_frame(parent);
        const bool inside = held_by_frame
                                ? inside_border(static_cast<QGroupBox*>(parent), w->geometry(), true, boxed(w))
                                : parent->rect().contains(core(w->geometry()));
        if (!inside && !placed_so(path_of(w, window), path_of(parent, window), allowed))
            found << QStringLiteral("outside: %1 in %2 [%3x%4]")
                         .arg(describe(w, window), path_of(parent, window))
                         .arg(parent->width())
                         .arg(parent->height());

        const QSize needs = text_needs(w);
        if (needs.isValid() && (needs.width() > w->width() || needs.height() > w->height()))
            found << QStringLiteral("text: %1 needs %2x%3")
                         .arg(describe(w, window))
                         .arg(needs.width())
                         .arg(needs.height());
    }

    for (int i = 0; i < controls.size(); ++i) {
        for (int j = i + 1; j < controls.size(); ++j) {
            QWidget* a = controls[i];
            QWidget* b = controls[j];
            if (a->parentWidget() != b->parentWidget() || !core(a->geometry()).intersects(core(b->geometry())))
                continue;
            // A control placed on a frame is held by it when it lies inside
            // the frame's border; over the border or the title it is not.
            if (is_frame(a) && inside_border(static_cast<QGroupBox*>(a), b->geometry(), false))
                continue;
            if (is_frame(b) && inside_border(static_cast<QGroupBox*>(b), a->geometry(), false))
                continue;
            const QString pa = path_of(a, window);
            const QString pb = path_of(b, window);
            if (placed_so(pa, pb, allowed))
                continue;
            found << QStringLiteral("overlaps: %1 and %2").arg(describe(a, window), describe(b, window));
        }
    }
    return found;
}

} // namespace layout
