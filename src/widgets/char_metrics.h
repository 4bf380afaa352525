#pragma once
// How wide characters are in a font, as Qt's text layout measures a line:
// each character's advance, the kerning of a pair (it changes the first
// character's advance) and how far a character's ink reaches past its
// advance (a line's last character must fit with it). In 64ths of a pixel,
// each measured once.
#include <QFont>
#include <QHash>
#include <array>
#include <limits>
#include <vector>

namespace widgets {

class CharMetrics {
public:
    static qint64 fixed(qreal pixels) { return qRound64(pixels * 64); }

    void setFont(const QFont& font);
    bool measured() const { return !pairs_.empty(); }

    qint64 advance(char32_t c) const { return c < 128 ? ascii_[c].advance : other(c).advance; }
    qint64 overhang(char32_t c) const { return c < 128 ? ascii_[c].overhang : other(c).overhang; }
    // The advance of c followed by next: kerning changes it between
    // printable ASCII characters; other pairs have none (the layout shapes
    // other scripts apart).
    qint64 advanceBefore(char32_t c, char32_t next) const
    {
        if (c < 32 || c > 126 || next < 32 || next > 126)
            return advance(c);
        qint32& w = pairs_[c * 128 + next];
        if (w == unknown)
            w = measurePair(c, next);
        return w;
    }

private:
    struct Measure {
        qint64 advance = 0;
        qint64 overhang = 0;
    };
    static constexpr qint32 unknown = std::numeric_limits<qint32>::min();

    Measure measure(const QString& chars) const;
    const Measure& other(char32_t c) const;
    qint32 measurePair(char32_t a, char32_t b) const;

    QFont font_;
    std::array<Measure, 128> ascii_{};
    mutable std::vector<qint32> pairs_; // the advances of pairs, measured when first met
    mutable QHash<char32_t, Measure> others_;
};

} // namespace widgets
