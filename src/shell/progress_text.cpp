/*
 * Grows, fits and names the ">" progress text of wait windows, whose longest row is 30 characters.
 */
#include "progress_text.h"
#include "platform/geometry.h"
#include <QLabel>

namespace shell {

namespace {
constexpr int longest = 30;
} // namespace

void advance_progress(QString& text, QLabel* label)
{
    text += QLatin1Char('>');
    label->setText(text);
    // The label shows the 30-character row before the text is cleared, so the next tick shows a
    // single ">".
    if (text.size() >= longest)
        text.clear();
}

void fit_progress(QLabel* label)
{
    const QString full(longest, QLatin1Char('>'));
    label->setFont(platform::fittingFont(label->font(), full, label->contentsRect().width()));
}

QString progress_name() { return QStringLiteral("等待进度"); }

} // namespace shell
