// The TQ31E parameter window on the real back ends: reached from the welcome
// page through the work-mode dialog against termbench-modsim --tq31e, and its
// work-mode question under Qt's own box, once per press.
#include "tq31e_window_fixture.h"
#include "texts.h"
#include "preamble_connect/preamble_mode_dialog.h"
#include "shell/shared.h"
#include "shell/welcome_page.h"
#include "shell/windows.h"
#include "tq31e/tq31e_param_window.h"
#include <QElapsedTimer>

using namespace production;

namespace {
// The prefix of the module frames checked below with module_sent.
const QString sync_hex = QStringLiteral("1F2F3F4F5F6F7F8F");
} // namespace

// Uses the plain production fixture, so the port is opened by the work-mode dialog from the
// welcome page rather than set up directly as in the tests below.
TEST_F(ProductionTest, WelcomePageToTheTq31eParameterWindowAndATableWrite)
{
    start_module({QStringLiteral("--tq31e")});
    start_program();
    script_open_dialog(&shell::WelcomePage::Label6, QStringLiteral("Form14"), [] {
        form<preamble_connect::PreambleModeDialog>(QStringLiteral("Form14"))->Command1[0]->click();
    });
    script_answer(QStringLiteral("请确认您的模块信号指示灯"));
    driver.then(
        QStringLiteral("the short-message tasks offered"),
        [] {
            auto* d = form<preamble_connect::PreambleModeDialog>(QStringLiteral("Form14"));
            // The step waits until both Option4 and Command1[2] are enabled after the handshake.
            return d && d->Option4->isEnabled() && d->Command1[2]->isEnabled();
        },
        [] {
            auto* d = form<preamble_connect::PreambleModeDialog>(QStringLiteral("Form14"));
            d->Option4->setChecked(true);
            d->Command1[2]->click();
        });
    driver.then(
        QStringLiteral("the parameter window"), [] { return form17() && form17()->isVisible(); },
        [] {
            // A slave address and an eleven-digit number, then Command11 to write them.
            form17()->Text8->setText(QStringLiteral("00:05:"));
            form17()->Text9->setText(QStringLiteral("13800138000"));
            form17()->Command11->click();
        });
    // The module confirms with the address; the box is Qt's own.
    script_answer(QStringLiteral("模块的电话号码与地址配置正确"));
    // Row 1, column 2 of the grid holding the number marks the write as done.
    ASSERT_TRUE(wait_until([&] {
        return driver.finished() && form17()->grid_model->text(1, 2) == QStringLiteral("13800138000");
    })) << driver.waiting_for().toStdString();
    EXPECT_TRUE(module_sent(sync_hex + QStringLiteral("D40200050005")));
    EXPECT_EQ(form17()->grid_model->text(1, 1), QStringLiteral("00:05:"));
    // Exactly one phone_table row carries the number, so the write added it once.
    EXPECT_EQ(
        main()
            ->db.lookup(QStringLiteral("phone_table"), QStringLiteral("phone_number"), QStringLiteral("13800138000"))
            .size(),
        1);
    EXPECT_EQ(watcher.boxes_titled(QStringLiteral("正确提示！！")), 1);
    EXPECT_EQ(shell::shared.receive_mode, 17);
    EXPECT_EQ(form17()->windowTitle(), QStringLiteral("TQ31E通信"));
    // Panel 1 shows the port the dialog opened: COM1 at 9600,n,8,1.
    EXPECT_EQ(panel(1), QStringLiteral("串口：COM1--9600,n,8,1"));
}

