// The test window's title bar: its close box comes with a system menu, whose
// place shows no icon, as the other windows' title bars show none.
#include "tq54_window_fixture.h"
#include <QMdiSubWindow>
#include <QStyle>
#include <QStyleOptionTitleBar>

TEST_F(Tq54WindowTest, TheSystemMenuOfTheTitleBarShowsNoIcon)
{
    open_form12();
    auto* sub = qobject_cast<QMdiSubWindow*>(f12->frameWidget());
    ASSERT_NE(sub, nullptr);
    ASSERT_TRUE(sub->windowFlags() & Qt::WindowSystemMenuHint);
    // Where the title bar draws the system menu's icon, it draws its own
    // background alone: each row of the place is one colour.
    QStyleOptionTitleBar option;
    option.initFrom(sub);
    option.titleBarFlags = sub->windowFlags();
    option.subControls = QStyle::SC_TitleBarSysMenu;
    option.rect = QRect(0, 0, sub->width(), sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, sub));
    const QRect place = sub->style()
                            ->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarSysMenu, sub)
                            .intersected(option.rect);
    ASSERT_FALSE(place.isEmpty());
    const QImage bar = sub->grab().toImage();
    int coloured = 0;
    for (int y = place.top(); y <= place.bottom(); ++y)
        for (int x = place.left(); x <= place.right(); ++x)
            coloured += bar.pixel(x, y) != bar.pixel(place.left(), y);
    EXPECT_EQ(coloured, 0) << "pixels of an icon in " << place.x() << "," << place.y() << " " << place.width() << "x"
                           << place.height();
}
