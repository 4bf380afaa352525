#pragma once
// Tab into a group of options (radio buttons that exclude each other: the
// autoExclusive buttons of one parent, or the buttons of a QButtonGroup)
// lands on the chosen option, from either side, or on the first usable one
// when none is chosen. The arrow keys then move the choice within the group.
// Qt alone gives the group's one Tab stop to the button that last had the
// focus, so an option the program chose (at load, after a handshake, after
// a read-back) was passed by and Space chose another.
#include <QList>

class QAbstractButton;

namespace platform {

// The options that exclude the given one, itself included, in the order Tab
// meets them; the option alone when it excludes none.
QList<QAbstractButton*> optionGroup(QAbstractButton* option);

// Installs the rule for every option of the application, as each is
// polished; call once at start, before any window is built. Calling it again
// does nothing.
void installOptionTabStops();

} // namespace platform
