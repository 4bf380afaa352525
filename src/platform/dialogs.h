#pragma once
// Message boxes, modal windows and the end of the program. Production uses
// Qt's own boxes with their nested event loop, so timers and serial events go
// on while a box is open; the test harness answers them by script. Boxes and
// modal windows belong to the owner window (the main window), never to the
// window that happens to be active: that one may be unloaded while the box is
// open. Either back end runs inside a NestedLoop (nested_loops.h).
#include <QString>

class QWidget;

namespace platform {

class Form;

enum class Buttons { Ok, OkCancel, YesNo };
enum class Icon { None, Information, Exclamation };
enum class Answer { Ok, Cancel, Yes, No };

// The title a box shows when it is given none.
QString programTitle();

class DialogBackend {
public:
    virtual ~DialogBackend() = default;
    virtual Answer messageBox(const QString& text, const QString& title, Buttons buttons, Icon icon) = 0;
    // Shows the window modal and returns once it has unloaded.
    virtual void showModal(Form* form) = 0;
    // Ends the whole program at once.
    virtual void endProgram() = 0;
};

DialogBackend& dialogs();
void setDialogs(DialogBackend* d);

// The window that owns every box and modal window (nullptr: none yet).
QWidget* dialogOwner();
void setDialogOwner(QWidget* owner);

// A message box; an empty title shows the program's title.
Answer msgBox(const QString& text, Buttons buttons = Buttons::Ok, Icon icon = Icon::None,
              const QString& title = QString());
// Shows the window modal, as a separate window of the owner, and returns once
// it has unloaded.
void showModal(Form* form);
void endProgram();

class QtDialogBackend : public DialogBackend {
public:
    Answer messageBox(const QString& text, const QString& title, Buttons buttons, Icon icon) override;
    void showModal(Form* form) override;
    void endProgram() override;
};

} // namespace platform
