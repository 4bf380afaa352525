// The classic edition's main window, menus, welcome page and database.
#include "classic_fixture.h"
#include "shell/model_label_check.h"
#include "shell/address_calculator.h"
#include "shell/receive_mode.h"
#include "shell/welcome_page.h"
#include "shell/windows.h"
#include "widgets/spin.h"
#include "platform/geometry.h"
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

using harness::settle;

// An empty fixture that only gives these tests their suite name.
class ClassicShell : public ClassicTest {};

TEST_F(ClassicShell, MainWindowHasItsCaptionTwoMenusAndNoPowerSavingTimers)
{
    start();
    EXPECT_EQ(main()->windowTitle(), QStringLiteral("TQ52/TQ53 测试程序...R1010"));
    // The design size is given in twips, 12735 by 9060, and converted to pixels by
    // platform::twips.
    EXPECT_EQ(main()->size(), QSize(platform::twips(12735), platform::twips(9060)));
    QStringList menus;
    for (QAction* a : main()->menuBar()->actions())
        menus << a->text();
    EXPECT_EQ(menus, (QStringList{QStringLiteral("文件(&F)"), QStringLiteral("工具(&T)")}));
    QStringList items;
    // The two menus' items are read in order, 文件 first: its three clearing items, then 计算地址.
    for (QAction* a : main()->file->actions() + main()->tool->actions())
        items << a->text();
    EXPECT_EQ(items, (QStringList{QStringLiteral("清空接收区"), QStringLiteral("清空发射区"),
                                  QStringLiteral("清空源码区"), QStringLiteral("计算地址")}));
    // Timers 8 to 11 are never created in this edition.
    for (platform::Timer* t : {main()->Timer8, main()->Timer9, main()->Timer10, main()->Timer11})
        EXPECT_EQ(t, nullptr);
    EXPECT_EQ(panel(1), QStringLiteral("串口：未使用"));
    EXPECT_EQ(panel(2), QStringLiteral("模块状态：未使用"));
    EXPECT_EQ(panel(3), QStringLiteral("发射区字节数：0"));
    // Receive modes above 12 and 11 have no handler: their bytes stay.
    main()->MSComm1.setPortOpen(true);
    // The port is open, so each injected frame lands in MSComm1's buffer. Six modes with 4 bytes
    // each leave 6 × 4 = 24 bytes, which shows that none of them consumed anything.
    for (qint16 mode : {qint16(0), qint16(11), qint16(13), qint16(14), qint16(19), qint16(-1)}) {
        shell::shared.receive_mode = mode;
        line.inject(QByteArray::fromHex("D7FD0101"));
    }
    EXPECT_EQ(main()->MSComm1.InBufferCount(), 24);
}

TEST_F(ClassicShell, DatabaseWithoutThePhoneTableServesAndOnlyTheUdpPeersAreEmptied)
{
    {
        // An earlier database, TQ52.mdb, is made through the SQLite driver under its own
        // connection name, with only the 控件资料 table and one row in it.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("earlier"));
        db.setDatabaseName(dbDir.filePath(QStringLiteral("TQ52.mdb")));
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE \"控件资料\" (\"IP地址\" TEXT)")));
        ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO \"控件资料\" VALUES ('10.0.0.1')")));
        db.close();
    }
    // The connection is removed only after the scoped QSqlDatabase is gone, since Qt warns when a
    // connection still in use is removed.
    QSqlDatabase::removeDatabase(QStringLiteral("earlier"));
    start();
    EXPECT_TRUE(dialogs.boxes().empty());
    // Start raises no message box for the missing tables, and the one inserted row is gone.
    EXPECT_EQ(main()->db.rowCount(QStringLiteral("控件资料")), 0);
    // The table the classic edition never uses is not made either.
    EXPECT_EQ(main()->db.rowCount(QStringLiteral("phone_table")), -1);
}

