/*
 * Builds an edition's main window from its profile: the workspace for child windows, the status
 * bar, the timers, the serial port and the menus. It then opens the database and schedules the
 * first child window. A single instance pointer, set on construction and cleared on destruction,
 * is what mainWin returns to the rest of the program. Registered startup hooks run at the end of
 * construction, after startUp, so every timer and menu is already in place for them. Port events
 * go through onComm to the dispatcher together with the current receive mode.
 */
#include "main_window.h"
#include "address_calculator.h"
#include "menus.h"
#include "port_open.h"
#include "shared.h"
#include "status.h"
#include "windows.h"
#include "platform/accessibility.h"
#include "platform/button_keys.h"
#include "platform/dialogs.h"
#include "platform/focus_mark.h"
#include "platform/geometry.h"
#include "platform/option_tab_stop.h"
#include "platform/readable_colours.h"
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>

namespace shell {

namespace {
// Set by the constructor, and cleared by the destructor only while it still points to the window
// being destroyed.
MainWindow* instance = nullptr;
}

MainWindow* mainWin() { return instance; }

namespace {
std::vector<std::function<void(MainWindow*)>>& startup_hooks()
{
    // A function-local static, so hooks registered before any window exists find the list already
    // constructed.
    static std::vector<std::function<void(MainWindow*)>> h;
    return h;
}
} // namespace

void register_startup_hook(std::function<void(MainWindow*)> hook) { startup_hooks().push_back(std::move(hook)); }

void clear_startup_hooks() { startup_hooks().clear(); }

MainWindow::MainWindow(platform::SerialBackend& serial, const QStringList& databaseFolders, MainWindowProfile profile)
    : MSComm1(serial), profile_(std::move(profile)), dispatcher_(profile_.dispatch)
{
    // Set first, so that startUp, the hooks and anything they open can reach this window through
    // mainWin during construction.
    instance = this;
    platform::installAccessibility();
    platform::installButtonKeys();
    platform::installOptionTabStops();
    platform::installFocusMark();
    platform::installReadableHighlight();
    platform::setDialogOwner(this);
    setObjectName(QStringLiteral("main"));
    setWindowTitle(profile_.caption);
    mdi_ = new Workspace(this);
    mdi_->setBackground(palette().brush(QPalette::Dark));
    // A window that closes gives back the one the user was in before it, as
    // a desktop does, not the one made after it.
    mdi_->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    // A child window larger than the workspace can be scrolled into view.
    mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdi_);
    StatusBar1 = new platform::StatusBar(this);
    setStatusBar(StatusBar1);

    Timer1 = new platform::Timer(this, 100);
    Timer2 = new platform::Timer(this, 50);
    Timer3 = new platform::Timer(this, 50);
    Timer4 = new platform::Timer(this, 1000);
    Timer5 = new platform::Timer(this, 1000);
    Timer6 = new platform::Timer(this, 500);
    Timer7 = new platform::Timer(this, 1000);
    if (profile_.power_saving_models) {
        // These four exist only in editions with the power-saving models; elsewhere they stay
        // nullptr and any user must check for that.
        Timer8 = new platform::Timer(this, 0, true);
        Timer9 = new platform::Timer(this, 2000);
        Timer10 = new platform::Timer(this, 1000);
        Timer11 = new platform::Timer(this, 100);
    }

    // The port starts as port 1 at 9600 baud, no parity, 8 data bits and 1 stop bit.
    MSComm1.setCommPort(1);
    MSComm1.setSettings(QStringLiteral("9600,n,8,1"));
    MSComm1.OnComm = [this] { onComm(); };
    MSComm1.OnFailure = [](const platform::PortFault& fault) { report_port_failure(fault); };

    // Built before startUp, which hides sms_Manner, and before the hooks run.
    buildMenus();

    resize(platform::twips(12735), platform::twips(9060));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    startUp(databaseFolders);
    // Each hook is given this window, in the order the hooks were registered.
    for (const auto& hook : startup_hooks())
        hook(this);
}

MainWindow::~MainWindow()
{
    if (instance == this)
        instance = nullptr;
}

void MainWindow::buildMenus()
{
    menuBar()->setAccessibleName(QStringLiteral("菜单栏"));
    file = menuBar()->addMenu(QStringLiteral("文件(&F)"));
    clear_receive = file->addAction(QStringLiteral("清空接收区"));
    clear_send = file->addAction(QStringLiteral("清空发射区"));
    clear_source = file->addAction(QStringLiteral("清空源码区"));
    if (profile_.power_saving_models) {
        sms_Manner = menuBar()->addMenu(QStringLiteral("短信发送方式"));
        chinese = sms_Manner->addAction(QStringLiteral("汉字"));
        english = sms_Manner->addAction(QStringLiteral("英文"));
        sendhex = sms_Manner->addAction(QStringLiteral("十六进制"));
        for (QAction* a : {chinese, english, sendhex})
            a->setCheckable(true);
        chinese->setChecked(true);
    }
    tool = menuBar()->addMenu(QStringLiteral("工具(&T)"));
    std::vector<QAction*> calculators;
    for (const CalculatorItem& item : profile_.calculators) {
        QAction* a = tool->addAction(item.caption);
        connect(a, &QAction::triggered, this, [variant = item.variant] { AddressCalculator::open(variant); });
        calculators.push_back(a);
    }
    calc_address = calculators.at(0);
    // The profile must list at least one calculator, or at() throws; the second item is optional.
    calc_address_k = calculators.size() > 1 ? calculators.at(1) : nullptr;
    if (profile_.window_list)
        windows = menuBar()->addMenu(QStringLiteral("窗口"));
    // Called last, since it connects the items made above and checks which optional menus exist.
    connect_menus(this);
}

void MainWindow::startUp(const QStringList& databaseFolders)
{
    shared.form8_open = false;
    shared.form16_open = false;
    shared.parse_state = 0;
    if (sms_Manner)
        sms_Manner->menuAction()->setVisible(false);
    // Fires once: the tick disables its own timer, then shows Form3, 100 ms after start.
    Timer1->onTick = [this] {
        Timer1->setEnabled(false);
        show_child(QStringLiteral("Form3"), 0, 0, 8280, 11500);
    };
    Timer1->setEnabled(true);

    // On success every listed table is emptied. On failure the box names what will not be
    // recorded, depending on whether phone_table is listed, and start-up goes on without the
    // database.
    if (db.open(databaseFolders, profile_.tables)) {
        for (const QString& table : profile_.tables)
            db.deleteAllRows(table);
    } else {
        const QString kept = profile_.tables.contains(QStringLiteral("phone_table"))
                                 ? QStringLiteral("UDP 对端和电话号码表")
                                 : QStringLiteral("UDP 对端");
        platform::msgBox(QStringLiteral("无法打开数据库文件 TQ52.mdb，") + kept + QStringLiteral("将不被记录：\n") +
                             db.lastError(),
                         platform::Buttons::Ok, platform::Icon::Exclamation, QStringLiteral("系统提示"));
    }

    // The status bar starts with the port unused, the module state 未使用 and a send count of 0.
    show_port_unused();
    show_module_state(QStringLiteral("未使用"));
    show_send_count(0);
}

// Each port event reaches the dispatcher with the receive mode current at that moment.
void MainWindow::onComm() { dispatcher_.on_comm(MSComm1.CommEvent(), shared.receive_mode); }

} // namespace shell
