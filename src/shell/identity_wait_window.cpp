#include "identity_wait_window.h"
#include "main_window.h"
#include "progress_text.h"
#include "send_checks.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include <QLabel>
#include <QPointer>

namespace shell {

namespace {
// Ticks of 500 ms in 90 s.
constexpr int timeout_ticks = 180;
} // namespace

IdentityWaitWindow::IdentityWaitWindow() : platform::Form(QStringLiteral("Form10"))
{
    setWindowTitle(QStringLiteral("正在与数据中心联系......请稍候"));
    makeFixedDialog(3465, 465);
    // The line of thirty marks stands clear of the window's edges, in the
    // typeface of Form11's line and as large as the window's width allows.
    Label1 = platform::place(new QLabel(this), {120, 0, 3225, 465}, QStringLiteral("Label1"), progress_name());
    Label1->setFont(platform::font(QStringLiteral("宋体"), 10.5));
    fit_progress(Label1);
    Timer1 = new platform::Timer(this, 500, true);
    Timer1->onTick = [this] { tick(); };
    centreOn(mainWin());
}

void IdentityWaitWindow::tick()
{
    // No answer comes over a port that closed under the wait (the port-error
    // box has said why): the window goes without a time-out of its own.
    if (!open_port()) {
        unload();
        return;
    }
    advance_progress(progress_, Label1);
    if (++count_ != timeout_ticks)
        return;
    // The awaited answer may still come while the box is open and unload the
    // window; unloading it again then does nothing.
    QPointer<IdentityWaitWindow> self(this);
    platform::msgBox(QStringLiteral("连接超时，可能是网络忙。请少后再试"), platform::Buttons::Ok,
                     platform::Icon::Information, QStringLiteral("网络出错！"));
    if (self)
        self->unload();
}

} // namespace shell
