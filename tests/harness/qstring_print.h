#pragma once
// Texts in failure messages as the user reads them, not as code units: a
// QString or a QChar, and a QByteArray that holds text (the frames as spaced hex, "D7
// FE"), in quotes; other bytes in hex. gtest prints a list of them (a
// QStringList, a std::vector of texts or of pairs holding one) item by item
// with these. A control prints as its object name and class. tests/CMakeLists.txt
// gives this header to every test file.
#include <QByteArray>
#include <QObject>
#include <QString>
#include <algorithm>
#include <ostream>
#include <type_traits>

class QWidget;

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

inline void PrintTo(QChar c, std::ostream* os) { *os << '\'' << QString(c).toStdString() << '\''; }

inline void PrintTo(const QByteArray& b, std::ostream* os)
{
    if (std::all_of(b.begin(), b.end(), [](char c) { return c >= ' ' && c <= '~'; }))
        *os << '"' << b.toStdString() << '"';
    else
        *os << "hex " << b.toHex(' ').toUpper().toStdString();
}

// A pointer to a control, whether compared as QWidget* or as its own class,
// const or not: its object name and class, as "Command1(1) (QPushButton)", or
// "nullptr". gtest finds it by the pointee's namespace, the global one, and
// prefers it to its own printer of any value, which prints the address.
template <typename W>
requires std::is_base_of_v<QWidget, std::remove_cv_t<W>>
void PrintTo(W* w, std::ostream* os)
{
    if (!w) {
        *os << "nullptr";
        return;
    }
    const QObject* o = w;
    const QString name = o->objectName();
    *os << (name.isEmpty() ? std::string("unnamed") : name.toStdString()) << " (" << o->metaObject()->className()
        << ')';
}
