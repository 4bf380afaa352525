#include "restart_window.h"
#include "link_timers.h"
#include "preamble_mode_dialog.h"
#include "shell/main_window.h"
#include "shell/port_open.h"
#include "shell/progress_text.h"
#include "shell/shared.h"
#include "platform/controls.h"
#include "platform/timer.h"
#include <QLabel>
#include <QProgressBar>

namespace preamble_connect {

RestartWindow::RestartWindow() : platform::Form(QStringLiteral("Form19"))
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setFixedSize(platform::twips(6165), platform::twips(1095));
    if (QWidget* owner = platform::findForm(QStringLiteral("Form14")))
        move(owner->geometry().center() - rect().center());

    // Without caption bar the window has no title to name it by.
    setAccessibleName(QStringLiteral("模块重新启动"));

    // The notice runs across the window with a margin at each side, in the
    // program's small font, made smaller where the notice needs it to fit.
    Label1 = platform::place(new QLabel(this), {120, 120, 5925, 375}, QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    ProgressBar1 = platform::place(new QProgressBar(this), {240, 600, 5685, 300}, QStringLiteral("ProgressBar1"),
                                   shell::progress_name());
    ProgressBar1->setRange(0, 50);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);

    Timer1 = new platform::Timer(this, 1000);
    Timer2 = new platform::Timer(this, 200);
    Timer1->onTick = [this] { count_second(); };
    Timer2->onTick = [this] {
        Timer2->setEnabled(false);
        shell::close_port_if_open();
        stop_link_timers();
    };

    // Load.
    Label1->setText(shell::shared.restart_notice);
    Label1->setFont(platform::fittingFont(platform::font(QStringLiteral("宋体"), 9), Label1->text(),
                                          Label1->contentsRect().width()));
    Timer1->setEnabled(true);
    Timer2->setEnabled(true);
    restart_seconds = 0;
}

void RestartWindow::count_second()
{
    if (restart_seconds < 50) {
        ++restart_seconds;
        ProgressBar1->setValue(restart_seconds);
        return;
    }
    if (auto* dialog = platform::findForm<PreambleModeDialog>(QStringLiteral("Form14")))
        dialog->return_to_connect_state();
    unload();
}

} // namespace preamble_connect
