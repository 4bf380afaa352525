#include "window_layout.h"
#include "harness/program.h"
#include "shell/main_window.h"
#include "shell/shared.h"
#include "shell/windows.h"
#include <QAction>
#include <QHash>
#include <functional>

namespace layout {

namespace {

using shell::shared;

// A state a window is opened in, as its opener sets it first.
struct State {
    QString as;
    std::function<void()> set;
};

// What every opener leaves set: the texts of the message windows, the
// settings task and a work mode in which the TQ52 window shows its controls.
void common_state()
{
    shared.dialog_text = QStringLiteral("模块工作方式不对，请重新启动模块");
    shared.restart_notice = QStringLiteral("您设置了GPRS模式，模块已经重新启动，需要等待一点时间");
    shared.want_other_params = true;
    shared.want_address_setup = false;
    shared.receive_mode = 4;
    shared.tq53_work_mode = 0;
    shared.module_work_mode[0] = 1;
    shared.module_transmission[0] = 1;
}

// The states in which a window shows other controls or other places.
QList<State> states_of(const QString& window)
{
    auto work_mode = [](int passive_or_active, int transmission) {
        return [=] {
            shared.module_work_mode[0] = quint8(passive_or_active);
            shared.module_transmission[0] = quint8(transmission);
        };
    };
    const QList<State> power_saving = {
        {QStringLiteral("passive"), work_mode(0, 0)},
        {QStringLiteral("active format"), work_mode(1, 1)},
        {QStringLiteral("active transparent"), work_mode(1, 0)},
    };
    if (window == QLatin1String("Form8"))
        return {{QStringLiteral("passive"), [] { shared.receive_mode = 4; }},
                {QStringLiteral("format"), [] { shared.receive_mode = 5; }},
                {QStringLiteral("transparent"), [] { shared.receive_mode = 6; }}};
    if (window == QLatin1String("Form1") || window == QLatin1String("Form15"))
        return {{QStringLiteral("identity address"),
                 [] {
                     shared.want_address_setup = true;
                     shared.want_other_params = false;
                 }},
                {QStringLiteral("other parameters"), [] {}}};
    if (window == QLatin1String("Form2"))
        return {{QStringLiteral("server test"), [] { shared.tq53_work_mode = 0; }},
                {QStringLiteral("client settings"), [] { shared.tq53_work_mode = 1; }},
                {QStringLiteral("client test"), [] { shared.tq53_work_mode = 2; }}};
    if (window == QLatin1String("Form16") || window == QLatin1String("TQ31E"))
        return power_saving;
    return {{QStringLiteral("as loaded"), [] {}}};
}

// Child windows of the main window at the height and width (twips) that
// their openers give; the others are dialogs and size themselves.
const QHash<QString, QPair<int, int>>& child_sizes()
{
    static const QHash<QString, QPair<int, int>> sizes = {
        {QStringLiteral("Form1"), {8280, 11820}},  {QStringLiteral("Form8"), {8280, 11820}},
        {QStringLiteral("Form2"), {8280, 11500}},  {QStringLiteral("Form3"), {8280, 11500}},
        {QStringLiteral("Form12"), {8280, 11280}}, {QStringLiteral("Form15"), {8130, 11355}},
        {QStringLiteral("Form16"), {8205, 11820}}, {QStringLiteral("Form17"), {9000, 11745}},
        {QStringLiteral("TQ31E"), {8310, 12015}},
    };
    return sizes;
}

QStringList headed(const QString& head, const QStringList& lines)
{
    QStringList out;
    for (const QString& l : lines)
        out << head + QStringLiteral(": ") + l;
    return out;
}

} // namespace

QStringList faults_of_every_window(const QList<Placed>& allowed)
{
    QStringList found;
    QStringList windows = shell::registered_windows();
    windows.sort();
    for (const QString& name : windows) {
        // A window that is open for the whole run (the welcome page) is
        // checked as it stands.
        if (platform::Form* open = platform::findForm(name)) {
            found += headed(name, layout_faults(open, allowed));
            continue;
        }
        for (const State& state : states_of(name)) {
            common_state();
            state.set();
            const auto size = child_sizes().constFind(name);
            platform::Form* f = size == child_sizes().constEnd()
                                    ? shell::load_window(name)
                                    : shell::show_child(name, 0, 0, size->first, size->second);
            if (!f) {
                found << name + QStringLiteral(": does not open");
                continue;
            }
            found += headed(QStringLiteral("%1 (%2)").arg(name, state.as), layout_faults(f, allowed));
            f->unload();
            harness::settle();
        }
    }
    shell::mainWin()->calc_address->trigger();
    if (platform::Form* calculator = platform::findForm(QStringLiteral("Form9")))
        found += headed(QStringLiteral("Form9"), layout_faults(calculator, allowed));
    else
        found << QStringLiteral("Form9: does not open");
    return found;
}

} // namespace layout
