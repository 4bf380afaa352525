// The TQ54 test window on the real back ends: reached from the welcome page
// through its work-mode dialog, against termbench-modsim --tq54 on a
// pseudo-terminal; the baud answer's box with data arriving beneath it; the
// module unplugged under the open window.
#include "production_fixture.h"
#include "texts.h"
#include "harness/keys.h"
#include "harness/title_bar.h"
#include "shell/shared.h"
#include "shell/welcome_page.h"
#include "tq54/tq54_dialog.h"
#include "tq54/tq54_test_window.h"
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace production;

namespace {

const QString baud_box = QStringLiteral("模块波特率  19200bps  设置完成");

tq54::Tq54TestWindow* form12() { return platform::findForm<tq54::Tq54TestWindow>(QStringLiteral("Form12")); }

bool read_back_done(const QString& version)
{
    tq54::Tq54TestWindow* w = form12();
    return w && w->Command5->isEnabled() && w->Label5->text() == version;
}

} // namespace

class Tq54Production : public ProductionTest {
protected:
    // Script: the welcome page's TQ54 entry, the dialog's 确定 on COM1, and a
    // read-back once the test window is there.
    void script_to_form12()
    {
        script_open_dialog(&shell::WelcomePage::Label4, QStringLiteral("Form13"),
                           [] { form<tq54::Tq54Dialog>(QStringLiteral("Form13"))->Command1->click(); });
        driver.then(
            QStringLiteral("the test window"), [] { return form12() && !QApplication::activeModalWidget(); },
            [] { form12()->Command5->click(); });
        driver.then(QStringLiteral("the read-back's answers"),
                    [] { return read_back_done(QStringLiteral("TQ54-V1.0  ")); });
    }
};

TEST_F(Tq54Production, WelcomePageToTheTestWindowAndTheBaudAnswerWithDataBeneathItsBox)
{
    start_module({QStringLiteral("--tq54")});
    start_program();
    script_to_form12();
    driver.then(
        QStringLiteral("a baud-rate write"), [] { return true; },
        [] {
            form12()->Combo1->setCurrentText(QStringLiteral("19200bps"));
            form12()->Command2->click();
        });
    // Beneath the box the answer window ends; bytes that come then are data.
    driver.then(
        QStringLiteral("the baud box, its 200 ms over"),
        [] { return open_box(baud_box) && !shell::shared.param_read_active; },
        [this] { command(QStringLiteral("send 4142")); });
    driver.then(
        QStringLiteral("the data shown beneath the box"),
        [] { return form12()->Text3->toPlainText().contains(QStringLiteral("41:42:")); },
        [] { press(open_box(baud_box), QMessageBox::Ok); });
    ASSERT_TRUE(wait_until([&] { return driver.finished() && !QApplication::activeModalWidget(); }))
        << driver.waiting_for().toStdString();

    tq54::Tq54TestWindow* w = form12();
    EXPECT_EQ(w->Text5->toPlainText(), QStringLiteral("tq54.example.net"));
    EXPECT_EQ(w->Label3->text(), QStringLiteral("TCP协议"));
    EXPECT_EQ(w->Label4->text(), QStringLiteral("2020"));
    EXPECT_EQ(w->Label2->text(), QStringLiteral("9600,n,8,1"));
    EXPECT_EQ(main()->MSComm1.Settings(), QStringLiteral("19200,n,8,1"));
    EXPECT_EQ(panel(1), QStringLiteral("串口：COM1,19200bps"));
    EXPECT_TRUE(module_sent(QStringLiteral("D7F208")));
    ASSERT_EQ(watcher.boxes_titled(QStringLiteral("系统提示")), 1);
    EXPECT_EQ(watcher.boxes().back().parent, main());
}

TEST_F(Tq54Production, ModuleUnpluggedUnderTheOpenWindow)
{
    start_module({QStringLiteral("--tq54")});
    start_program();
    script_to_form12();
    driver.then(
        QStringLiteral("a read-back, then the module pulled out"), [] { return true; },
        [this] {
            form12()->Command5->click();
            command(QStringLiteral("hangup"));
        });
    script_answer(port_error_title);
    driver.then(
        QStringLiteral("the read-back's end and a send"),
        [] { return !QApplication::activeModalWidget() && form12()->Command5->isEnabled(); },
        [] { form12()->Command6->click(); });
    // The send says that the port is closed and starts nothing.
    script_answer(port_closed);
    driver.then(
        QStringLiteral("the box answered"),
        [] { return !QApplication::activeModalWidget() && form12()->Command6->isEnabled(); },
        [] { form12()->Command7->click(); });
    ASSERT_TRUE(wait_until([&] { return driver.finished() && !form12(); })) << driver.waiting_for().toStdString();
    EXPECT_FALSE(main()->MSComm1.PortOpen());
    EXPECT_EQ(panel(1), QStringLiteral("串口：未使用"));
    EXPECT_EQ(watcher.boxes_titled(port_error_title), 1);
    EXPECT_EQ(watcher.boxes().back().text, port_closed);
    EXPECT_FALSE(shell::shared.param_read_active);
}

