// The module is pulled out under an open window: once the port-error box is
// answered the port is closed, and every button that would talk to the module
// says so in one box, and does nothing else: no wait window, no sequence, no
// value blanked, no button left disabled.
#include "closed_port_fixture.h"
#include "harness/case_names.h"
#include "shell/main_window.h"
#include "shell/receive_mode.h"
#include "shell/shared.h"
#include "shell/windows.h"
#include "widgets/text_area.h"
#include "platform/timer.h"
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

namespace {

using namespace closed_port;
using shell::shared;

// One row of the parameterized test: the edition, the model to plug, the window and its opener,
// and the button under test.
struct Command {
    std::string name;
    bool classic;
    Model model;
    const char* window;
    Opener opener;
    const char* button;
    // Left empty when the button needs no typed or picked input to send.
    Inputs inputs = {};
    // A dialog opened over the window that holds the button.
    const char* dialog = nullptr;
};
void PrintTo(const Command& c, std::ostream* os) { *os << c.name; }

// The two flags are always opposite, so the settings window opens either for the identity-address
// task or for the other parameters.
Opener tq52_task(bool address_setup, qint16 mode)
{
    return [=] {
        shared.want_address_setup = address_setup;
        shared.want_other_params = !address_setup;
        shell::set_receive_mode(mode);
    };
}
const Opener identity = tq52_task(true, 1);
const Opener other_params = tq52_task(false, 1);

// Identity-address input that would pass on an open port: "1" in Text2 and "2F" in Text3.
void identity_1_2f(QWidget* w)
{
    type(w, "Text2", QStringLiteral("1"));
    type(w, "Text3", QStringLiteral("2F"));
}

// The TQ52's settings and communication windows and the TQ53's test window
// with its continuous send, as either edition has them.
std::vector<Command> legacy_commands(bool classic)
{
    // The rows are the same for both editions except for the classic flag; only the TQ53
    // continuous-start row opens the Form6 dialog over its window.
    std::vector<Command> rows = {
        {"IdentityAddress", classic, Model::tq52, "Form1", identity, "Command1(0)", identity_1_2f},
        {"SettingsRefresh", classic, Model::tq52, "Form1", other_params, "Command1(4)"},
        {"Heartbeat", classic, Model::tq52, "Form1", other_params, "Command1(2)",
         [](QWidget* w) { type(w, "Text4", QStringLiteral("60")); }},
        {"TargetAddress", classic, Model::tq52, "Form1", other_params, "Command1(6)",
         [](QWidget* w) {
             type(w, "Text8", QStringLiteral("1"));
             type(w, "Text1", QStringLiteral("2F"));
         }},
        {"ModuleBaudRate", classic, Model::tq52, "Form1", other_params, "Command1(8)"},
        {"WorkMode", classic, Model::tq52, "Form1", other_params, "Command1(10)",
         [](QWidget* w) { pick(w, "Combo1", QStringLiteral("被动方式")); }},
        {"PassiveAddress", classic, Model::tq52, "Form1", other_params, "Command2(0)",
         [](QWidget* w) { pick(w, "Combo1", QStringLiteral("被动方式")); }},
        {"FormatData", classic, Model::tq52, "Form8", receive_mode(5), "Command1(0)",
         [](QWidget* w) {
             type(w, "Text1(2)", QStringLiteral("AA:BB:"));
             type(w, "Text1(3)", QStringLiteral("00:01:"));
         }},
        {"PassiveRead", classic, Model::tq52, "Form8", receive_mode(4), "Command1(1)",
         [](QWidget* w) { type(w, "Text1(5)", QStringLiteral("12:34:")); }},
        {"MemoryCheck", classic, Model::tq52, "Form8", receive_mode(4), "Command1(3)",
         [](QWidget* w) { type(w, "Text1(5)", QStringLiteral("12:34:")); }},
        {"CommRefresh", classic, Model::tq52, "Form8", receive_mode(6), "Command1(4)"},
        {"Tq53Password", classic, Model::tq53, "Form2", tq53_task(1), "Command1(0)"},
        {"Tq53BaudRate", classic, Model::tq53, "Form2", tq53_task(1), "Command1(1)"},
        {"Tq53Protocol", classic, Model::tq53, "Form2", tq53_task(1), "Command1(2)"},
        {"Tq53Port", classic, Model::tq53, "Form2", tq53_task(1), "Command1(3)"},
        {"Tq53ServerIp", classic, Model::tq53, "Form2", tq53_task(1), "Command1(4)"},
        {"Tq53ReadBack", classic, Model::tq53, "Form2", tq53_task(1), "Command1(6)"},
        {"Tq53SingleSend", classic, Model::tq53, "Form2", tq53_task(2), "Command2(1)"},
        {"Tq53ContinuousSend", classic, Model::tq53, "Form2", tq53_task(2), "Command2(0)"},
        {"Tq53ContinuousStart", classic, Model::tq53, "Form2", tq53_task(2), "Command1(0)", {}, "Form6"},
    };
    // The "Classic" prefix keeps a row's name distinct from its main-program twin.
    if (classic)
        for (Command& c : rows)
            c.name = "Classic" + c.name;
    return rows;
}

// The module state a handshake would leave for the format modes. Work mode 0 is used for the read
// and status rows, and 1 for the send and refresh rows.
const Opener passive_format = module_mode(0, 1);
const Opener active_format = module_mode(1, 1);

// The windows of the TQ54 and the power-saving models (main program only).
const Command model_commands[] = {
    {"Tq54Domain", false, Model::tq54, "Form12", receive_mode(13), "Command1",
     [](QWidget* w) { type(w, "Text1", QStringLiteral("example.com")); }},
    {"Tq54BaudRate", false, Model::tq54, "Form12", receive_mode(13), "Command2"},
    {"Tq54Protocol", false, Model::tq54, "Form12", receive_mode(13), "Command3"},
    {"Tq54Port", false, Model::tq54, "Form12", receive_mode(13), "Command4",
     [](QWidget* w) { type(w, "Text4", QStringLiteral("2020")); }},
    {"Tq54ReadBack", false, Model::tq54, "Form12", receive_mode(13), "Command5"},
    {"Tq54Send", false, Model::tq54, "Form12", receive_mode(13), "Command6",
     [](QWidget* w) { type(w, "Text2", QStringLiteral("31:32:3")); }},
    {"Tq52eIdentityAddress", false, Model::tq52e, "Form15", identity, "Command1(0)",
     [](QWidget* w) {
         type(w, "Text2", QStringLiteral("1"));
         type(w, "Text3", QStringLiteral("047"));
     }},
    {"Tq52eRefresh", false, Model::tq52e, "Form15", other_params, "Command1(4)"},
    {"Tq52eHeartbeat", false, Model::tq52e, "Form15", other_params, "Command1(2)",
     [](QWidget* w) {
         type(w, "Text4", QStringLiteral("60"));
         type(w, "Text10", QStringLiteral("3"));
     }},
    {"Tq52eTargetAddress", false, Model::tq52e, "Form15", other_params, "Command1(6)",
     [](QWidget* w) {
         type(w, "Text8", QStringLiteral("1"));
         type(w, "Text1", QStringLiteral("047"));
     }},
    {"Tq52eBaudRate", false, Model::tq52e, "Form15", other_params, "Command1(8)"},
    {"Tq52eWorkMode", false, Model::tq52e, "Form15", other_params, "Command1(10)",
     [](QWidget* w) {
         pick(w, "Combo1", QStringLiteral("主动方式"));
         pick(w, "Combo2", QStringLiteral("格式传输"));
     }},
    {"Tq52ePassiveAddress", false, Model::tq52e, "Form15", other_params, "Command2(0)"},
    {"Tq52ePowerSaving", false, Model::tq52e, "Form15", other_params, "Command4"},
    {"Tq52eSend", false, Model::tq52e, "Form16", active_format, "Command1(0)",
     [](QWidget* w) {
         type(w, "Text1(2)", QStringLiteral("AA:BB:"));
         type(w, "Text1(3)", QStringLiteral("00:01:"));
     }},
    {"Tq52eRead", false, Model::tq52e, "Form16", passive_format, "Command1(1)"},
    {"Tq52eMemoryCheck", false, Model::tq52e, "Form16", passive_format, "Command1(3)"},
    {"Tq52eCommRefresh", false, Model::tq52e, "Form16", active_format, "Command1(4)"},
    {"Tq31ePasswordRequired", false, Model::tq31e, "Form17", {}, "Command1"},
    {"Tq31eSmsPassword", false, Model::tq31e, "Form17", {}, "Command2"},
    {"Tq31eReceiverNumber", false, Model::tq31e, "Form17", {}, "Command3"},
    {"Tq31ePassiveAddress", false, Model::tq31e, "Form17", {}, "Command4"},
    {"Tq31eWorkMode", false, Model::tq31e, "Form17", {}, "Command5"},
    {"Tq31eBaudRate", false, Model::tq31e, "Form17", {}, "Command6"},
    {"Tq31eRestartTime", false, Model::tq31e, "Form17", {}, "Command7"},
    {"Tq31eReadBack", false, Model::tq31e, "Form17", {}, "Command8"},
    {"Tq31ePhoneEntryWrite", false, Model::tq31e, "Form17", {}, "Command11"},
    {"Tq31ePhoneEntryRead", false, Model::tq31e, "Form17", {}, "Command12"},
    {"Tq31ePhoneTableRead", false, Model::tq31e, "Form17", {}, "Command13"},
    {"Tq31ePowerSaving", false, Model::tq31e, "Form17", {}, "Command14"},
    {"TerminalRead", false, Model::tq31e, "TQ31E", passive_format, "Command1(0)",
     [](QWidget* w) { type(w, "Text2", QStringLiteral("12:34:")); }},
    {"TerminalStatus", false, Model::tq31e, "TQ31E", passive_format, "Command1(1)",
     [](QWidget* w) { type(w, "Text2", QStringLiteral("12:34:")); }},
    {"TerminalSend", false, Model::tq31e, "TQ31E", active_format, "Command1(2)"},
    {"TerminalReadBack", false, Model::tq31e, "TQ31E", active_format, "Command2"},
};

// Everything the user sees of a window and every sequence it could run: each
// control's text, value and enabled state, each timer's state, the receive
// mode and DTR.
QStringList shown_state(QWidget* w)
{
    QStringList out;
    // findChildren searches the whole widget tree, so nested controls are included. The same tree
    // gives the same order, so two snapshots can be compared as lists.
    for (QWidget* c : w->findChildren<QWidget*>()) {
        QString v;
        // The checks are tried in this order, and each widget gets the first kind that matches.
        // widgets::TextArea is found with dynamic_cast rather than qobject_cast.
        if (auto* l = qobject_cast<QLabel*>(c))
            v = l->text();
        else if (auto* e = qobject_cast<QLineEdit*>(c))
            v = e->text();
        else if (auto* a = qobject_cast<QPlainTextEdit*>(c))
            v = a->toPlainText();
        else if (auto* log = dynamic_cast<widgets::TextArea*>(c))
            v = log->toPlainText();
        else if (auto* b = qobject_cast<QAbstractButton*>(c))
            v = b->text() + (b->isChecked() ? QStringLiteral(" checked") : QString());
        else if (auto* list = qobject_cast<QComboBox*>(c))
            v = list->currentText();
        else if (auto* s = qobject_cast<QAbstractSlider*>(c))
            v = QString::number(s->value());
        else if (auto* p = qobject_cast<QProgressBar*>(c))
            v = QString::number(p->value());
        else if (auto* view = qobject_cast<QAbstractItemView*>(c); view && view->model())
            for (int r = 0; r < view->model()->rowCount(); ++r)
                for (int k = 0; k < view->model()->columnCount(); ++k)
                    v += view->model()->index(r, k).data().toString() + QLatin1Char('|');
        else
            continue;
        // One line per control, for example "Text2 on: 12:34:", so a change in text, value or
        // enabled state changes the list.
        out << QStringLiteral("%1 %2: %3").arg(c->objectName(), c->isEnabled() ? u"on" : u"off", v);
    }
    // Timers are not among the controls above, so their running state is added separately.
    for (platform::Timer* t : w->findChildren<platform::Timer*>())
        out << QStringLiteral("%1 %2").arg(t->objectName(), t->Enabled() ? u"running" : u"stopped");
    out << QStringLiteral("receive_mode %1").arg(shared.receive_mode);
    // DTR is read from the main window's port, since the window under test has no port of its own.
    out << QStringLiteral("DTR %1").arg(shell::mainWin()->MSComm1.DTREnable());
    return out;
}

} // namespace

