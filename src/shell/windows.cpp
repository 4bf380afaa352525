/*
 * Keeps a name-to-factory table in a function-local static and opens windows by name. A loaded
 * window that findForm finds is reused before any factory runs, so a factory makes only a window
 * that is not yet loaded.
 */
#include "windows.h"
#include "main_window.h"
#include "platform/dialogs.h"
#include <QHash>

namespace shell {

namespace {
QHash<QString, WindowFactory>& factories()
{
    static QHash<QString, WindowFactory> f;
    return f;
}
} // namespace

// insert replaces any factory already registered under the same name.
void register_window(const QString& name, WindowFactory factory) { factories().insert(name, std::move(factory)); }

void clear_windows() { factories().clear(); }

QStringList registered_windows() { return factories().keys(); }

platform::Form* load_window(const QString& name)
{
    if (platform::Form* f = platform::findForm(name))
        return f;
    const auto it = factories().constFind(name);
    // An unregistered name yields nullptr, and show_child and show_modal then do nothing.
    return it == factories().constEnd() ? nullptr : (*it)();
}

platform::Form* show_child(const QString& name, int top, int left, int height, int width)
{
    platform::Form* f = load_window(name);
    if (!f)
        return nullptr;
    mainWin()->workspace()->present(f, [&] { f->setTwipsGeometry(left, top, width, height); });
    return f;
}

void show_modal(const QString& name)
{
    if (platform::Form* f = load_window(name))
        platform::showModal(f);
}

void unload_window(const QString& name)
{
    if (platform::Form* f = platform::findForm(name))
        f->unload();
}

} // namespace shell
