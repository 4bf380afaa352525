#include "window_layout.h"
#include "harness/program.h"
#include "shell/main_window.h"
#include "shell/shared.h"
#include "shell/windows.h"
#include "preamble_connect/enter_decision.h"
#include "protocol/preamble_codes.h"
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
// their openers give; the others are dialogs and size themselves. The
// power-saving windows open at the size that 进入 of their work-mode dialog
// decides on.
const QHash<QString, QPair<int, int>>& child_sizes()
{
    static const QHash<QString, QPair<int, int>> sizes = [] {
        QHash<QString, QPair<int, int>> s = {
            {QStringLiteral("Form1"), {8280, 11820}},  {QStringLiteral("Form8"), {8280, 11820}},
            {QStringLiteral("Form2"), {8280, 11500}},  {QStringLiteral("Form3"), {8280, 11500}},
            {QStringLiteral("Form12"), {8280, 11280}},
        };
        using preamble_connect::decide_enter;
        using protocol::preamble::communication_link;
        const quint8 gprs = protocol::preamble::value::gprs;
        const quint8 sms = protocol::preamble::value::short_message;
        for (const auto& d : {decide_enter(gprs, 3, 1, 0), decide_enter(gprs, 2, 1, communication_link),
                              decide_enter(sms, 4, 1, 0), decide_enter(sms, 5, 1, 0)})
            s.insert(d.window, {d.height, d.width});
        return s;
    }();
    return sizes;
}

QStringList headed(const QString& head, const QStringList& lines)
{
    QStringList out;
    for (const QString& l : lines)
        out << head + QStringLiteral(": ") + l;
    return out;
}

// Every fault of a window as it stands; then its text areas are filled.
QStringList faults_of(QWidget* window, const QList<Placed>& allowed)
{
    return layout_faults(window, allowed) + cut_by_window(window, allowed) + text_under_scroll_bars(window);
}

} // namespace

void for_every_window_as_opened(const WindowVisit& visit)
{
    QStringList windows = shell::registered_windows();
    windows.sort();
    for (const QString& name : windows) {
        // A window that is open for the whole run (the welcome page) is
        // visited as it stands.
        if (platform::Form* open = platform::findForm(name)) {
            visit(name, open);
            continue;
        }
        for (const State& state : states_of(name)) {
            common_state();
            state.set();
            const auto size = child_sizes().constFind(name);
            platform::Form* f = size == child_sizes().constEnd()
                                    ? shell::load_window(name)
                                    : shell::show_child(name, 0, 0, size->first, size->second);
            visit(QStringLiteral("%1 (%2)").arg(name, state.as), f);
            if (f) {
                f->unload();
                harness::settle();
            }
        }
    }
    shell::mainWin()->calc_address->trigger();
    visit(QStringLiteral("Form9"), platform::findForm(QStringLiteral("Form9")));
}

QStringList faults_of_every_window(const QList<Placed>& allowed)
{
    QStringList found;
    for_every_window_as_opened([&](const QString& head, QWidget* window) {
        if (window)
            found += headed(head, faults_of(window, allowed));
        else
            found << head + QStringLiteral(": does not open");
    });
    return found;
}

} // namespace layout
