#pragma once
// Rectangles, points and sizes in failure messages as numbers, written as
// Qt's debug output writes them ("QRect(10,20 100x30)"), not as the bytes
// that hold them; the real-valued ones print their numbers as %g does
// ("QPointF(0.5,12)"). tests/CMakeLists.txt gives this header to every test
// file.
#include <QRect>
#include <QRectF>
#include <ostream>

inline void PrintTo(const QPoint& p, std::ostream* os) { *os << "QPoint(" << p.x() << ',' << p.y() << ')'; }

inline void PrintTo(const QSize& s, std::ostream* os) { *os << "QSize(" << s.width() << ", " << s.height() << ')'; }

inline void PrintTo(const QRect& r, std::ostream* os)
{
    *os << "QRect(" << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height() << ')';
}

inline void PrintTo(const QPointF& p, std::ostream* os) { *os << "QPointF(" << p.x() << ',' << p.y() << ')'; }

inline void PrintTo(const QSizeF& s, std::ostream* os) { *os << "QSizeF(" << s.width() << ", " << s.height() << ')'; }

inline void PrintTo(const QRectF& r, std::ostream* os)
{
    *os << "QRectF(" << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height() << ')';
}
