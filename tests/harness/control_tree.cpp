/*
 * Sorts a window's widgets into controls and containers by their Qt type. own_control walks up a
 * widget's parents to the window and rejects any widget that sits inside a workspace, a menu bar,
 * a form, another window or a control that is not a container. reading finds a caption or group by
 * the exact text it shows.
 */
#include "harness/control_tree.h"
#include "widgets/text_area.h"
#include "platform/form.h"
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace harness {

bool is_container(const QWidget* w)
{
    return qobject_cast<const QGroupBox*>(w) || qobject_cast<const QTabWidget*>(w) ||
           qobject_cast<const QStatusBar*>(w);
}

bool is_control(const QWidget* w)
{
    return is_container(w) || qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLabel*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const widgets::TextArea*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QProgressBar*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QAbstractSlider*>(w) || qobject_cast<const QTabBar*>(w) ||
           qobject_cast<const QMenuBar*>(w);
}

bool own_control(const QWidget* w, const QWidget* window)
{
    if (!is_control(w))
        return false;
    // The walk stops at the window itself, so only the parents between the widget and the window
    // are judged.
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
        if (qobject_cast<const QMdiArea*>(p) || qobject_cast<const QMenuBar*>(p) ||
            qobject_cast<const platform::Form*>(p) || p->isWindow())
            return false;
        // A non-container control above means the widget is an inner part, such as a combo box's
        // edit box; a group box or tab control lets the walk go on upward.
        if (is_control(p) && !is_container(p))
            return false;
    }
    return true;
}

QWidget* reading(QWidget* window, const QString& text)
{
    // findChildren searches every depth, and the first label or group in its order whose text
    // matches exactly is returned.
    for (QWidget* w : window->findChildren<QWidget*>()) {
        auto* label = qobject_cast<QLabel*>(w);
        auto* group = qobject_cast<QGroupBox*>(w);
        if ((label && label->text() == text) || (group && group->title() == text))
            return w;
    }
    ADD_FAILURE() << "nothing in " << window->objectName().toStdString() << " reads " << text.toStdString();
    return nullptr;
}

} // namespace harness
