/*
 * Builds the main window's status bar as three sunken label panels, numbered 1 to 3 for callers,
 * and supplies the numbered resource texts that open them.
 */
#include "status_bar.h"
#include <QLabel>

namespace platform {

QString loadResString(int id)
{
    switch (id) {
    case 101:
        return QStringLiteral("串口：");
    case 103:
        return QStringLiteral("模块状态：");
    case 104:
        return QStringLiteral("发射区字节数：");
    default:
        return QString();
    }
}

StatusBar::StatusBar(QWidget* parent) : QStatusBar(parent)
{
    setSizeGripEnabled(false);
    setAccessibleName(QStringLiteral("状态栏"));
    // Each panel gets stretch 1, so the three share the bar's width equally.
    for (auto& p : panels_) {
        p = new QLabel(this);
        p->setFrameShape(QFrame::Panel);
        p->setFrameShadow(QFrame::Sunken);
        addWidget(p, 1);
    }
}

void StatusBar::setPanel(int panel, const QString& text)
{
    // A panel number outside 1 to 3 is ignored here, and panel() returns an empty string for it.
    if (panel >= 1 && panel <= 3)
        panels_[size_t(panel - 1)]->setText(text);
}

QString StatusBar::panel(int panel) const
{
    return panel >= 1 && panel <= 3 ? panels_[size_t(panel - 1)]->text() : QString();
}

} // namespace platform
