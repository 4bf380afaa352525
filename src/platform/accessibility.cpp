/*
 * Gives lists, labels and program windows their own accessibility interfaces through one factory
 * that Qt consults for each object. ListAccessible reports a combo box's shown item as its value,
 * exposes its popup view and edit box as children, and toggles the popup for press or show-menu.
 * LabelAccessible names a label by its accessible name or its text, becomes a graphic while it
 * shows a pixmap, and offers press for an enabled ActionLabel. FormAccessible makes a top-level
 * Form a dialog and uses its title when it has no name.
 */
#include "accessibility.h"
#include "action_label.h"
#include "form.h"
#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>

namespace platform {

namespace {

// A list: named by its accessible name or caption, its shown item as value.
class ListAccessible : public QAccessibleWidget {
public:
    explicit ListAccessible(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    QComboBox* list() const { return static_cast<QComboBox*>(widget()); }

    // Description falls back to the shown item only when the list has none of its own. The
    // accelerator reported is the Down key in native text.
    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Value:
            return shown();
        case QAccessible::Description: {
            const QString own = QAccessibleWidget::text(t);
            return own.isEmpty() ? shown() : own;
        }
        case QAccessible::Accelerator:
            return QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText);
        default:
            return QAccessibleWidget::text(t);
        }
    }

    // The drop-down list, and the edit box of an editable list.
    int childCount() const override { return list()->isEditable() ? 2 : 1; }
    // Index 0 is the popup view and index 1 the edit box of an editable list. indexOfChild answers
    // the same mapping, and -1 for anything else.
    QAccessibleInterface* child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(list()->view());
        if (index == 1 && list()->isEditable())
            return QAccessible::queryAccessibleInterface(list()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (child->object() == list()->view())
            return 0;
        if (list()->isEditable() && child->object() == list()->lineEdit())
            return 1;
        return -1;
    }
    // Focus is reported on the edit box of an editable list, and on no child otherwise.
    QAccessibleInterface* focusChild() const override { return list()->isEditable() ? child(1) : nullptr; }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        // expanded follows the visibility of the popup view.
        s.expanded = list()->view()->isVisible();
        s.editable = list()->isEditable();
        return s;
    }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    // Show-menu and press both toggle the popup, closing it when it is open; other actions go to
    // the base class.
    void doAction(const QString& action) override
    {
        if (action != showMenuAction() && action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        if (list()->view()->isVisible())
            list()->hidePopup();
        else
            list()->showPopup();
    }

private:
    // An editable list reports what is typed in its edit box, which need not be one of its items.
    QString shown() const { return list()->isEditable() ? list()->lineEdit()->text() : list()->currentText(); }
};

// A label: named by its accessible name, else by its text; a label named apart
// from its text shows a value. An ActionLabel offers the press action. A label
// that shows a picture (a box's icon) is an image.
class LabelAccessible : public QAccessibleWidget, public QAccessibleImageInterface {
public:
    explicit LabelAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QLabel* label() const { return static_cast<QLabel*>(widget()); }
    ActionLabel* actionLabel() const { return qobject_cast<ActionLabel*>(widget()); }
    // A label with an empty pixmap counts as text; role, image interface and image size all follow
    // this check.
    bool showsPicture() const { return !label()->pixmap().isNull(); }

    QAccessible::Role role() const override { return showsPicture() ? QAccessible::Graphic : QAccessible::StaticText; }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ImageInterface && showsPicture())
            return static_cast<QAccessibleImageInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString imageDescription() const override { return widget()->toolTip(); }
    QSize imageSize() const override { return label()->pixmap().deviceIndependentSize().toSize(); }
    QPoint imagePosition() const override { return label()->mapToGlobal(QPoint(0, 0)); }

    // With accessible name "Baud" and text "9600bps", Name is "Baud", Value is "9600bps", and
    // Description is "9600bps" when the label has none of its own. With no accessible name, Name
    // is the text and Value is empty.
    QString text(QAccessible::Text t) const override
    {
        const bool named_apart = !widget()->accessibleName().isEmpty();
        const QString own = QAccessibleWidget::text(t);
        switch (t) {
        case QAccessible::Name:
            return named_apart ? own : label()->text();
        case QAccessible::Value:
            return named_apart ? label()->text() : QString();
        case QAccessible::Description:
            return own.isEmpty() && named_apart ? label()->text() : own;
        default:
            return own;
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        // Press is listed, and done, only for an enabled ActionLabel; a plain QLabel keeps the
        // base actions.
        if (actionLabel() && widget()->isEnabled())
            names.prepend(pressAction());
        return names;
    }
    void doAction(const QString& action) override
    {
        if (action == pressAction() && actionLabel() && widget()->isEnabled())
            actionLabel()->activate();
        else
            QAccessibleWidget::doAction(action);
    }
};

// A window of the program: a dialog when it stands on its own; named by its
// caption in the workspace as well.
class FormAccessible : public QAccessibleWidget {
public:
    explicit FormAccessible(Form* form) : QAccessibleWidget(form) {}
    // A Form that is its own window is a dialog; one inside the workspace is a client area.
    QAccessible::Role role() const override { return widget()->isWindow() ? QAccessible::Dialog : QAccessible::Client; }
    QString text(QAccessible::Text t) const override
    {
        const QString own = QAccessibleWidget::text(t);
        return t == QAccessible::Name && own.isEmpty() ? widget()->windowTitle() : own;
    }
};

// Qt calls factories with each class name up an object's meta-object chain, so an ActionLabel
// reaches LabelAccessible as a QLabel. Returning nullptr leaves the object to Qt's own interfaces.
QAccessibleInterface* factory(const QString& className, QObject* object)
{
    if (className == QLatin1String("QComboBox"))
        return new ListAccessible(static_cast<QComboBox*>(object));
    if (className == QLatin1String("QLabel"))
        return new LabelAccessible(static_cast<QLabel*>(object));
    if (className == QLatin1String("platform::Form"))
        return new FormAccessible(static_cast<Form*>(object));
    return nullptr;
}

} // namespace

void installAccessibility()
{
    // The flag keeps a repeated call from installing the factory twice.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(factory);
}

} // namespace platform
