#pragma once
// Opens every registered window of the running edition as the program opens
// it (children of the main window at the size their opener gives, dialogs at
// their own size) in each state that changes what it shows, and gathers the
// layout faults of each, the controls its edge cuts and the text its scroll
// bars hide; other checks go through the same windows.
#include "layout_faults.h"
#include <QStringList>
#include <functional>

namespace layout {

// What is done with each window as it is opened: head names the window and
// the state it was opened in; window is nullptr when it did not open.
using WindowVisit = std::function<void(const QString& head, QWidget* window)>;

// Opens every registered window of the running edition as the program opens
// it, in each state that changes what it shows, visits it and unloads it;
// the address calculator as the tool menu opens it comes last.
void for_every_window_as_opened(const WindowVisit& visit);

// The faults of every window, each line headed by the window and the state it
// was opened in; the address calculator as the tool menu opens it is
// included.
QStringList faults_of_every_window(const QList<Placed>& allowed);

} // namespace layout
