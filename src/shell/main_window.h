#pragma once
// The main window: parent of every test window, owner of the one serial port,
// the status bar, the link timers, the menus and the database connection.
#include "dispatcher.h"
#include "platform/comm_port.h"
#include "platform/database.h"
#include "platform/status_bar.h"
#include "platform/timer.h"
#include <QMainWindow>
#include <array>
#include <functional>
#include <vector>

class QMdiArea;
class QMenu;
class QAction;

namespace shell {

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(platform::SerialBackend& serial, const QStringList& databaseFolders,
               DispatchTable table = termbench_dispatch_table());
    ~MainWindow() override;

    void addChild(QWidget* form);
    QMdiArea* workspace() const { return mdi_; }

    platform::CommPort MSComm1;
    platform::StatusBar* StatusBar1;
    platform::Timer* Timer1;
    platform::Timer* Timer2;
    platform::Timer* Timer3;
    platform::Timer* Timer4;
    platform::Timer* Timer5;
    platform::Timer* Timer6;
    platform::Timer* Timer7;
    platform::Timer* Timer8;
    platform::Timer* Timer9;
    platform::Timer* Timer10;
    platform::Timer* Timer11;

    QMenu* file;
    QAction* clear_receive;
    QAction* clear_send;
    QAction* clear_source;
    QMenu* sms_Manner;
    QAction* chinese;
    QAction* english;
    QAction* sendhex;
    QMenu* tool;
    QAction* calc_address;
    QAction* calc_address_k;
    QMenu* windows;

    platform::Database db;

private:
    void startUp(const QStringList& databaseFolders);
    void buildMenus();
    void onComm();

    QMdiArea* mdi_;
    Dispatcher dispatcher_;
};

// The main window of the run.
MainWindow* mainWin();

// Called at the end of the main window's load, in the order registered: the
// link timers of each handshake attach their ticks here.
void register_startup_hook(std::function<void(MainWindow*)> hook);
void clear_startup_hooks();

} // namespace shell
