/*
 * Installs Qt's own Chinese (China) translations from Qt's translations folder into the running
 * application.
 */
#include "translations.h"
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>

namespace platform {

QTranslator* loadQtTranslations()
{
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // Parented to the application, so an installed translator lives as long as it does; a failed
    // load deletes it at once.
    auto* translator = new QTranslator(QCoreApplication::instance());
    // The locale, the prefix and "_" make the file name qtbase_zh_CN.qm, looked up in the folder.
    if (!translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"), QStringLiteral("_"),
                          folder)) {
        std::fprintf(stderr,
                     "termbench: Qt's Chinese translations (qtbase_zh_CN.qm) are not in %s; "
                     "message box buttons stay in English.\n",
                     qPrintable(folder));
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    return translator;
}

} // namespace platform
