#pragma once
// A button that greys itself while its window works, pressed as the user
// presses it: its window active, the focus on it, Space; then a digit typed
// while it is grey (inside a pause of the program as well, which holds the
// keys until it is over), and once more as soon as it is usable again.
#include <QStringList>
#include <vector>

class QPushButton;
class QWidget;

namespace harness {

class VirtualClock;

struct GreyedPress {
    // Where each key typed while the button was grey went: none when it never
    // was.
    std::vector<QWidget*> focus_while_grey;
    // The focus as the button became usable again.
    QWidget* focus_after = nullptr;
    // The boxes that the typed keys changed, as "window.box: before -> after".
    QStringList changed_boxes;
};

// Advances the clock a step at a time until the button is usable again, for
// at most limit_ms.
GreyedPress press_greying_button(VirtualClock& clock, QPushButton* button, qint64 limit_ms);

// Fails unless the button greyed, its window itself held the focus while it
// was grey, no key changed a box, and the button had the focus back once
// usable.
void expect_focus_held(const GreyedPress& press, QWidget* window, QWidget* button);

} // namespace harness
