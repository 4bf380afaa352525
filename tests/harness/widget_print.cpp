#include "widget_print.h"
#include <QMdiSubWindow>
#include <QWidget>

namespace harness {

namespace {

// The object name, else the class's name.
QString name_of(const QWidget* w)
{
    return w->objectName().isEmpty() ? QLatin1String(w->metaObject()->className()) : w->objectName();
}

// The window that holds w: a top-level window or a window of the workspace.
const QWidget* window_of(const QWidget* w)
{
    while (w->parentWidget() && !w->isWindow() && !qobject_cast<const QMdiSubWindow*>(w->parentWidget()))
        w = w->parentWidget();
    return w;
}

} // namespace

std::string widget_text(const QWidget* w)
{
    if (!w)
        return "nothing";
    if (auto* frame = qobject_cast<const QMdiSubWindow*>(w))
        return (QStringLiteral("the frame of ") +
                (frame->widget() ? name_of(frame->widget()) : QStringLiteral("nothing")))
            .toStdString();
    const QWidget* window = window_of(w);
    if (window == w)
        return name_of(w).toStdString();
    return (name_of(window) + QLatin1Char('.') + name_of(w)).toStdString();
}

} // namespace harness
