#include "progress_text.h"
#include <QLabel>

namespace shell {

void advance_progress(QString& text, QLabel* label)
{
    text += QLatin1Char('>');
    label->setText(text);
    if (text.size() >= 30)
        text.clear();
}

QString progress_name() { return QStringLiteral("等待进度"); }

} // namespace shell
