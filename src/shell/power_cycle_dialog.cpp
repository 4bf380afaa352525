/*
 * A fixed dialog that shows shared.dialog_text above a countdown label, driven by a one-second
 * timer. OK or Cancel writes the answer to shared.dialog_ok and unloads the dialog. tick ends the
 * whole program when the count runs out.
 */
#include "power_cycle_dialog.h"
#include "main_window.h"
#include "shared.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include <QLabel>
#include <QPushButton>

namespace shell {

namespace {
QString seconds_left_text(int seconds)
{
    return QStringLiteral("   您还有 %1 秒没有按“确定”或“取消”本程序将自动关闭").arg(seconds);
}
} // namespace

PowerCycleDialog::PowerCycleDialog() : platform::Form(QStringLiteral("Dialog"))
{
    setWindowTitle(QStringLiteral("系统提示！！！"));
    makeFixedDialog(4860, 3090);
    const QFont font = platform::font(QStringLiteral("宋体"), 10.5);

    using platform::place;
    Label1 = place(new QLabel(shared.dialog_text, this), {240, 240, 4380, 1080}, QStringLiteral("Label1"));
    Label1->setFont(font);
    Label1->setWordWrap(true);
    Label1->setStyleSheet(QStringLiteral("color: #800000"));
    // The label starts at 45, the same value as count_, so the first tick shows 45 again before
    // the count goes down.
    Label2 = place(new QLabel(seconds_left_text(45), this), {240, 1440, 4380, 600}, QStringLiteral("Label2"));
    Label2->setFont(font);
    Label2->setWordWrap(true);

    OKButton = place(new QPushButton(QStringLiteral("确定"), this), {840, 2280, 1215, 375}, QStringLiteral("OKButton"));
    CancelButton =
        place(new QPushButton(QStringLiteral("取消"), this), {2760, 2280, 1215, 375}, QStringLiteral("CancelButton"));
    connect(OKButton, &QPushButton::clicked, this, [this] { answer(true); });
    connect(CancelButton, &QPushButton::clicked, this, [this] { answer(false); });

    Timer1 = new platform::Timer(this, 1000, true);
    Timer1->onTick = [this] { tick(); };
    centreOn(mainWin());
}

void PowerCycleDialog::tick()
{
    Label2->setText(seconds_left_text(count_));
    // The count is decremented after it is shown. The tick that shows 1 ends the program, which is
    // the 45th tick, so 0 is never shown.
    if (--count_ == 0)
        platform::endProgram();
}

void PowerCycleDialog::answer(bool ok)
{
    // dialog_ok is written before unload, so code that reads it after the dialog has gone finds
    // the answer.
    shared.dialog_ok = ok;
    unload();
}

} // namespace shell
