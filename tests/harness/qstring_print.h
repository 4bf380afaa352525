#pragma once
// Texts in failure messages as the user reads them, not as code units.
#include <QString>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
