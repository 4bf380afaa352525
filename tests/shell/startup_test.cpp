#include "harness/program.h"
#include "shell/form3.h"
#include "platform/geometry.h"
#include <QMenu>

using namespace harness;

class StartUp : public ProgramTest {};

TEST_F(StartUp, MainWindowPanelsAndHiddenMenu)
{
    start();
    EXPECT_EQ(main()->windowTitle(), QStringLiteral("TQ52/TQ53 测试程序...D3010"));
    EXPECT_EQ(main()->size(), QSize(platform::twips(12735), platform::twips(9060)));
    EXPECT_EQ(panel(1), QStringLiteral("串口：未使用"));
    EXPECT_EQ(panel(2), QStringLiteral("模块状态：未使用"));
    EXPECT_EQ(panel(3), QStringLiteral("发射区字节数：0"));
    EXPECT_FALSE(main()->sms_Manner->menuAction()->isVisible());
    EXPECT_TRUE(main()->chinese->isChecked());
}

TEST_F(StartUp, WelcomePageAt100msAndNotBefore)
{
    start();
    advance(99);
    EXPECT_EQ(form("Form3"), nullptr);
    advance(1);
    auto* page = form<shell::Form3>("Form3");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->windowTitle(), QStringLiteral("澜启星拓"));
    EXPECT_EQ(page->frameWidget()->size(), QSize(platform::twips(11500), platform::twips(8280)));
    EXPECT_FALSE(main()->Timer1->Enabled());
}
