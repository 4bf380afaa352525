#pragma once
// What one edition's main window is: its caption, the receive modes its
// dispatcher knows, the tables of its database file, the items of its tool
// menu and whether it has the power-saving models' menus and link timers.
#include "address_calculator.h"
#include "dispatcher.h"
#include <QStringList>
#include <vector>

namespace shell {

// An item of the menu 工具: its caption and the calculator it opens.
struct CalculatorItem {
    QString caption;
    CalculatorVariant variant;
};

struct MainWindowProfile {
    QString caption;
    DispatchTable dispatch;
    // The tables of the database file the edition uses; each is emptied at
    // start, and a file without the others serves.
    QStringList tables;
    // The items of 工具: the first is main.lookfine, the second main.count_k.
    std::vector<CalculatorItem> calculators;
    // The menu 短信发送方式 (hidden at start) and the link timers main.Timer8
    // to main.Timer11 of the power-saving models.
    bool power_saving_models = true;
    // The window list 窗口.
    bool window_list = true;
};

// The main program's main window.
MainWindowProfile termbench_main_window();

} // namespace shell
