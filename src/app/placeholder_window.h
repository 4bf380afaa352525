#pragma once
// A test window whose own controls are not built yet: an empty child window
// with its caption that runs the parts of its load and unload that other
// windows rely on (the receive mode it takes, the port it closes).
#include "platform/form.h"
#include <functional>

namespace app {

class PlaceholderWindow : public platform::Form {
    Q_OBJECT
public:
    PlaceholderWindow(const QString& name, const QString& caption, std::function<void()> on_load = {},
                      std::function<void()> on_unload = {});

protected:
    void onUnload() override;

private:
    std::function<void()> on_unload_;
};

} // namespace app
