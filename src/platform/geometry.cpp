#include "geometry.h"
#include <QStringList>

namespace platform {

QFont font(const QString& family, double points, bool bold, bool italic, bool underline)
{
    QFont f;
    f.setFamilies(QStringList{family, QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC")});
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    return f;
}

} // namespace platform
