// Every control of every window of the classic edition has a name that
// assistive tools read.
#include "accessibility/unnamed_controls.h"
#include "classic_fixture.h"
#include "shell/windows.h"
#include <QAction>

TEST_F(ClassicTest, EveryControlOfEveryWindowHasAName)
{
    start_to_welcome();
    QStringList unnamed = accessibility::unnamed_controls(main());
    QStringList windows = shell::registered_windows();
    windows.sort();
    ASSERT_FALSE(windows.isEmpty());
    for (const QString& name : windows) {
        // As the openers set it: the count-down's text, the settings task and
        // the work mode in which the communication window shows every control.
        shell::shared.dialog_text = QStringLiteral("模块工作方式不对，请重新启动模块");
        shell::shared.want_other_params = true;
        shell::shared.receive_mode = 4;
        platform::Form* f = shell::load_window(name);
        ASSERT_NE(f, nullptr) << name.toStdString();
        unnamed += accessibility::unnamed_controls(f);
        f->unload();
        harness::settle();
    }
    main()->calc_address->trigger();
    ASSERT_NE(form("Form9"), nullptr);
    unnamed += accessibility::unnamed_controls(form("Form9"));
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.size() << " controls without a name:\n"
                                   << unnamed.join(QLatin1Char('\n')).toStdString();
}
