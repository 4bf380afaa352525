/*
 * Builds the TQ52E settings window and runs its load: the constructor lays out the frames, makes
 * six timers and wires buttons and ticks to their handlers, and then load reads the port's rate
 * and narrows the buttons to the setup that the shared flags ask for. Port buttons go through
 * connect_port_commands, timed sequences through Timer1 to Timer5, and Timer6 drops DTR once, a
 * second after loading. lock_buttons and unlock_buttons must pair, since unlock gives back what
 * the last lock saved.
 */
#include "tq52e_settings_window.h"
#include "shell/main_window.h"
#include "shell/port_open.h"
#include "shell/send_checks.h"
#include "shell/receive_mode.h"
#include "shell/shared.h"
#include "shell/status.h"
#include "platform/controls.h"

namespace tq52e {

namespace {

// A usable list or box of the work-mode cascade is white (the system's window
// colour). Set without a selector, the colour also reaches a list's popup,
// whose highlighted row would take it too and show blank: the highlight's
// colours are named with it.
const QString white = QStringLiteral("background-color: palette(base); selection-background-color: palette(highlight); "
                                     "selection-color: palette(highlighted-text);");

// The object name is the control's name, as the other controls get theirs through place.
platform::Timer* timer(QObject* owner, const char* name, int interval)
{
    auto* t = new platform::Timer(owner, interval);
    t->setObjectName(QLatin1String(name));
    return t;
}

} // namespace

Tq52eSettingsWindow::Tq52eSettingsWindow() : platform::Form(QStringLiteral("Form15"))
{
    setControlBox(false);
    setWindowTitle(QStringLiteral("TQ52E模块设置"));
    Label3 = platform::place(new QLabel(QStringLiteral("TQ52系统设置程序"), this), {3000, 240, 4695, 495},
                             QStringLiteral("Label3"));
    Label3->setFont(platform::font(QStringLiteral("宋体"), 21.75, true, true));
    Label3->setAlignment(Qt::AlignCenter);

    build_work_mode_frame();
    build_address_frames();
    build_heartbeat_frame();
    build_display_frame();
    build_baud_and_passive_frames();
    build_power_saving_frame();
    Command1[exit_button] = platform::place(new QPushButton(QStringLiteral("退出"), this), {8640, 7200, 855, 375},
                                            platform::itemName(QStringLiteral("Command1"), exit_button));
    // The list's order is the order of saved_enabled_; exit and refresh are in it, so a locked
    // window offers no way out until unlock_buttons.
    locked_buttons_ = {Command1[identity_button],  Command1[heartbeat_button],       Command1[refresh_button],
                       Command1[exit_button],      Command1[target_button],          Command1[baud_button],
                       Command1[work_mode_button], Command2[passive_address_button], Command4};

    // Starting intervals; keep_interval restarts a sequence's timer at its working one.
    Timer1 = timer(this, "Timer1", 100);
    Timer2 = timer(this, "Timer2", 100);
    Timer3 = timer(this, "Timer3", 200);
    Timer4 = timer(this, "Timer4", 100);
    Timer5 = timer(this, "Timer5", 100);
    Timer6 = timer(this, "Timer6", 1000);

    // Before load, so Timer6 has its tick when load enables it.
    connect_controls();
    load();
}

void Tq52eSettingsWindow::connect_controls()
{
    // activated comes only from the user, so an index set in code does not rerun on_combo1.
    connect(Combo1, &QComboBox::activated, this, [this] { on_combo1(); });
    connect_mode_cascade(this);
    // The spin writes the passive-address box that write_passive_address reads.
    connect(VScroll8, &widgets::Spin::numberChanged, this, [this](int n) { Text9->setText(QString::number(n)); });

    connect(Command1[exit_button], &QPushButton::clicked, this, [this] {
        shell::close_port_if_open();
        unload();
    });
    shell::connect_port_commands(this,
                                 {
                                     {Command1[identity_button], &Tq52eSettingsWindow::write_identity_address},
                                     {Command1[heartbeat_button], &Tq52eSettingsWindow::start_heartbeat_write},
                                     {Command1[refresh_button], &Tq52eSettingsWindow::start_refresh},
                                     {Command1[target_button], &Tq52eSettingsWindow::write_target_address},
                                     {Command1[baud_button], &Tq52eSettingsWindow::write_baud_rate},
                                     {Command1[work_mode_button], &Tq52eSettingsWindow::start_work_mode_write},
                                     {Command2[passive_address_button], &Tq52eSettingsWindow::write_passive_address},
                                     {Command4, &Tq52eSettingsWindow::start_power_saving_write},
                                 });

    Timer1->onTick = [this] { heartbeat_tick(); };
    Timer2->onTick = [this] { refresh_tick(); };
    Timer3->onTick = [this] { forced_write_tick(); };
    Timer4->onTick = [this] { work_mode_tick(); };
    Timer5->onTick = [this] { power_saving_tick(); };
    // Disables itself first, so DTR goes low once.
    Timer6->onTick = [this] {
        Timer6->setEnabled(false);
        shell::mainWin()->MSComm1.setDTREnable(false);
    };
}

void Tq52eSettingsWindow::load()
{
    platform::CommPort& port = shell::mainWin()->MSComm1;
    port.setDTREnable(false);

    // "9600,n,8,1" shows as "9600bps"; a rate that the list lacks shows too.
    const QString settings = port.Settings();
    // Drops the last six characters, the parity, data and stop fields.
    const QString rate = settings.left(settings.size() - 6) + QStringLiteral("bps");
    Combo7->setCurrentIndex(Combo7->findText(rate));
    // findText gives -1 for a missing rate, leaving no choice, and the placeholder then shows that
    // rate.
    if (Combo7->currentIndex() < 0)
        Combo7->setPlaceholderText(rate);

    disable_mode_cascade();
    port.setDTREnable(false);

    // Other-parameters setup withholds only the identity write; address setup leaves only
    // identity, refresh and exit.
    if (shell::shared.want_other_params) {
        Command1[identity_button]->setEnabled(false);
        setWindowTitle(QStringLiteral("TQ52E--其它参数设置"));
        Label3->setText(windowTitle());
    } else if (shell::shared.want_address_setup) {
        setWindowTitle(QStringLiteral("TQ52E--身份地址设置"));
        Label3->setText(windowTitle());
        for (QPushButton* b : {Command1[work_mode_button], Command1[target_button], Command1[heartbeat_button],
                               Command1[baud_button], Command2[passive_address_button], Command4})
            b->setEnabled(false);
    }
    // A read-back flag left by another window would hide a baud-rate answer.
    shell::shared.param_read_active = false;
    shell::set_receive_mode(16);
    shell::show_port_in_use();
    Timer6->setEnabled(true);
}

void Tq52eSettingsWindow::onUnload()
{
    // The port lives on the main window, so nothing is closed once it is gone.
    if (shell::mainWin())
        shell::close_port_if_open();
}

void Tq52eSettingsWindow::lock_buttons()
{
    // Locks must not nest: a second lock would save the disabled states, and unlock would then
    // leave every button off.
    saved_enabled_.clear();
    for (QPushButton* b : locked_buttons_) {
        saved_enabled_.push_back(b->isEnabled());
        b->setEnabled(false);
    }
}

void Tq52eSettingsWindow::unlock_buttons()
{
    // Stops at the shorter list, so unlock with no lock before it changes nothing.
    for (size_t i = 0; i < locked_buttons_.size() && i < saved_enabled_.size(); ++i)
        locked_buttons_[i]->setEnabled(saved_enabled_[i]);
}

QString Tq52eSettingsWindow::usable_style() const { return white; }

void Tq52eSettingsWindow::on_combo1()
{
    const QString mode = list_text(Combo1);
    const bool active = mode == QStringLiteral("主动方式");
    // With nothing picked, the other controls stay as they were, but the sub-mode list is still
    // refilled.
    if (active || mode == QStringLiteral("被动方式")) {
        set_usable(Combo2, true);
        // Passive mode enables the passive-address frame, spin and button; active mode disables
        // them.
        Frame7->setEnabled(!active);
        VScroll8->setEnabled(!active);
        Command2[passive_address_button]->setEnabled(!active);
    }
    // The sub-mode is chosen again; a passive module knows only "方式1".
    Combo3->clear();
    Combo3->addItem(QStringLiteral("方式1"));
    // Active offers two sub-modes; passive, or nothing picked, offers only 方式1.
    if (active)
        Combo3->addItem(QStringLiteral("方式2"));
    Combo3->setCurrentIndex(-1);
}

void Tq52eSettingsWindow::show_all_masks()
{
    // The shared labels first, then this window's own: eight stars for the wake mode, two for the
    // rest.
    show_value_masks(false);
    Label10->setText(QStringLiteral("********"));
    for (QLabel* l : {Label5, Label7, Label8})
        l->setText(QStringLiteral("**"));
}

// The settings view beyond the TQ52 windows' display.
void Tq52eSettingsWindow::show_restart_count(const QString& t) { Label5->setText(t); }
void Tq52eSettingsWindow::show_power_saving(const QString& t) { Label7->setText(t); }
void Tq52eSettingsWindow::show_wake_times(const QString& t) { Label8->setText(t); }
void Tq52eSettingsWindow::show_wake_mode(const QString& t) { Label10->setText(t); }

} // namespace tq52e
