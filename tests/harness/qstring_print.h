#pragma once
// Texts in failure messages as the user reads them, not as code units: a
// QString or a QChar, and a QByteArray that holds text (the frames as spaced hex, "D7
// FE"), in quotes; other bytes in hex. gtest prints a list of them (a
// QStringList, a std::vector of texts or of pairs holding one) item by item
// with these. tests/CMakeLists.txt gives this header to every test file.
#include <QByteArray>
#include <QString>
#include <algorithm>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

inline void PrintTo(QChar c, std::ostream* os) { *os << '\'' << QString(c).toStdString() << '\''; }

inline void PrintTo(const QByteArray& b, std::ostream* os)
{
    if (std::all_of(b.begin(), b.end(), [](char c) { return c >= ' ' && c <= '~'; }))
        *os << '"' << b.toStdString() << '"';
    else
        *os << "hex " << b.toHex(' ').toUpper().toStdString();
}
