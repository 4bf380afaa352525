#include "platform/button_keys.h"
#include "platform/form.h"
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace platform {

namespace {

// The enabled default button of the window that holds the widget, if any. A
// separate window inside (a box, an open list) has its own keys.
QPushButton* windowDefault(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* form = qobject_cast<Form*>(w)) {
            QPushButton* button = form->defaultButton();
            return button && button->isEnabled() ? button : nullptr;
        }
        if (w->isWindow())
            return nullptr;
    }
    return nullptr;
}

class ButtonKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (!enter || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || key->isAutoRepeat())
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        QPushButton* button = qobject_cast<QPushButton*>(widget);
        if (button) {
            // Qt presses default and auto-default buttons itself.
            if (button->autoDefault() || button->isDefault() || !button->isEnabled())
                return false;
        } else {
            button = windowDefault(widget);
            if (!button)
                return false;
        }
        button->click();
        return true;
    }
};

} // namespace

void installButtonKeys()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    qApp->installEventFilter(new ButtonKeys(qApp));
}

} // namespace platform