TEST_F(ClassicShell, WelcomePageHasTheTwoModelsWithLinesUnderThem)
{
    start_to_welcome();
    auto* page = form<shell::WelcomePage>("Form3");
    ASSERT_NE(page, nullptr);
    // Label4 and Label6 are absent, and exactly two ModelLabel children remain.
    EXPECT_EQ(page->Label4, nullptr);
    EXPECT_EQ(page->Label6, nullptr);
    EXPECT_EQ(page->findChildren<shell::ModelLabel*>().size(), 2);
    struct Row {
        shell::ModelLabel* label;
        const char* text;
        const char* tip;
        QRect place;
        const char* dialog;
    };
    // Places are in twips. Clicking a label should open its dialog: Form5 for the TQ52 label and
    // Form4 for the TQ53 label.
    const Row rows[] = {
        {page->Label1, "TQ52系列测试程序", "单击进入 TQ52 测试", platform::twipsRect(3360, 3000, 4335, 495), "Form5"},
        {page->Label2, "TQ53系列测试程序", "单击进入 TQ53 测试", platform::twipsRect(3360, 4080, 4260, 495), "Form4"},
    };
    for (const Row& r : rows) {
        ASSERT_NE(r.label, nullptr);
        EXPECT_EQ(r.label->geometry(), r.place);
        EXPECT_EQ(r.label->font().family(), QStringLiteral("华文彩云"));
        EXPECT_TRUE(r.label->font().bold());
        EXPECT_TRUE(r.label->font().italic());
        EXPECT_FALSE(r.label->font().underline());
        ASSERT_NO_FATAL_FAILURE(expect_model_label_opens_its_dialog(dialogs, r.label, r.text, r.tip, r.dialog));
    }
    EXPECT_EQ(page->findChild<QWidget*>(QStringLiteral("Image1"))->geometry(), platform::twipsRect(0, 240, 2130, 1575));

    // The drawn lines under the labels' text, from x 3480 to 7560: dark on
    // the light bands (the labels hidden, so that only the page paints).
    page->Label1->hide();
    // With both labels hidden, the grab shows only what the page itself paints.
    page->Label2->hide();
    const QImage shot = page->grab().toImage();
    // The lines lie 15 twips above the labels' bottom edges: 3000 + 495 = 3495 for Label1 and 4080
    // + 495 = 4575 for Label2.
    for (int y : {3480, 4560}) {
        for (int x : {3600, 5500, 7400})
            EXPECT_LT(shot.pixelColor(platform::twips(x), platform::twips(y)).lightness(), 60) << x << "," << y;
        EXPECT_GT(shot.pixelColor(platform::twips(5500), platform::twips(y - 120)).lightness(), 120) << y;
        EXPECT_GT(shot.pixelColor(platform::twips(7800), platform::twips(y)).lightness(), 120) << y;
    }
}

TEST_F(ClassicShell, CalculatorKeepsItsDesignCaptionAndSize)
{
    start_to_welcome();
    main()->calc_address->trigger();
    auto* calc = form<shell::AddressCalculator>("Form9");
    ASSERT_NE(calc, nullptr);
    EXPECT_EQ(calc->windowTitle(), QStringLiteral("计算地址（地址隐含在数据中）"));
    // The frame, not the inner widget, keeps the design size of 7260 by 4650 twips.
    EXPECT_EQ(calc->frameWidget()->size(), QSize(platform::twips(7260), platform::twips(4650)));
    // Seen whole in the workspace, though the edition has no window list to
    // bring it forward from.
    const QRect room = main()->workspace()->viewport()->rect();
    // The calculator's whole frame must fit inside the workspace viewport.
    EXPECT_TRUE(room.contains(calc->frameWidget()->geometry()))
        << calc->frameWidget()->geometry().x() << "," << calc->frameWidget()->geometry().y() << " in " << room.width()
        << "x" << room.height();
}

