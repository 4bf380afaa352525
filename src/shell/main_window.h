#pragma once
// The main window: parent of every test window, owner of the one serial port,
// the status bar, the link timers, the menus and the database connection.
#include "dispatcher.h"
#include "main_window_profile.h"
#include "workspace.h"
#include "platform/comm_port.h"
#include "platform/database.h"
#include "platform/status_bar.h"
#include "platform/timer.h"
#include <QMainWindow>
#include <array>
#include <functional>
#include <vector>

class QMenu;
class QAction;

namespace shell {

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(platform::SerialBackend& serial, const QStringList& databaseFolders,
               MainWindowProfile profile = termbench_main_window());
    ~MainWindow() override;

    // The workspace that holds the child windows.
    Workspace* workspace() const { return mdi_; }

    platform::CommPort MSComm1;
    platform::StatusBar* StatusBar1;
    platform::Timer* Timer1;
    platform::Timer* Timer2;
    platform::Timer* Timer3;
    platform::Timer* Timer4;
    platform::Timer* Timer5;
    platform::Timer* Timer6;
    platform::Timer* Timer7;
    // The power-saving models' link timers (nullptr in an edition without
    // them).
    platform::Timer* Timer8 = nullptr;
    platform::Timer* Timer9 = nullptr;
    platform::Timer* Timer10 = nullptr;
    platform::Timer* Timer11 = nullptr;

    QMenu* file;
    QAction* clear_receive;
    QAction* clear_send;
    QAction* clear_source;
    // 短信发送方式 and its items, 计算地址K and 窗口: nullptr in an edition
    // without them.
    QMenu* sms_Manner = nullptr;
    QAction* chinese = nullptr;
    QAction* english = nullptr;
    QAction* sendhex = nullptr;
    QMenu* tool;
    QAction* calc_address;
    QAction* calc_address_k = nullptr;
    QMenu* windows = nullptr;

    platform::Database db;

private:
    void startUp(const QStringList& databaseFolders);
    void buildMenus();
    void onComm();

    MainWindowProfile profile_;
    Workspace* mdi_;
    Dispatcher dispatcher_;
};

// The main window of the run.
MainWindow* mainWin();

// Called at the end of the main window's load, in the order registered: the
// link timers of each handshake attach their ticks here.
void register_startup_hook(std::function<void(MainWindow*)> hook);
void clear_startup_hooks();

} // namespace shell
