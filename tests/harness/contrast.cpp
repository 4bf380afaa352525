/*
 * Judges how readable drawn text is by taking the colour that covers most of an area as the ground
 * and the pixel colour of highest contrast against it as the ink. The widget, list-row and
 * menu-item forms each grab an offscreen picture and pass it, with the area to measure, to the
 * image form. ink_columns works on its own, finding runs of columns darker than a ground sampled
 * at the right edge.
 */
#include "contrast.h"
#include "platform/readable_colours.h"
#include <QAbstractItemView>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QWidget>
#include <memory>

namespace harness {

InkOnGround ink_on_ground(const QImage& image, const QRect& area)
{
    // Clipping keeps pixel() inside the image; an area wholly outside it leaves no counts and
    // returns the default result, ratio 1.
    const QRect r = area.intersected(image.rect());
    QHash<QRgb, int> counts;
    // Alpha is forced to full, so pixels that differ only in transparency count as one colour.
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    InkOnGround result;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            result.ground = QColor(it.key());
        }
    // Ink starts as the ground with ratio 1, so an area of a single colour keeps ratio 1.
    result.ink = result.ground;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (const double ratio = platform::contrast_ratio(QColor(it.key()), result.ground); ratio > result.ratio) {
            result.ratio = ratio;
            result.ink = QColor(it.key());
        }
    return result;
}

InkOnGround ink_on_ground(QWidget* w, int margin)
{
    const QImage image = w->grab().toImage();
    return ink_on_ground(image, image.rect().adjusted(margin, margin, -margin, -margin));
}

InkOnGround highlighted_row(QComboBox* list)
{
    QAbstractItemView* view = list->view();
    const QModelIndex row = view->currentIndex();
    // No valid current row, or one not selected, gives the default result, ratio 1.
    if (!row.isValid() || !view->selectionModel()->isSelected(row))
        return {};
    return ink_on_ground(view->viewport()->grab().toImage(), view->visualRect(row));
}

InkOnGround highlighted_menu_item(QWidget* box)
{
    std::unique_ptr<QMenu> menu;
    if (auto* line = qobject_cast<QLineEdit*>(box))
        menu.reset(line->createStandardContextMenu());
    else if (auto* text = qobject_cast<QPlainTextEdit*>(box))
        menu.reset(text->createStandardContextMenu());
    if (!menu)
        return {};
    QAction* first = nullptr;
    for (QAction* a : menu->actions())
        if (!first && a->isEnabled() && !a->isSeparator())
            first = a;
    if (!first)
        return {};
    // Popping the menu up and making the item active lets the style draw it highlighted before the
    // grab; the menu is hidden again afterwards.
    menu->popup(box->mapToGlobal(QPoint(4, 4)));
    menu->setActiveAction(first);
    const InkOnGround item = ink_on_ground(menu->grab().toImage(), menu->actionGeometry(first));
    menu->hide();
    return item;
}

std::vector<std::pair<int, int>> ink_columns(const QImage& image)
{
    // Ink is any pixel more than 64 grey levels darker than this ground: with a ground of grey
    // 240, a pixel of 170 counts (below 176) and one of 180 does not.
    const QRgb ground = image.pixel(image.width() - 1, image.height() / 2);
    std::vector<std::pair<int, int>> runs;
    for (int x = 0; x < image.width(); ++x) {
        bool ink = false;
        for (int y = 0; y < image.height() && !ink; ++y)
            ink = qGray(image.pixel(x, y)) < qGray(ground) - 64;
        if (!ink)
            continue;
        // A column next to the last run extends it, so ink in columns 3, 4, 5 and 9 gives (3,5)
        // and (9,9).
        if (!runs.empty() && runs.back().second == x - 1)
            runs.back().second = x;
        else
            runs.push_back({x, x});
    }
    return runs;
}

} // namespace harness
