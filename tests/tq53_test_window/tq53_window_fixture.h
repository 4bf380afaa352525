#pragma once
// The TQ53 test window opened as a user opens it: the work-mode dialog Form4
// with a task and a rate, a simulated TQ53 at the far end of the line.
#include "harness/program.h"
#include "legacy_connect/tq53_dialog.h"
#include "modsim/tq53.h"
#include "shell/windows.h"
#include "tq53/tq53_test_window.h"
#include <QComboBox>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

class Tq53WindowTest : public harness::ProgramTest {
protected:
    using Window = tq53::Tq53TestWindow;

    // Form4's choice for a task (0 server test, 1 client settings, 2 client
    // test), its rate, then Form2 as it opens.
    void open(int task, const QString& rate = QStringLiteral("9600bps"))
    {
        if (!module) {
            module = &line.plug<modsim::Tq53>();
            module->baud = QStringView(rate).chopped(3).toInt();
        }
        if (!main())
            start();
        auto* d = new legacy_connect::Tq53Dialog;
        d->show();
        QRadioButton* const options[] = {d->Option1, d->Option2, d->Option3};
        click(options[task]);
        d->Combo2->setCurrentText(rate);
        click(d->Command1);
        f = form<Window>(QStringLiteral("Form2"));
        ASSERT_NE(f, nullptr);
        line.clear_writes();
    }
    // "退出" on the serial test tab, or the window closed when another tab
    // shows.
    void exit_window()
    {
        if (f->Command2[Window::exit_button]->isVisible())
            click(f->Command2[Window::exit_button]);
        else
            f->unload();
        harness::settle();
        f = nullptr;
    }
    // A click on a tab of the tab control, as the mouse makes it.
    void click_tab(int tab)
    {
        QTabBar* bar = f->SSTab1->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
    }

    // The frames the program wrote, as upper-case hex without spaces.
    std::vector<QString> written() const { return line.written_hex(); }
    // Everything written, as one hex text.
    QString all_written() const
    {
        QString out;
        for (const QString& w : written())
            out += w;
        return out;
    }
    std::vector<qint64> write_times() const { return line.write_times(); }

    QString value(int index) const { return f->Label1.at(index)->text(); }
    QString received_text() const { return f->receive_text_area()->toPlainText(); }
    QPlainTextEdit* send_area() const { return f->send_text_area(); }

    // Bytes from the module, now.
    void receive(const char* hex) { line.inject(QByteArray::fromHex(hex)); }

    modsim::Tq53* module = nullptr;
    Window* f = nullptr;
};
