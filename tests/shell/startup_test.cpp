/*
 * Starts the program through the harness and checks the main window's first state and when the
 * welcome page appears. It also checks how the database is prepared from a list of candidate
 * folders, and that a lookup matches its value as data. Database setup runs inside start(), so any
 * files placed in dbDir must be in place before it is called.
 */
#include "harness/program.h"
#include "shell/welcome_page.h"
#include "platform/geometry.h"
#include <QMenu>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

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
    // After 99 ms of virtual time the page is still absent. One more millisecond brings it.
    advance(99);
    EXPECT_EQ(form("Form3"), nullptr);
    advance(1);
    auto* page = form<shell::WelcomePage>("Form3");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->windowTitle(), QStringLiteral("澜启星拓"));
    EXPECT_EQ(page->frameWidget()->size(), QSize(platform::twips(11500), platform::twips(8280)));
    EXPECT_FALSE(page->frameWidget()->windowFlags() & Qt::WindowCloseButtonHint); // no control box
    // Timer1 is off once the page shows, so the page is not opened a second time.
    EXPECT_FALSE(main()->Timer1->Enabled());
}

TEST_F(StartUp, BothTablesEmptiedOfAnEarlierRunsRows)
{
    {
        // Rows written here by another connection are closed at the end of the scope, before
        // start() opens the same folder.
        platform::Database earlier;
        ASSERT_TRUE(earlier.open({dbDir.path()}));
        earlier.addRow(QStringLiteral("控件资料"), {{QStringLiteral("IP地址"), QStringLiteral("10.0.0.1")}});
        earlier.addRow(QStringLiteral("phone_table"),
                       {{QStringLiteral("slave"), QStringLiteral("0001")},
                        {QStringLiteral("phone_number"), QStringLiteral("13800000000")}});
        ASSERT_EQ(earlier.rowCount(QStringLiteral("phone_table")), 1);
    }
    start();
    EXPECT_EQ(main()->db.rowCount(QStringLiteral("控件资料")), 0);
    EXPECT_EQ(main()->db.rowCount(QStringLiteral("phone_table")), 0);
    EXPECT_TRUE(dialogs.boxes().empty());
}

TEST_F(StartUp, UnusableProgramFolderFallsBackToTheNextFolder)
{
    QTemporaryDir fallback;
    // A folder that cannot be made, whatever the user's rights.
    start({QStringLiteral("/proc/termbench-no-such-folder"), fallback.path()});
    EXPECT_TRUE(main()->db.isOpen());
    EXPECT_EQ(main()->db.path(), QDir(fallback.path()).filePath(QStringLiteral("TQ52.mdb")));
    EXPECT_TRUE(dialogs.boxes().empty());
}

TEST_F(StartUp, NoUsableDatabaseFolderStillRunsAndSaysSoOnce)
{
    // A plain file stands where a folder is expected, and the empty second entry offers no
    // fallback.
    const QString notAFolder = dbDir.filePath(QStringLiteral("file"));
    QFile f(notAFolder);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    start({notAFolder, QString()});
    EXPECT_FALSE(main()->db.isOpen());
    // One 系统提示 box is shown, and writes then fail. The page still appears after 100 ms, and no
    // second box follows.
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.boxes()[0].title, QStringLiteral("系统提示"));
    EXPECT_FALSE(main()->db.addRow(QStringLiteral("控件资料"), {{QStringLiteral("IP地址"), QStringLiteral("x")}}));
    advance(100);
    EXPECT_NE(form("Form3"), nullptr);
    EXPECT_EQ(dialogs.boxes().size(), 1u);
}

TEST_F(StartUp, LookupBindsItsValue)
{
    start();
    main()->db.addRow(QStringLiteral("控件资料"), {{QStringLiteral("IP地址"), QStringLiteral("1.2.3.4")}});
    EXPECT_EQ(main()->db.lookup(QStringLiteral("控件资料"), QStringLiteral("IP地址"), QStringLiteral("1.2.3.4")).size(),
              1);
    // A value holding quotes matches no row, and the table still has one row, so the value is
    // never read as query text.
    EXPECT_TRUE(main()
                    ->db.lookup(QStringLiteral("控件资料"), QStringLiteral("IP地址"), QStringLiteral("x' OR '1'='1"))
                    .isEmpty());
    EXPECT_EQ(main()->db.rowCount(QStringLiteral("控件资料")), 1);
}