TEST_F(Tq31eWindowProductionTest, WorkFormQuestionComesOncePerPress)
{
    open_form17();
    ASSERT_NE(form17(), nullptr);
    const QString question = QStringLiteral("你必须选择需要的工作方式");
    QElapsedTimer since_question;
    driver.then(
        QStringLiteral("the window"), [] { return form17()->isVisible(); }, [] { form17()->Command5->click(); });
    driver.then(
        QStringLiteral("the question"), [&] { return open_box(question) != nullptr; }, [&] { since_question.start(); });
    // Two and a half seconds under Qt's box, in its nested loop: the
    // sequence has ended, so no tick asks again.
    driver.then(
        QStringLiteral("2.5 s under the question"),
        [&] { return since_question.isValid() && since_question.elapsed() > 2500; },
        [&] {
            // One box so far, Timer1 off and Command5 usable while the question is still open.
            EXPECT_EQ(watcher.boxes_titled(QStringLiteral("提示信息")), 1);
            EXPECT_FALSE(form17()->Timer1->Enabled());
            EXPECT_TRUE(form17()->Command5->isEnabled());
            press(open_box(question), QMessageBox::Ok);
        });
    // Another 2.5 s after the answer: still the one box. Then a choice and a
    // second press write the work form and the transmission.
    driver.then(
        QStringLiteral("2.5 s after the answer"), [&] { return since_question.elapsed() > 5000; },
        [&] {
            EXPECT_EQ(watcher.boxes_titled(QStringLiteral("提示信息")), 1);
            // The box is closed and no second one has come.
            EXPECT_EQ(open_box(question), nullptr);
            // Combo1 is set by finding the entry's index; Combo2 takes the text in its edit line.
            form17()->Combo1->setCurrentIndex(form17()->Combo1->findText(QStringLiteral("被动形式")));
            form17()->Combo2->setEditText(QStringLiteral("格式传输"));
            form17()->Command5->click();
        });
    // The module acknowledges both writes in the layout of their reads.
    ASSERT_TRUE(wait_until([&] {
        // Both acknowledgements must have gone out and Command5 be enabled again before the count
        // is checked.
        return driver.finished() && module_sent(sync_hex + QStringLiteral("F80100")) &&
               module_sent(sync_hex + QStringLiteral("F90100")) && form17()->Command5->isEnabled();
    })) << driver.waiting_for().toStdString();
    // Still one 提示信息 box after the second press.
    EXPECT_EQ(watcher.boxes_titled(QStringLiteral("提示信息")), 1);
}

TEST_F(Tq31eWindowProductionTest, NumberWithALetterIsRefusedUnderQtsBoxAndNotWritten)
{
    open_form17();
    ASSERT_NE(form17(), nullptr);
    const QString refusal = QStringLiteral("您输入的电话号码不正确");
    driver.then(
        QStringLiteral("the window"), [] { return form17()->isVisible(); },
        [] {
            form17()->Text8->setText(QStringLiteral("00:05:"));
            // The number has eleven characters and differs from the good one below only in its
            // last, the letter A.
            form17()->Text9->setText(QStringLiteral("1380013800A"));
            form17()->Command11->click();
        });
    script_answer(refusal);
    // A good number after it goes out: the module's answer to it is the
    // first the module gives.
    driver.then(
        QStringLiteral("the refusal answered"), [&] { return open_box(refusal) == nullptr; },
        [] {
            form17()->Text9->setText(QStringLiteral("13800138000"));
            form17()->Command11->click();
        });
    script_answer(QStringLiteral("模块的电话号码与地址配置正确"));
    ASSERT_TRUE(wait_until([&] { return driver.finished() && form17()->grid_model->rows() == 3; }))
        << driver.waiting_for().toStdString();
    EXPECT_EQ(watcher.boxes_titled(QStringLiteral("请重新输入电话号码")), 1);
    EXPECT_EQ(watcher.boxes_titled(QStringLiteral("正确提示！！")), 1);
    // Row 1 holds the good number, not the refused one.
    EXPECT_EQ(form17()->grid_model->text(1, 2), QStringLiteral("13800138000"));
    // One row for slave 00:05: shows the refused number added none.
    EXPECT_EQ(
        main()->db.lookup(QStringLiteral("phone_table"), QStringLiteral("slave"), QStringLiteral("00:05:")).size(), 1);
}

TEST_F(Tq31eWindowProductionTest, ModuleUnpluggedMidRangeReadGivesOneBoxAndTheButtonsBack)
{
    open_form17();
    ASSERT_NE(form17(), nullptr);
    // The range ends at 20, so the read is still going when the third request shows.
    form17()->Text12->setText(QStringLiteral("20"));
    driver.then(
        QStringLiteral("the window"), [] { return form17()->isVisible(); }, [] { form17()->Command13->click(); });
    driver.then(
        QStringLiteral("the third request"), [] { return form17()->Label28->text() == QStringLiteral("读3"); },
        [&] { command(QStringLiteral("hangup")); });
    script_answer(port_error_title);
    // Up to 15 s for the read to end and the caption to return to 开始读取.
    ASSERT_TRUE(wait_until(
        [&] { return driver.finished() && form17()->Command13->text() == QStringLiteral("开始读取"); }, 15000))
        << driver.waiting_for().toStdString();
    EXPECT_FALSE(main()->MSComm1.PortOpen());
    EXPECT_EQ(watcher.boxes_titled(port_error_title), 1);
    // Command8 is usable again once the read has ended.
    EXPECT_TRUE(form17()->Command8->isEnabled());
}
