#include "line_breaks.h"
#include <QTextBoundaryFinder>

namespace widgets::line_break_detail {

namespace {
// Enough context for every rule of the line-breaking algorithm that a text
// of these windows could meet.
constexpr qsizetype context_before = 16;
constexpr qsizetype context_after = 4;
} // namespace

bool ask_qt(QStringView text, qsizetype i)
{
    // A line never starts with a space, and may start after spaces whatever
    // follows them.
    if (text[i].isSpace())
        return false;
    if (text[i - 1].isSpace())
        return true;
    qsizetype from = i;
    while (from > 0 && i - from < context_before && text.at(from - 1) != u'\n')
        --from;
    qsizetype to = i;
    while (to < text.size() && to - i < context_after && text.at(to) != u'\n')
        ++to;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text.constData() + from, to - from);
    finder.setPosition(i - from);
    return finder.isAtBoundary();
}

} // namespace widgets::line_break_detail
