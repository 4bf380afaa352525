#include "entry_ways.h"
#include "virtual_clock.h"
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTest>

namespace harness {

namespace {

// The widget that takes a box's mouse and drop events: a multi-line box's
// viewport.
QWidget* surface(QWidget* box)
{
    if (auto* area = qobject_cast<QPlainTextEdit*>(box))
        return area->viewport();
    return box;
}

void select_all(QWidget* box)
{
    box->setFocus(Qt::MouseFocusReason);
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->selectAll();
    else if (auto* area = qobject_cast<QPlainTextEdit*>(box))
        area->selectAll();
}

// A key pressed with the text on the clipboard.
std::function<void(QWidget*, const QString&)> keys(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    return [key, modifiers](QWidget* box, const QString& text) {
        QApplication::clipboard()->setText(text);
        select_all(box);
        QTest::keyClick(box, key, modifiers);
    };
}

// The context menu as the Menu key opens it.
QMenu* open_menu(QWidget* box)
{
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(4, 4), box->mapToGlobal(QPoint(4, 4)));
    QCoreApplication::sendEvent(box, &event);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// Each entry of the menu in turn, the menu opened anew for each.
void every_menu_entry(QWidget* box, const QString& text)
{
    QApplication::clipboard()->setText(text);
    select_all(box);
    QMenu* menu = open_menu(box);
    if (!menu)
        return;
    const qsizetype entries = menu->actions().size();
    menu->close();
    settle();
    for (qsizetype i = 0; i < entries; ++i) {
        select_all(box);
        menu = open_menu(box);
        if (!menu)
            return;
        QAction* entry = menu->actions().at(i);
        if (!entry->isSeparator() && entry->isEnabled())
            entry->trigger();
        menu->close();
        settle();
    }
}

void drop(QWidget* box, const QString& text)
{
    select_all(box);
    QMimeData data;
    data.setText(text);
    QWidget* target = surface(box);
    const QPoint at(4, 4);
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &move);
    QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &dropped);
}

// Undo, after edits the user could have made: the box's whole text replaced
// by `text` and then put back, two steps of its undo history (made from code,
// so that a read-only box has them too). A value set from code empties that
// history, so without them undo would have nothing to take back even on a box
// the user types into. An editable box undoes the second step and shows
// `text`; a read-only one refuses the key.
void undo_last_edit(QWidget* box, const QString& text)
{
    const QString shown = box_text(box);
    for (const QString& edit : {text, shown}) {
        if (auto* line = qobject_cast<QLineEdit*>(box)) {
            line->selectAll();
            line->insert(edit);
        } else if (auto* area = qobject_cast<QPlainTextEdit*>(box)) {
            QTextCursor whole(area->document());
            whole.select(QTextCursor::Document);
            whole.insertText(edit);
        }
    }
    select_all(box);
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
}

// An input method composes first and then commits.
void commit(QWidget* box, const QString& text)
{
    select_all(box);
    QInputMethodEvent composing(text, {});
    QCoreApplication::sendEvent(box, &composing);
    QInputMethodEvent committed;
    committed.setCommitString(text);
    QCoreApplication::sendEvent(box, &committed);
}

} // namespace

const std::vector<EntryWay>& entry_ways()
{
    static const std::vector<EntryWay> ways = {
        {"typed keys",
         [](QWidget* box, const QString& text) {
             select_all(box);
             // A key of its own for a letter or digit; a character no key
             // names (中) comes as the text of a key press.
             for (QChar c : text) {
                 if (c.unicode() < 128)
                     QTest::keyClick(box, char(c.unicode()));
                 else
                     QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
             }
         }},
        {"Shift+Insert", keys(Qt::Key_Insert, Qt::ShiftModifier)},
        {"Ctrl+V", keys(Qt::Key_V, Qt::ControlModifier)},
        {"Delete", keys(Qt::Key_Delete)},
        {"Shift+Delete", keys(Qt::Key_Delete, Qt::ShiftModifier)},
        {"Ctrl+X", keys(Qt::Key_X, Qt::ControlModifier)},
        {"Backspace", keys(Qt::Key_Backspace)},
        {"context menu", every_menu_entry},
        {"drop", drop},
        {"Ctrl+Z", undo_last_edit},
        {"input method", commit},
    };
    return ways;
}

void try_every_entry(QWidget* box, const QString& text)
{
    for (const EntryWay& way : entry_ways())
        way.enter(box, text);
}

QString box_text(QWidget* box)
{
    if (auto* area = qobject_cast<QPlainTextEdit*>(box))
        return area->toPlainText();
    return static_cast<QLineEdit*>(box)->text();
}

} // namespace harness
