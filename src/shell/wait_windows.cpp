#include "wait_windows.h"
#include "dialog.h"
#include "form10.h"
#include "form11.h"
#include "windows.h"

namespace shell {

void register_wait_windows()
{
    register_window(QStringLiteral("Form10"), [] { return new Form10; });
    register_window(QStringLiteral("Form11"), [] { return new Form11; });
    register_window(QStringLiteral("Dialog"), [] { return new Dialog; });
}

} // namespace shell
