#include "platform/opened_by_key.h"
#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace platform {

namespace {

// Whether the user's last press was a key's rather than a mouse button's.
bool last_press_was_key = false;

// A window the user opens: a separate window, a box or a child window of the
// workspace; not a menu, an open list or a tip.
bool opened_window(const QWidget* widget)
{
    switch (widget->windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::SubWindow:
        return true;
    default:
        return false;
    }
}

class OpenedByKey : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            last_press_was_key = true;
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::TouchBegin:
            last_press_was_key = false;
            break;
        case QEvent::Show:
            if (last_press_was_key && watched->isWidgetType()) {
                auto* widget = static_cast<QWidget*>(watched);
                if (opened_window(widget))
                    widget->window()->setAttribute(Qt::WA_KeyboardFocusChange);
            }
            break;
        default:
            break;
        }
        return false;
    }
};

} // namespace

void installOpenedByKeyMark()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    qApp->installEventFilter(new OpenedByKey(qApp));
}

void forgetLastPress() { last_press_was_key = false; }

} // namespace platform
