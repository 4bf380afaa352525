/*
 * Helpers for the tests that pull the module out from under an open window. type and pick find a
 * named child widget and fill it as a user would. buttons_shown and timers_running turn a window's
 * state into strings that can be compared. The Opener factories return lambdas that set
 * shell::shared state or the receive mode before the window opens. ClosedPortTest picks the
 * edition in its constructor. open_window then plugs the chosen simulated model, runs the program
 * to its welcome state, opens the port, applies the opener and shows the window, or a dialog
 * loaded over it.
 */
#include "closed_port_fixture.h"
#include "classic/classic_fixture.h"
#include "modsim/preamble_module.h"
#include "modsim/tq52.h"
#include "modsim/tq53.h"
#include "modsim/tq54.h"
#include "shell/receive_mode.h"
#include "shell/shared.h"
#include "shell/windows.h"
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include "platform/timer.h"
#include <gtest/gtest.h>

namespace closed_port {

using shell::shared;

void type(QWidget* w, const char* box, const QString& text)
{
    QWidget* b = w->findChild<QWidget*>(QLatin1String(box));
    // ASSERT in a void helper only ends the helper, so the calling test goes on but is marked
    // failed.
    ASSERT_NE(b, nullptr) << box;
    if (auto* line = qobject_cast<QLineEdit*>(b))
        line->setText(text);
    else if (auto* area = qobject_cast<QPlainTextEdit*>(b))
        area->setPlainText(text);
    else
        FAIL() << box << " takes no text";
}

QStringList buttons_shown(QWidget* w)
{
    QStringList out;
    // One string per button, for example "Command1(0) <text> on". The enabled state is given as on
    // or off.
    for (QPushButton* b : w->findChildren<QPushButton*>())
        out << QStringLiteral("%1 %2 %3").arg(b->objectName(), b->text(), b->isEnabled() ? u"on" : u"off");
    return out;
}

QStringList timers_running(QWidget* w)
{
    QStringList out;
    for (platform::Timer* t : w->findChildren<platform::Timer*>())
        if (t->Enabled())
            out << t->objectName();
    return out;
}

void pick(QWidget* w, const char* list, const QString& item)
{
    auto* l = w->findChild<QComboBox*>(QLatin1String(list));
    ASSERT_NE(l, nullptr) << list;
    // findText gives -1 when the list lacks the item, which the next assertion reports with the
    // item's text.
    const int i = l->findText(item);
    ASSERT_GE(i, 0) << item.toStdString();
    l->setCurrentIndex(i);
    // setCurrentIndex alone does not emit activated, so the signal is emitted by hand so that the
    // window's handler runs as it would on a click.
    emit l->activated(i);
}

Opener tq53_task(qint16 work_mode)
{
    return [=] {
        shared.tq53_work_mode = work_mode;
        // The receive mode is one above the TQ53 work mode: task 1 runs with receive mode 2, and
        // task 2 with receive mode 3.
        shell::set_receive_mode(qint16(work_mode + 1));
    };
}

Opener module_mode(quint8 work_mode, quint8 transmission)
{
    return [=] {
        // Only slot 0 of the shared arrays is set.
        shared.module_work_mode[0] = work_mode;
        shared.module_transmission[0] = transmission;
    };
}

Opener receive_mode(qint16 mode)
{
    return [=] { shell::set_receive_mode(mode); };
}

ClosedPortTest::ClosedPortTest(bool classic)
    : harness::ProgramTest(classic ? classic_edition() : harness::termbench_edition())
{}

void ClosedPortTest::plug(Model m)
{
    switch (m) {
    case Model::tq52:
        line.plug<modsim::Tq52>();
        break;
    case Model::tq53:
        line.plug<modsim::Tq53>();
        break;
    case Model::tq54:
        line.plug<modsim::Tq54>();
        break;
    case Model::tq52e:
        line.plug<modsim::Tq52e>();
        break;
    case Model::tq31e:
        line.plug<modsim::Tq31e>();
        break;
    }
}

QWidget* ClosedPortTest::open_window(Model model, const char* window, const Opener& opener, const char* dialog)
{
    plug(model);
    start_to_welcome();
    // The port is opened directly rather than through a handshake, so the window starts on an open
    // port.
    main()->MSComm1.setPortOpen(true);
    if (opener)
        opener();
    platform::Form* w = shell::show_child(QLatin1String(window), 0, 0, 9000, 12000);
    // With no dialog, the window is returned as is, which may be null if show_child found none.
    if (!w || !dialog)
        return w;
    platform::Form* d = shell::load_window(QLatin1String(dialog));
    if (d)
        d->show();
    // Null when the dialog could not be loaded; callers assert on it.
    return d;
}

void ClosedPortTest::hang_up() { line.hang_up(); }

} // namespace closed_port
