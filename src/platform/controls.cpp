/*
 * Places a control in its parent from a twips place and gives it any object and accessible names
 * passed in. nameAfterCaption takes the accessible name from a label's trimmed text and makes that
 * label point at the control.
 */
#include "controls.h"
#include <QLabel>

namespace platform {

QString itemName(const QString& array, int index) { return QStringLiteral("%1(%2)").arg(array).arg(index); }

void placeWidget(QWidget* control, const Place& at, const QString& name, const QString& accessibleName)
{
    if (at.width == 0 && at.height == 0) {
        control->move(twips(at.left), twips(at.top));
        control->adjustSize();
    } else {
        control->setGeometry(twipsRect(at.left, at.top, at.width, at.height));
    }
    if (!name.isEmpty())
        control->setObjectName(name);
    if (!accessibleName.isEmpty())
        control->setAccessibleName(accessibleName);
}

void nameAfterCaption(QWidget* control, QLabel* caption)
{
    QString text = caption->text().trimmed();
    // A closing full-width or ASCII colon is cut off, so a caption reading "IP地址：" names the
    // control "IP地址".
    if (text.endsWith(QChar(0xFF1A)) || text.endsWith(QLatin1Char(':')))
        text.chop(1);
    control->setAccessibleName(text);
    if (!caption->buddy())
        caption->setBuddy(control);
}

} // namespace platform