class ClosedPortCommands : public closed_port::ClosedPortTest, public ::testing::WithParamInterface<Command> {
protected:
    // GetParam can be used in a TEST_P fixture's constructor, which lets each row pick its edition
    // before the program starts.
    ClosedPortCommands() : ClosedPortTest(GetParam().classic) {}
};

TEST_P(ClosedPortCommands, SayThePortIsClosedInOneBoxAndDoNothingElse)
{
    const Command& c = GetParam();
    QWidget* w = open_window(c.model, c.window, c.opener, c.dialog);
    ASSERT_NE(w, nullptr);
    // The inputs make the command one that would go out on an open port, so the only thing that
    // stops it is the closed port.
    if (c.inputs)
        c.inputs(w);
    auto* button = w->findChild<QPushButton*>(QLatin1String(c.button));
    ASSERT_NE(button, nullptr) << c.button;
    // A disabled or hidden button would show the box trivially or not at all, so the test stops
    // here in that case.
    ASSERT_TRUE(button->isEnabled() && button->isVisible());

    hang_up();
    // Whatever ran when the module went away has ended.
    advance(120000);
    ASSERT_FALSE(main()->MSComm1.PortOpen());
    // The hang-up alone gives exactly one box, the port-error box, before the button is pressed.
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.boxes()[0].title, QStringLiteral("端口错误"));
    // Boxes and writes are cleared, so every check after the click counts only what the click did.
    dialogs.clear_boxes();
    line.clear_writes();
    const QStringList before = shown_state(w);
    const qint64 pressed_at = now();

    click(button);

    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.boxes()[0].text, closed_port_text);
    EXPECT_EQ(dialogs.boxes()[0].title, QStringLiteral("错误提示"));
    // The box must be shown at the moment of the press, not after any timer or wait has run.
    EXPECT_EQ(dialogs.boxes()[0].time, pressed_at) << "the program waited before it said so";
    EXPECT_TRUE(dialogs.modals_shown.empty());
    // Form10 must not have been created by the click.
    EXPECT_EQ(form(QStringLiteral("Form10")), nullptr);
    // The click must leave every control, timer, the receive mode and DTR as they were before it.
    EXPECT_EQ(shown_state(w), before);

    // Long after any sequence would have ended, nothing more has come.
    advance(120000);
    EXPECT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_TRUE(dialogs.modals_shown.empty());
    EXPECT_TRUE(line.writes().empty());
    EXPECT_EQ(shown_state(w), before);
}

// The legacy rows run in both editions. The TQ54 and power-saving rows run only in the main
// program, whose rows all have classic set to false.
INSTANTIATE_TEST_SUITE_P(MainProgram, ClosedPortCommands, ::testing::ValuesIn(legacy_commands(false)),
                         harness::row_name);
INSTANTIATE_TEST_SUITE_P(ClassicEdition, ClosedPortCommands, ::testing::ValuesIn(legacy_commands(true)),
                         harness::row_name);
INSTANTIATE_TEST_SUITE_P(PowerSavingAndTq54, ClosedPortCommands, ::testing::ValuesIn(model_commands),
                         harness::row_name);
