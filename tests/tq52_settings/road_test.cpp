// From the TQ52 work-mode dialog to the settings window and back from the
// module: the handshake opens Form1 and a refresh and a write go through it.
#include "settings_window_fixture.h"
#include "legacy_connect/tq52_dialog.h"
#include <QRadioButton>

TEST_F(Tq52SettingsWindowTest, HandshakeOpensForm1AndTheModuleAnswersIt)
{
    module = &line.plug<modsim::Tq52>();
    module->mode = 0; // setting mode
    module->work_mode = 0;
    start_to_welcome();
    auto* dialog = new legacy_connect::Tq52Dialog;
    dialog->show();
    dialog->Option3->setChecked(true);
    click(dialog->Command1[0]);
    advance(3000);
    f = form<tq52::Tq52SettingsWindow>(QStringLiteral("Form1"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("TQ52--其它参数设置"));
    EXPECT_EQ(shell::shared.receive_mode, 1);

    click(f->Command1[4]);
    advance(1000);
    EXPECT_EQ(value(4), QStringLiteral("被动方式"));
    EXPECT_EQ(value(30), QStringLiteral("30:30:"));
    EXPECT_TRUE(f->Command1[4]->isEnabled());

    f->Text4->setText(QStringLiteral("2"));
    click(f->Command1[2]);
    advance(100);
    EXPECT_EQ(value(3), QStringLiteral("2秒"));
}
