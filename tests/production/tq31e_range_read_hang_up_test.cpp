// The TQ31E parameter window's range read when termbench-modsim hangs up
// under it, on the production back ends: the read ends with the port, behind
// Qt's port-error box, and its stop needs no port.
#include "tq31e_window_fixture.h"
#include "texts.h"
#include "shell/shared.h"
#include "shell/windows.h"
#include "tq31e/tq31e_param_window.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using namespace production;

namespace {

const QString start_caption = QStringLiteral("开始读取");
const QString stop_caption = QStringLiteral("暂停读取");

// Runs act at the moment a box with this title shows, before its event loop
// has turned once: a click that was on its way as the line dropped.
class AtBoxShow : public QObject {
public:
    AtBoxShow(QString title, std::function<void(QMessageBox*)> act) : title_(std::move(title)), act_(std::move(act))
    {
        qApp->installEventFilter(this);
    }
    ~AtBoxShow() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (box && event->type() == QEvent::Show && box->windowTitle() == title_ && act_)
            std::exchange(act_, {})(box);
        return false;
    }

private:
    QString title_;
    std::function<void(QMessageBox*)> act_;
};

} // namespace

class Tq31eRangeReadHangUp : public Tq31eWindowProductionTest {
protected:
    // Form17 over the open port, as the work-mode dialog leaves it, and a
    // range read to 30000 started: about 100 minutes of requests.
    void start_long_read()
    {
        open_form17();
        form17()->Text12->setText(QStringLiteral("30000"));
        driver.then(
            QStringLiteral("the window"), [] { return form17()->isVisible(); }, [] { form17()->Command13->click(); });
        driver.then(
            QStringLiteral("the third request"), [] { return form17()->Label28->text() == QStringLiteral("读3"); },
            [this] { command(QStringLiteral("hangup")); });
    }

    // The window once the port-error box is answered: the read is over.
    void expect_read_over(const QString& progress)
    {
        tq31e::Tq31eParamWindow* f = form17();
        ASSERT_NE(f, nullptr);
        EXPECT_FALSE(main()->MSComm1.PortOpen());
        EXPECT_EQ(f->Command13->text(), start_caption);
        EXPECT_FALSE(f->Timer4->Enabled());
        EXPECT_TRUE(f->Command10->isEnabled());
        EXPECT_TRUE(f->Command8->isEnabled());
        // No request went out after the port closed.
        EXPECT_EQ(f->Label28->text(), progress);
        EXPECT_EQ(watcher.boxes().size(), 1u);
        EXPECT_EQ(watcher.boxes_titled(port_error_title), 1);
        EXPECT_EQ(watcher.boxes_saying(port_closed), 0);
    }

    // 退出 leaves with the port closed, without a box.
    void leave()
    {
        driver.then(
            QStringLiteral("退出"), [] { return !QApplication::activeModalWidget(); },
            [] { form17()->Command10->click(); });
        ASSERT_TRUE(wait_until([&] { return driver.finished() && !form17(); })) << driver.waiting_for().toStdString();
        EXPECT_EQ(watcher.boxes().size(), 1u);
    }
};

TEST_F(Tq31eRangeReadHangUp, TheReadEndsWithThePortAndTheWindowLeavesByExit)
{
    start_long_read();
    // What the read had requested when the port closed; Qt's box, answered
    // two seconds later (ten ticks of the read).
    QString progress;
    QElapsedTimer box_shown;
    driver.then(
        QStringLiteral("the port-error box"), [] { return open_box(port_error_title) != nullptr; },
        [&] {
            progress = form17()->Label28->text();
            box_shown.start();
        });
    driver.then(
        QStringLiteral("two seconds under the box"), [&] { return box_shown.isValid() && box_shown.elapsed() > 2000; },
        [] { press(open_box(port_error_title), QMessageBox::Ok); });
    ASSERT_TRUE(wait_until([&] { return driver.finished() && !QApplication::activeModalWidget(); }))
        << driver.waiting_for().toStdString();
    expect_read_over(progress);
    leave();
}

TEST_F(Tq31eRangeReadHangUp, AStopPressedAsTheLineDropsNeedsNoPort)
{
    start_long_read();
    QString progress;
    bool stopped_on_closed_port = false;
    // 暂停读取 pressed as the line drops: the port is closed, and the read's
    // next tick has not yet come.
    AtBoxShow stop(port_error_title, [&](QMessageBox*) {
        tq31e::Tq31eParamWindow* f = form17();
        progress = f->Label28->text();
        stopped_on_closed_port = !main()->MSComm1.PortOpen() && f->Command13->text() == stop_caption;
        f->Command13->click();
    });
    // A closed-port box the stop would wrongly show is answered, and counted.
    AtBoxShow refusal(QStringLiteral("错误提示"),
                      [](QMessageBox* box) { QTimer::singleShot(0, box, [box] { press(box, QMessageBox::Ok); }); });
    script_answer(port_error_title);
    ASSERT_TRUE(wait_until([&] { return driver.finished() && !QApplication::activeModalWidget(); }))
        << driver.waiting_for().toStdString();
    EXPECT_TRUE(stopped_on_closed_port);
    expect_read_over(progress);
    leave();
}
