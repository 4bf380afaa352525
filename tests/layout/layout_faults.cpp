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
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabWidget>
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

// Whether a rectangle (in the frame's parent's coordinates, or in the
// frame's own when `own` is true) lies inside the frame's border, clear of
// its title.
bool inside_border(const QGroupBox* g, QRect r, bool own)
{
    if (!own)
        r.translate(-g->pos());
    QRect title;
    const QRect inner = frame_line(g, &title).adjusted(1, 1, -1, -1);
    return inner.contains(core(r)) && !title.intersects(core(r));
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

} // namespace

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
        const bool inside = held_by_frame ? inside_border(static_cast<QGroupBox*>(parent), w->geometry(), true)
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
