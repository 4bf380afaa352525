#pragma once
// What the user sees while the program is held in a pause: the shape of the
// application's override cursor at each pause of the virtual clock (none
// without an override).
#include "virtual_clock.h"
#include <QCursor>
#include <QGuiApplication>
#include <optional>
#include <vector>

namespace harness {

inline std::optional<Qt::CursorShape> override_cursor()
{
    const QCursor* c = QGuiApplication::overrideCursor();
    return c ? std::optional(c->shape()) : std::nullopt;
}

class PauseCursors {
public:
    explicit PauseCursors(VirtualClock& clock) : clock_(clock)
    {
        clock_.on_pause = [this] { seen.push_back(override_cursor()); };
    }
    ~PauseCursors() { clock_.on_pause = nullptr; }
    PauseCursors(const PauseCursors&) = delete;
    PauseCursors& operator=(const PauseCursors&) = delete;

    std::vector<std::optional<Qt::CursorShape>> seen;

private:
    VirtualClock& clock_;
};

} // namespace harness
