#pragma once
// Qt's own texts (the standard buttons of message boxes, the edit menus of
// text boxes) in Chinese, like the program's texts.
class QTranslator;

namespace platform {

// Loads Qt's Chinese translations from the system's Qt translations folder
// and installs them in the application. Returns the installed translator, or
// nullptr, with a warning on the standard error, when they are not installed
// there; Qt's texts then stay in English.
QTranslator* loadQtTranslations();

} // namespace platform
