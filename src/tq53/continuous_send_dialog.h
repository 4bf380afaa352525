#pragma once
// The continuous network send (server side): "开始" sends the network tab's
// send area to its chosen client or peer 100 ms later and then at the
// interval in the box, which each send reads anew; the label counts the
// sends. A send that cannot go out (a client that has gone) is reported once
// and ends the run. "停止" closes the dialog.
#include "platform/form.h"
#include "platform/timer.h"
#include <QPointer>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tq53 {

class NetworkTab;

class ContinuousSendDialog : public platform::Form {
    Q_OBJECT
public:
    enum ButtonItem : int { start_button = 0, stop_button = 1 };

    // Sends through the tab; without one, the sends go nowhere and are
    // counted all the same.
    explicit ContinuousSendDialog(NetworkTab* tab);

    // (0) "发送数据次数：", (1) "发送数据间隔".
    std::array<QLabel*, 2> Label1{};
    QLabel* Label2;   // the count
    QLineEdit* Text1; // the interval in ms
    std::array<QPushButton*, 2> Command1{};
    platform::Timer* Timer1;

private:
    void start_click();
    void tick();

    QPointer<NetworkTab> tab_;
};

} // namespace tq53
