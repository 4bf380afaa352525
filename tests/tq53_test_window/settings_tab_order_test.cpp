// Tab walks the settings tab a frame at a time, each frame row by row from
// the left: the box or list, then the 确定 that sends it; the four boxes of
// the address, then their 确定; last 读取设置. Shift+Tab walks the same stops
// back.
#include "tq53_window_fixture.h"
#include "harness/keys.h"
#include <QApplication>

TEST_F(Tq53WindowTest, TabWalksTheSettingsTabFrameByFrameEachRowFromTheLeft)
{
    open(1);
    ASSERT_EQ(f->SSTab1->currentIndex(), 1);
    f->activateWindow();
    QApplication::setActiveWindow(f);

    f->Text1->setFocus(Qt::OtherFocusReason);
    const QStringList stops{
        QStringLiteral("Text1"),       QStringLiteral("Command1(0)"), QStringLiteral("Combo1"),
        QStringLiteral("Command1(1)"), QStringLiteral("Combo2"),      QStringLiteral("Command1(2)"),
        QStringLiteral("Text2"),       QStringLiteral("Command1(3)"), QStringLiteral("Text3(0)"),
        QStringLiteral("Text3(1)"),    QStringLiteral("Text3(2)"),    QStringLiteral("Text3(3)"),
        QStringLiteral("Command1(4)"), QStringLiteral("Command1(6)"), QStringLiteral("qt_tabwidget_tabbar")};
    EXPECT_EQ(harness::walk(f, Qt::Key_Tab), stops);

    f->SSTab1->tabBar()->setFocus(Qt::OtherFocusReason);
    QStringList back = stops;
    back.move(back.size() - 1, 0);
    std::reverse(back.begin() + 1, back.end());
    EXPECT_EQ(harness::walk(f, Qt::Key_Backtab), back);
}
