/*
 * Builds a named, captioned window that runs an optional callback when it is constructed and
 * another when it unloads.
 */
#include "placeholder_window.h"

namespace app {

PlaceholderWindow::PlaceholderWindow(const QString& name, const QString& caption, std::function<void()> on_load,
                                     std::function<void()> on_unload)
    : platform::Form(name), on_unload_(std::move(on_unload))
{
    setWindowTitle(caption);
    // An empty callback is skipped.
    if (on_load)
        on_load();
}

void PlaceholderWindow::onUnload()
{
    if (on_unload_)
        on_unload_();
}

} // namespace app
