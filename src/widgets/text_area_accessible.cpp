/*
 * Gives assistive technology a text interface to a TextArea: the caret, the selection, the
 * characters and their screen rectangles are read from and written to the area. Positions are
 * converted from the area's qsizetype to the interface's int by accessible_count. The factory
 * returns an interface only for TextArea objects and null for any other object.
 */
#include "text_area_accessible.h"
#include "text_area.h"
#include <QAccessibleWidget>
#include <algorithm>
#include <limits>

namespace widgets {

// Clamps to 0..INT_MAX: 5,000,000,000 gives 2147483647, and -3 gives 0.
int accessible_count(qsizetype n) { return int(std::clamp<qsizetype>(n, 0, std::numeric_limits<int>::max())); }

namespace {

class TextAreaAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TextAreaAccessible(TextArea* area) : QAccessibleWidget(area, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.multiLine = true;
        s.selectableText = true;
        // Read-only and editable both follow the one flag, so exactly one of them is set.
        s.readOnly = area()->isReadOnly();
        s.editable = !area()->isReadOnly();
        return s;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return area()->toPlainText();
        return QAccessibleWidget::text(t);
    }

    void selection(int index, int* start, int* end) const override
    {
        *start = *end = 0;
        // The area has at most one selection, running from the lower to the higher of anchor and
        // caret; any other index, or no selection, gives 0..0.
        if (index == 0 && selectionCount() == 1) {
            *start = accessible_count(qMin(area()->anchorPosition(), area()->cursorPosition()));
            *end = accessible_count(qMax(area()->anchorPosition(), area()->cursorPosition()));
        }
    }
    int selectionCount() const override { return area()->anchorPosition() != area()->cursorPosition() ? 1 : 0; }
    // The area holds only one selection, so adding one replaces it; start becomes the anchor and
    // end the caret.
    void addSelection(int start, int end) override { area()->setSelection(start, end); }
    void removeSelection(int index) override
    {
        // Removing the selection collapses it onto the caret.
        if (index == 0)
            area()->setSelection(area()->cursorPosition(), area()->cursorPosition());
    }
    void setSelection(int index, int start, int end) override
    {
        if (index == 0)
            area()->setSelection(start, end);
    }
    int cursorPosition() const override { return accessible_count(area()->cursorPosition()); }
    // Moving the caret leaves no selection, because anchor and caret are set to the same position.
    void setCursorPosition(int position) override { area()->setSelection(position, position); }
    QString text(int start, int end) const override { return area()->textRange(start, end); }
    int characterCount() const override { return accessible_count(area()->length()); }
    QRect characterRect(int offset) const override
    {
        const QRect r = area()->characterRect(offset);
        // The area's rectangle is relative to the viewport; the interface wants screen
        // coordinates, so only the top-left corner is mapped and the size is kept.
        return QRect(area()->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        const QPoint at = area()->viewport()->mapFromGlobal(point);
        // A point outside the viewport names no character and gives -1.
        return area()->viewport()->rect().contains(at) ? accessible_count(area()->positionAt(at)) : -1;
    }
    void scrollToSubstring(int start, int end) override
    {
        // The end is shown first and the start last, so a range taller than the view keeps its
        // start on screen.
        area()->ensureVisible(end);
        area()->ensureVisible(start);
    }
    QString attributes(int offset, int* start, int* end) const override
    {
        *start = *end = offset;
        // No attributes are reported; the range they cover is empty at offset.
        return {};
    }

private:
    TextArea* area() const { return static_cast<TextArea*>(widget()); }
};

QAccessibleInterface* text_area_factory(const QString&, QObject* object)
{
    if (auto* area = qobject_cast<TextArea*>(object))
        return new TextAreaAccessible(area);
    return nullptr;
}

} // namespace

void install_text_area_accessible()
{
    static const bool installed = (QAccessible::installFactory(text_area_factory), true);
    Q_UNUSED(installed);
}

} // namespace widgets
