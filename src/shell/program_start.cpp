#include "program_start.h"
#include "main_window.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/qt_serial_backend.h"
#include "platform/real_clock.h"
#include "platform/translations.h"
#include <QApplication>
#include <QStandardPaths>

namespace shell {

int run_program(int argc, char* argv[], const QString& name, const std::function<void()>& wire,
                const MainWindowProfile& main_window)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(name);
    platform::loadQtTranslations();
    platform::RealClock clock;
    platform::setClock(&clock);
    platform::QtDialogBackend dialogs;
    platform::setDialogs(&dialogs);
    platform::QtSerialBackend serial;

    wire();
    // The database file lives beside the program; where that folder is not
    // writable, the per-user data folder serves.
    MainWindow w(
        serial,
        {QCoreApplication::applicationDirPath(), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)},
        main_window);
    w.show();
    return app.exec();
}

} // namespace shell
