// The TQ31E parameter window on the real back ends: reached from the welcome
// page through the work-mode dialog against termbench-modsim --tq31e, and its
// work-mode question under Qt's own box while the sequence ticks beneath.
#include "production_fixture.h"
#include "texts.h"
#include "preamble_connect/preamble_mode_dialog.h"
#include "shell/shared.h"
#include "shell/welcome_page.h"
#include "shell/windows.h"
#include "tq31e/tq31e_param_window.h"
#include <QElapsedTimer>
#include <QTest>

using namespace production;

// The parameter window over the open port, as the work-mode dialog leaves it,
// against termbench-modsim --tq31e.
class Tq31eWindowProductionTest : public ProductionTest {
protected:
    void open_form17()
    {
        start_module({QStringLiteral("--tq31e")});
        start_program();
        platform::CommPort& port = main()->MSComm1;
        port.setCommPort(1);
        port.setSettings(QStringLiteral("9600,n,8,1"));
        port.setPortOpen(true);
        shell::show_child(QStringLiteral("Form17"), 0, 0, 9000, 11940);
    }
};

namespace {
const QString sync_hex = QStringLiteral("1F2F3F4F5F6F7F8F");
tq31e::Tq31eParamWindow* form17() { return platform::findForm<tq31e::Tq31eParamWindow>(QStringLiteral("Form17")); }
} // namespace

TEST_F(ProductionTest, WelcomePageToTheTq31eParameterWindowAndATableWrite)
{
    start_module({QStringLiteral("--tq31e")});
    start_program();
    driver.then(
        QStringLiteral("the welcome page"), [] { return form(QStringLiteral("Form3")) != nullptr; },
        [] { QTest::mouseClick(form<shell::WelcomePage>(QStringLiteral("Form3"))->Label6, Qt::LeftButton); });
    driver.then(
        QStringLiteral("the power-saving dialog, active"),
        [] {
            auto* f = form(QStringLiteral("Form14"));
            return f && f->isVisible() && f->isActiveWindow();
        },
        [] { form<shell::preamble::PreambleModeDialog>(QStringLiteral("Form14"))->Command1[0]->click(); });
    script_answer(QStringLiteral("请确认您的模块信号指示灯"));
    driver.then(
        QStringLiteral("the short-message tasks offered"),
        [] {
            auto* d = form<shell::preamble::PreambleModeDialog>(QStringLiteral("Form14"));
            return d && d->Option4->isEnabled() && d->Command1[2]->isEnabled();
        },
        [] {
            auto* d = form<shell::preamble::PreambleModeDialog>(QStringLiteral("Form14"));
            d->Option4->setChecked(true);
            d->Command1[2]->click();
        });
    driver.then(
        QStringLiteral("the parameter window"), [] { return form17() && form17()->isVisible(); },
        [] {
            form17()->Text8->setText(QStringLiteral("00:05:"));
            form17()->Text9->setText(QStringLiteral("13800138000"));
            form17()->Command11->click();
        });
    // The module confirms with the address; the box is Qt's own.
    script_answer(QStringLiteral("模块的电话号码与地址配置正确"));
    ASSERT_TRUE(wait_until([&] {
        return driver.finished() && form17()->grid_model->text(1, 2) == QStringLiteral("13800138000");
    })) << driver.waiting_for().toStdString();
    EXPECT_TRUE(module_sent(sync_hex + QStringLiteral("D40200050005")));
    EXPECT_EQ(form17()->grid_model->text(1, 1), QStringLiteral("00:05:"));
    EXPECT_EQ(
        main()
            ->db.lookup(QStringLiteral("phone_table"), QStringLiteral("phone_number"), QStringLiteral("13800138000"))
            .size(),
        1);
    EXPECT_EQ(watcher.boxes_titled(QStringLiteral("正确提示！！")), 1);
    EXPECT_EQ(shell::shared.receive_mode, 17);
    EXPECT_EQ(form17()->windowTitle(), QStringLiteral("TQ31E通信"));
    EXPECT_EQ(panel(1), QStringLiteral("串口：COM1--9600,n,8,1"));
}

TEST_F(Tq31eWindowProductionTest, WorkFormQuestionStaysSingleWhileTheSequenceTicksBeneath)
{
    open_form17();
    ASSERT_NE(form17(), nullptr);
    const QString question = QStringLiteral("你必须选择需要的工作方式");
    QElapsedTimer open_for;
    driver.then(
        QStringLiteral("the window"), [] { return form17()->isVisible(); }, [] { form17()->Command5->click(); });
    driver.then(
        QStringLiteral("the question"), [&] { return open_box(question) != nullptr; }, [&] { open_for.start(); });
    // Two and a half seconds under the box: two ticks pass beneath it.
    driver.then(
        QStringLiteral("2.5 s under the question"), [&] { return open_for.isValid() && open_for.elapsed() > 2500; },
        [&] {
            EXPECT_EQ(watcher.boxes_titled(QStringLiteral("提示信息")), 1);
            form17()->Combo1->setCurrentIndex(form17()->Combo1->findText(QStringLiteral("被动形式")));
            form17()->Combo2->setEditText(QStringLiteral("格式传输"));
            press(open_box(question), QMessageBox::Ok);
        });
    // The module acknowledges both writes in the layout of their reads.
    ASSERT_TRUE(wait_until([&] {
        return driver.finished() && module_sent(sync_hex + QStringLiteral("F80100")) &&
               module_sent(sync_hex + QStringLiteral("F90100")) && form17()->Command5->isEnabled();
    })) << driver.waiting_for().toStdString();
    EXPECT_EQ(watcher.boxes_titled(QStringLiteral("提示信息")), 1);
}

TEST_F(Tq31eWindowProductionTest, ModuleUnpluggedMidRangeReadGivesOneBoxAndTheButtonsBack)
{
    open_form17();
    ASSERT_NE(form17(), nullptr);
    form17()->Text12->setText(QStringLiteral("20"));
    driver.then(
        QStringLiteral("the window"), [] { return form17()->isVisible(); }, [] { form17()->Command13->click(); });
    driver.then(
        QStringLiteral("the third request"), [] { return form17()->Label28->text() == QStringLiteral("读3"); },
        [&] { command(QStringLiteral("hangup")); });
    script_answer(port_error_title);
    ASSERT_TRUE(wait_until(
        [&] { return driver.finished() && form17()->Command13->text() == QStringLiteral("开始读取"); }, 15000))
        << driver.waiting_for().toStdString();
    EXPECT_FALSE(main()->MSComm1.PortOpen());
    EXPECT_EQ(watcher.boxes_titled(port_error_title), 1);
    EXPECT_TRUE(form17()->Command8->isEnabled());
}
