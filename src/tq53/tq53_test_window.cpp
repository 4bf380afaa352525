/*
 * Builds Form2's three tab pages, its four timers and the controls of each tab, then runs the
 * load. The load shows the work mode's tab, the sample send text and the port's rate and name.
 * After the load, the tab bar's event filter and the currentChanged handler keep the user within
 * the task's tabs. Between the two serial tabs, they switch the DTR line and the receive mode.
 * What exit does depends on the ExitStyle given at construction.
 */
#include "tq53_test_window.h"
#include "shell/main_window.h"
#include "shell/port_open.h"
#include "shell/receive_mode.h"
#include "shell/shared.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include <QTabBar>

namespace tq53 {

using shell::shared;

Tq53TestWindow::Tq53TestWindow(ExitStyle exit_style) : platform::Form(QStringLiteral("Form2")), exit_style_(exit_style)
{
    setWindowTitle(QStringLiteral("TQ53 测试软件"));
    setControlBox(false);
    SSTab1 = platform::place(new QTabWidget(this), {0, 0, 11380, 7860}, QStringLiteral("SSTab1"),
                             QStringLiteral("TQ53 测试软件"));
    const QString captions[] = {QStringLiteral("TQ53服务器端测试"), QStringLiteral("TQ53客户端设置"),
                                QStringLiteral("TQ53客户端测试")};
    for (const QString& caption : captions) {
        auto* p = new QWidget;
        p->setAccessibleName(caption);
        SSTab1->addTab(p, caption);
    }

    // Timer2 and Timer6 switch themselves off before their work, so start() and network_lock()
    // each run on a single tick.
    Timer1 = new platform::Timer(this, 100);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer2 = new platform::Timer(this, 50);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer4 = new platform::Timer(this, 200);
    Timer4->setObjectName(QStringLiteral("Timer4"));
    Timer6 = new platform::Timer(this, 200);
    Timer6->setObjectName(QStringLiteral("Timer6"));
    Timer1->onTick = [this] { read_back_tick(); };
    Timer2->onTick = [this] {
        Timer2->setEnabled(false);
        start();
    };
    Timer4->onTick = [this] { show_received_block(); };
    Timer6->onTick = [this] {
        Timer6->setEnabled(false);
        network_lock();
    };

    // The controls must exist before load() fills them.
    build_network_tab(page(network_tab));
    build_settings_tab(page(settings_tab));
    build_serial_tab(page(serial_tab));
    load();

    // The lock acts on the user's changes of tab only, never on the load's
    // own selection.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int tab) { tab_changed(tab); });
    // The filter records the tab shown before a mouse press changes it; tab_changed reads that
    // record as the tab being left.
    SSTab1->tabBar()->installEventFilter(this);
    // Timer2 is switched on last, once the network tab's controls exist for start().
    Timer2->setEnabled(true);
}

void Tq53TestWindow::load()
{
    SSTab1->setCurrentIndex(shared.tq53_work_mode);
    // The recorded tab starts as the task's tab.
    shared.tq53_current_tab = shared.tq53_work_mode;

    send_text_area()->setPlainText(send_sample(hex_choice));
    if (shell::MainWindow* w = shell::mainWin()) {
        const QString settings = w->MSComm1.Settings();
        // The settings text loses its last six characters and gains "bps": a 10-character text
        // keeps its first 4. A text of six or fewer characters leaves just "bps".
        Label1[rate_label]->setText(settings.left(qMax(0, settings.size() - 6)) + QStringLiteral("bps"));
        Label1[port_name_label]->setText(QStringLiteral("COM") + QString::number(w->MSComm1.CommPortNumber()));
    }
    show_value_masks();
    Timer6->setEnabled(true);
}

void Tq53TestWindow::tab_changed(int tab)
{
    platform::CommPort* port = shell::mainWin() ? &shell::mainWin()->MSComm1 : nullptr;
    // The switch goes by the tab shown before the change. From tab 0, every change goes back to
    // tab 0. From tab 1 or 2, a move to tab 0 is undone, while a move to the other serial tab is
    // recorded and switches DTR and the receive mode.
    switch (shared.tq53_current_tab) {
    case network_tab:
        SSTab1->setCurrentIndex(network_tab);
        return;
    case settings_tab:
        if (tab == network_tab) {
            SSTab1->setCurrentIndex(settings_tab);
        } else if (tab != settings_tab) {
            shared.tq53_current_tab = qint16(tab);
            // Without the main window there is no port to switch, but the receive mode still
            // changes.
            if (port)
                port->setDTREnable(false);
            shell::set_receive_mode(3);
        }
        return;
    case serial_tab:
        if (tab == network_tab) {
            SSTab1->setCurrentIndex(serial_tab);
        } else if (tab != serial_tab) {
            shared.tq53_current_tab = qint16(tab);
            if (tab == settings_tab) {
                if (port)
                    port->setDTREnable(true);
                shell::set_receive_mode(2);
            }
        }
        return;
    default:
        return;
    }
}

void Tq53TestWindow::exit_click()
{
    // This style ends the program without closing the port or unloading the window.
    if (exit_style_ == ExitStyle::end_program) {
        platform::endProgram();
        return;
    }
    // The port is closed before unload(), whose onUnload then calls close_port_if_open again in
    // this style.
    shell::close_port_if_open();
    unload();
}

void Tq53TestWindow::onUnload()
{
    // Only the close_window style closes the port on unload, and only while the main window
    // exists.
    if (exit_style_ == ExitStyle::close_window && shell::mainWin())
        shell::close_port_if_open();
}

} // namespace tq53
