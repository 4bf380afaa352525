#pragma once
// Opens every registered window of the running edition as the program opens
// it (children of the main window at the size their opener gives, dialogs at
// their own size) in each state that changes what it shows, and gathers the
// layout faults of each, the controls its edge cuts and the text its scroll
// bars hide.
#include "layout_faults.h"
#include <QStringList>

namespace layout {

// The faults of every window, each line headed by the window and the state it
// was opened in; the address calculator as the tool menu opens it is
// included.
QStringList faults_of_every_window(const QList<Placed>& allowed);

} // namespace layout