// The two-digit station, and the bytes of each number as they are under the
// word "二进制".
TEST_F(ClassicShell, CalculatorListsBinaryNumbersOfTheTwoDigitStation)
{
    start_to_welcome();
    main()->calc_address->trigger();
    auto* calc = form<shell::AddressCalculator>("Form9");
    ASSERT_NE(calc, nullptr);
    // VScroll4 picks the encoding: 1 gives ASCII, 2 gives 二进制, 3 gives BCD码.
    calc->VScroll4->setNumber(2);
    EXPECT_EQ(calc->Text1[shell::AddressCalculator::encoding_box]->text(), QStringLiteral("二进制"));
    calc->VScroll3->setNumber(3);
    calc->Text1[shell::AddressCalculator::station_box]->setText(QStringLiteral("00:01:"));
    click(calc->Command1[shell::AddressCalculator::convert_button]);
    // With a group size of 3 from VScroll3, the list counts down from 00:03 to 00:01.
    EXPECT_EQ(calc->Text2->toPlainText(), QStringLiteral("00:03:\n00:02:\n00:01:\n"));
    // The first digit of the station box does not count.
    calc->Text1[shell::AddressCalculator::station_box]->setText(QStringLiteral("10:01:"));
    click(calc->Command1[shell::AddressCalculator::convert_button]);
    EXPECT_EQ(calc->Text2->toPlainText(), QStringLiteral("00:03:\n00:02:\n00:01:\n"));
    calc->VScroll4->setNumber(1);
    EXPECT_EQ(calc->Text1[shell::AddressCalculator::encoding_box]->text(), QStringLiteral("ASCII"));
    calc->VScroll4->setNumber(3);
    EXPECT_EQ(calc->Text1[shell::AddressCalculator::encoding_box]->text(), QStringLiteral("BCD码"));
}

// 转换 is the window's default button here too: Enter in any of its boxes
// lists the numbers.
TEST_F(ClassicShell, CalculatorConvertsOnEnterInItsBoxes)
{
    start_to_welcome();
    main()->calc_address->trigger();
    auto* calc = form<shell::AddressCalculator>("Form9");
    ASSERT_NE(calc, nullptr);
    // The main window is made active so that focus and key events reach the calculator's boxes.
    main()->activateWindow();
    QApplication::setActiveWindow(main());
    using C = shell::AddressCalculator;
    QTest::keyClicks(calc->Text1[C::station_box], QStringLiteral("0001"));
    calc->VScroll4->setNumber(2);
    calc->VScroll3->setNumber(3);
    for (size_t box : {C::station_box, C::encoding_box, C::group_size_box}) {
        calc->Text2->clear();
        calc->Text1[box]->setFocus(Qt::TabFocusReason);
        // The focus is asserted first, so the Return key below goes to the box under test and not
        // elsewhere.
        ASSERT_EQ(QApplication::focusWidget(), calc->Text1[box]) << box;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(calc->Text2->toPlainText(), QStringLiteral("00:03:\n00:02:\n00:01:\n")) << box;
    }
    // The typed digits "0001" end up shown as "00:01:", in byte pairs with colons.
    EXPECT_EQ(calc->Text1[C::station_box]->text(), QStringLiteral("00:01:"));
}

// The 文件 items act on an open communication window only; they open none.
TEST_F(ClassicShell, ClearingItemsActOnForm8OnlyWhenItIsOpen)
{
    start_to_welcome();
    for (QAction* item : {main()->clear_receive, main()->clear_send, main()->clear_source})
        item->trigger();
    // Settle lets queued events run, so a window opened late would still be caught.
    settle();
    EXPECT_EQ(form("Form8"), nullptr);

    main()->MSComm1.setPortOpen(true);
    shell::set_receive_mode(5);
    // Form8 is opened with the port already open and receive mode 5 set, since the clearing items
    // act only on an open window.
    auto* f8 = shell::show_child(QStringLiteral("Form8"), 0, 0, 8280, 11820);
    ASSERT_NE(f8, nullptr);
    // "Text1(2)" is the send area, and panel 3 counts its bytes: "41:42:" gives 2.
    auto* send = f8->findChild<QPlainTextEdit*>(QStringLiteral("Text1(2)"));
    send->setPlainText(QStringLiteral("41:42:"));
    EXPECT_EQ(panel(3), QStringLiteral("发射区字节数：2"));
    main()->clear_send->trigger();
    EXPECT_EQ(send->toPlainText(), QString());
    EXPECT_EQ(panel(3), QStringLiteral("发射区字节数：0"));
    // Clearing the send area leaves the port open.
    EXPECT_TRUE(main()->MSComm1.PortOpen());
}
