#pragma once
// Boxes and modal windows run nested event loops, and the program's handlers
// run inside them: a reply handler may unload the very window that a box was
// opened over, or the window whose code opened the box. A window unloaded
// while such a loop runs is hidden at once but deleted only once the outermost
// box or modal window has returned, so that no code still running beneath
// (a box's own loop, the handler that opened it) is left with a deleted window.
#include <QObject>

namespace platform {

// Held while a box or modal window is open (platform::msgBox, showModal).
class NestedLoop {
public:
    NestedLoop();
    ~NestedLoop();
    NestedLoop(const NestedLoop&) = delete;
    NestedLoop& operator=(const NestedLoop&) = delete;
};

// How many boxes and modal windows are open, one inside the other.
int nestedLoopDepth();

// Deletes the object from the event loop (deleteLater) once no box or modal
// window is open any more; at once when none is.
void deleteWhenUnnested(QObject* object);

} // namespace platform
