#include "wiring.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/qt_serial_backend.h"
#include "platform/real_clock.h"
#include "platform/translations.h"
#include "shell/main_window.h"
#include <QApplication>
#include <QStandardPaths>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("termbench"));
    platform::loadQtTranslations();
    platform::RealClock clock;
    platform::setClock(&clock);
    platform::QtDialogBackend dialogs;
    platform::setDialogs(&dialogs);
    platform::QtSerialBackend serial;

    app::wire_termbench();
    // The database file lives beside the program; where that folder is not
    // writable, the per-user data folder serves.
    shell::MainWindow w(serial, {QCoreApplication::applicationDirPath(),
                                 QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)});
    w.show();
    return app.exec();
}