// Form13 used again while Form12 is open behind the welcome page: Form12
// comes to the front as the active window, with the focus where the user
// left it, and is not loaded again.
TEST_F(Tq54Production, Form13UsedAgainBringsForm12Forward)
{
    start_module({QStringLiteral("--tq54")});
    start_program();
    const auto confirm = [] { form<tq54::Tq54Dialog>(QStringLiteral("Form13"))->Command1->click(); };
    script_open_dialog(&shell::WelcomePage::Label4, QStringLiteral("Form13"), confirm);
    QPointer<tq54::Tq54TestWindow> first;
    QPointer<QWidget> left;
    const auto frame = [] { return form12() ? form12()->parentWidget() : nullptr; };
    driver.then(
        QStringLiteral("Form12, active"),
        [this, frame] {
            return form12() && !QApplication::activeModalWidget() && main()->isActiveWindow() &&
                   main()->workspace()->activeSubWindow() == frame();
        },
        [this, &first, &left] {
            first = form12();
            left = form12()->Combo1;
            left->setFocus(Qt::TabFocusReason);
            main()->workspace()->setActiveSubWindow(
                qobject_cast<QMdiSubWindow*>(form(QStringLiteral("Form3"))->parentWidget()));
        });
    script_open_dialog(&shell::WelcomePage::Label4, QStringLiteral("Form13"), confirm);
    ASSERT_TRUE(wait_until([&] {
        return driver.finished() && !form(QStringLiteral("Form13")) && !QApplication::activeModalWidget() &&
               main()->isActiveWindow() && main()->workspace()->activeSubWindow() == frame();
    })) << driver.waiting_for().toStdString()
        << ", the active window " << harness::widget_text(main()->workspace()->activeSubWindow());
    EXPECT_EQ(form12(), first);
    EXPECT_EQ(static_cast<QWidget*>(main()->workspace()->subWindowList(QMdiArea::StackingOrder).last()), frame());
    EXPECT_EQ(QApplication::focusWidget(), left.data());
    EXPECT_TRUE(main()->MSComm1.PortOpen());
}

// Form12 minimised from its title bar with the focus in 通信端口, which holds
// a port the module does not have: Space and Enter reach none of its hidden
// controls, so no port write reaches the module. Brought back by the bar's
// restore button, the window has the focus in the box again, and a read-back
// after the keys finds the module's port unchanged.
TEST_F(Tq54Production, KeysOnTheMinimisedWindowReachNothing)
{
    start_module({QStringLiteral("--tq54")});
    start_program();
    script_to_form12();
    const auto frame = [] { return qobject_cast<QMdiSubWindow*>(form12()->parentWidget()); };
    driver.then(
        QStringLiteral("another port in 通信端口, the window minimised, then Space and Enter"), [] { return true; },
        [frame] {
            form12()->Text4->setText(QStringLiteral("3030"));
            QTest::mouseClick(form12()->Text4, Qt::LeftButton);
            harness::click_title_bar(frame(), harness::title_bar_button(frame(), QStyle::SC_TitleBarMinButton));
            harness::press_key(Qt::Key_Space);
            harness::press_key(Qt::Key_Return);
        });
    QPointer<QWidget> focus_back;
    driver.then(
        QStringLiteral("the window restored, then a read-back"), [frame] { return frame()->isMinimized(); },
        [frame, &focus_back] {
            harness::click_title_bar(frame(), harness::title_bar_button(frame(), QStyle::SC_TitleBarNormalButton));
            focus_back = QApplication::focusWidget();
            form12()->Command5->click();
        });
    driver.then(QStringLiteral("the read-back's answers"),
                [] { return read_back_done(QStringLiteral("TQ54-V1.0  ")); });
    ASSERT_TRUE(wait_until([&] { return driver.finished(); })) << driver.waiting_for().toStdString();

    EXPECT_FALSE(frame()->isMinimized());
    EXPECT_EQ(focus_back, form12()->Text4);
    EXPECT_FALSE(module_sent(QStringLiteral("D7F3003033303330"))) << "the port was written";
    EXPECT_EQ(form12()->Label4->text(), QStringLiteral("2020"));
    EXPECT_EQ(form12()->Text4->text(), QStringLiteral("3030"));
}
