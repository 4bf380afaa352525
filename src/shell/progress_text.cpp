#include "progress_text.h"
#include <QFontMetricsF>
#include <QLabel>

namespace shell {

namespace {
constexpr int longest = 30;
constexpr double smallest_points = 5;
} // namespace

void advance_progress(QString& text, QLabel* label)
{
    text += QLatin1Char('>');
    label->setText(text);
    if (text.size() >= longest)
        text.clear();
}

void fit_progress(QLabel* label)
{
    const QString full(longest, QLatin1Char('>'));
    const int room = label->contentsRect().width();
    QFont font = label->font();
    while (QFontMetricsF(font).horizontalAdvance(full) > room && font.pointSizeF() > smallest_points)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    label->setFont(font);
}

QString progress_name() { return QStringLiteral("等待进度"); }

} // namespace shell
