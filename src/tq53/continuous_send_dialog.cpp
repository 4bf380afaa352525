#include "continuous_send_dialog.h"
#include "network_tab.h"
#include "shell/main_window.h"
#include "shell/shared.h"
#include "platform/controls.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tq53 {

using platform::itemName;
using platform::place;
using shell::shared;

namespace {
constexpr int first_send_ms = 100;

// The interval box as a timer interval: a whole number from 0 to 65535;
// anything else gives 0, so that no further send follows.
int interval_of(const QString& text)
{
    bool ok = false;
    const int ms = text.toInt(&ok);
    return ok && ms >= 0 && ms <= 65535 && !text.startsWith(QLatin1Char('+')) ? ms : 0;
}
} // namespace

ContinuousSendDialog::ContinuousSendDialog(NetworkTab* tab) : platform::Form(QStringLiteral("Form7")), tab_(tab)
{
    setWindowTitle(QStringLiteral("服务器端--连续发送数据"));
    setControlBox(false);
    makeFixedDialog(4560, 2280);
    const QString label1 = QStringLiteral("Label1");
    Label1[0] = place(new QLabel(QStringLiteral("发送数据次数："), this), {360, 360}, itemName(label1, 0));
    Label2 = place(new QLabel(QStringLiteral("0"), this), {2160, 300, 1800, 330}, QStringLiteral("Label2"));
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setFrameStyle(QFrame::Box | QFrame::Plain);
    platform::nameAfterCaption(Label2, Label1[0]);
    Label1[1] = place(new QLabel(QStringLiteral("发送数据间隔"), this), {360, 900}, itemName(label1, 1));
    Text1 = place(new QLineEdit(QStringLiteral("3000"), this), {2160, 840, 1800, 330}, QStringLiteral("Text1"));
    platform::nameAfterCaption(Text1, Label1[1]);
    const QString captions[] = {QStringLiteral("开始"), QStringLiteral("停止")};
    for (int i = 0; i < 2; ++i)
        Command1[size_t(i)] = place(new QPushButton(captions[i], this), {600 + i * 1920, 1440, 1440, 450},
                                    itemName(QStringLiteral("Command1"), i));
    Timer1 = new platform::Timer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->onTick = [this] { tick(); };
    connect(Command1[start_button], &QPushButton::clicked, this, [this] { start_click(); });
    connect(Command1[stop_button], &QPushButton::clicked, this, [this] { unload(); });
    centreOn(shell::mainWin());
}

void ContinuousSendDialog::start_click()
{
    Timer1->setEnabled(false);
    Timer1->setInterval(first_send_ms);
    Timer1->setEnabled(true);
    shared.send_count = 0;
    Command1[start_button]->setEnabled(false);
}

void ContinuousSendDialog::tick()
{
    // The timer is off while the send runs: a send that cannot go out shows
    // its box, under which no further tick may come, and ends the run there,
    // its send not counted.
    Timer1->setEnabled(false);
    const int interval = interval_of(Text1->text());
    if (tab_ && tab_->send_continuous() == NetworkTab::SendResult::failed)
        return;
    Timer1->setInterval(interval);
    Timer1->setEnabled(true);
    ++shared.send_count;
    Label2->setText(QString::number(shared.send_count));
}

} // namespace tq53
