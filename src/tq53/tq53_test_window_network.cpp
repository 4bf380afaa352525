// Tab 0 of Form2, the network test: the PC plays the data centre for the
// module (TCP server or UDP endpoint). Its controls are built on the tab's
// page; Timer2's one tick, 50 ms after the load, calls start(), and Timer6's
// one tick, 200 ms after the load, calls network_lock().
#include "tq53_test_window.h"
#include "tq53/network_tab.h"

namespace tq53 {

void Tq53TestWindow::build_network_tab(QWidget* tab)
{
    network = new NetworkTab(tab, this, [this] { exit_click(); });
}

void Tq53TestWindow::start() { network->start(); }

void Tq53TestWindow::network_lock()
{
    if (SSTab1->currentIndex() == network_tab)
        network->lock_sends();
}

} // namespace tq53
