// The line goes while the settings and communication windows of the TQ52 and
// the TQ52E are busy with the module: a timed sequence ends at its next tick
// with its timer off and its buttons given back, and the window still leaves
// by 退出; the question whether to replace an identity address that is taken,
// answered Yes once the port has closed, says so in one box and writes
// nothing; the wait windows go by themselves. The port-error box is the only
// report of the hang-up itself.
#include "closed_port_fixture.h"
#include "classic/classic_fixture.h"
#include "harness/case_names.h"
#include "harness/program.h"
#include "modsim/preamble_module.h"
#include "modsim/tq52.h"
#include "protocol/d7_codes.h"
#include "protocol/preamble_codes.h"
#include "shell/receive_mode.h"
#include "shell/windows.h"
#include "platform/timer.h"
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>

namespace {

using platform::Answer;
using shell::shared;

// Text the taken-address question box must carry; the question test compares each answered box
// with it, and box_list lists it by text because its title is not port_error_title.
const QString taken_question = QStringLiteral("您设置的身份地址已经被占用，要替换它吗？");

// Chooses the simulated module that open_window plugs into the line: tq52 plugs modsim::Tq52, and
// any other value plugs modsim::Tq52e.
enum class Model { tq52, tq52e };

using closed_port::closed_port_text;
using closed_port::Inputs;
using closed_port::Opener;
using closed_port::port_error_title;
using closed_port::type;

// Chooses each named list's item by its text as a user would: the list must exist and be enabled,
// and activated is emitted by hand because setCurrentIndex alone does not raise it, so without the
// emit the window's handler would not run. A failed ASSERT here returns from this helper only.
void pick_items(QWidget* w, std::initializer_list<std::pair<const char*, QString>> picks)
{
    for (const auto& [list, item] : picks) {
        auto* l = w->findChild<QComboBox*>(QLatin1String(list));
        ASSERT_NE(l, nullptr) << list;
        ASSERT_TRUE(l->isEnabled()) << list;
        // findText gives -1 for a missing item; the assert below stops before setCurrentIndex(-1)
        // would clear the list.
        const int i = l->findText(item);
        ASSERT_GE(i, 0) << item.toStdString();
        l->setCurrentIndex(i);
        emit l->activated(i);
    }
}

// Sets exactly one of the two wishes in the shared state (address setup or the other parameters)
// and receive mode 1; open_window runs it after the port is open and before the window is shown,
// so the window's load sees these values.
Opener settings_task(bool address_setup)
{
    return [=] {
        shared.want_address_setup = address_setup;
        shared.want_other_params = !address_setup;
        shell::set_receive_mode(1);
    };
}
// Fills slot 0 of the shared work-mode and transmission tables, then sets the receive mode; for
// example comm_mode(6, 1, 0) prepares Form8 for the TQ52 communication refresh.
Opener comm_mode(qint16 mode, quint8 work_mode, quint8 transmission)
{
    return [=] {
        shared.module_work_mode[0] = work_mode;
        shared.module_transmission[0] = transmission;
        shell::set_receive_mode(mode);
    };
}

const Opener other_params = settings_task(false);
const Opener address_setup = settings_task(true);

// 主动方式, 透明传输, 方式1: three frames one tick apart.
void active_transparent_method_1(QWidget* w)
{
    pick_items(w, {{"Combo1", QStringLiteral("主动方式")},
                   {"Combo2", QStringLiteral("透明传输")},
                   {"Combo3", QStringLiteral("方式1")}});
}

// The fixture: a window of either model as its opener shows it, on the open
// port with the simulated module behind it.
class WindowOnOpenPort : public harness::ProgramTest {
protected:
    explicit WindowOnOpenPort(bool classic)
        : harness::ProgramTest(classic ? classic_edition() : harness::termbench_edition())
    {}

    // Only the pointer of the plugged model is set and the other stays null; the identity tests
    // rely on that to tell the TQ52 from the TQ52E. The port is opened before the opener runs, and
    // the window is shown after it.
    platform::Form* open_window(Model model, const char* window, const Opener& opener)
    {
        if (model == Model::tq52)
            tq52 = &line.plug<modsim::Tq52>();
        else
            tq52e = &line.plug<modsim::Tq52e>();
        start_to_welcome();
        main()->MSComm1.setPortOpen(true);
        opener();
        platform::Form* w = shell::show_child(QLatin1String(window), 0, 0, 9000, 12000);
        // The load's own timers (the TQ52E's DTR drop) have run.
        advance(1500);
        return w;
    }

    // Keeps the hang-up time and the write count at that moment, so later checks can prove that
    // nothing was written afterwards and measure how soon a wait window went.
    void hang_up()
    {
        line.hang_up();
        hung_up_at = now();
        writes_at_hang_up = line.writes().size();
    }

    // The boxes' titles, or texts for the closed-port box and the question.
    QStringList box_list() const
    {
        QStringList out;
        for (const harness::Box& b : dialogs.boxes())
            out << (b.title == port_error_title ? b.title : b.text);
        return out;
    }

    modsim::Tq52* tq52 = nullptr;
    modsim::Tq52e* tq52e = nullptr;
    qint64 hung_up_at = 0;
    size_t writes_at_hang_up = 0;
};

// Every button's caption and enabled state, and the timers that run.
QStringList buttons_and_timers(QWidget* w) { return closed_port::buttons_shown(w) + closed_port::timers_running(w); }

// ---------------------------------------------------------------------------
// A sequence under way when the line goes.

struct Sequence {
    std::string name;
    bool classic;
    Model model;
    const char* window;
    Opener opener;
    const char* button;
    Inputs inputs;
    // Frames that go out before the line goes.
    size_t frames_first;
    // When the sequence's next tick comes after the line has gone.
    qint64 next_tick_ms;
    const char* exit_button;
};
void PrintTo(const Sequence& s, std::ostream* os) { *os << s.name; }

// Three TQ52 rows for each edition and five TQ52E rows for the default edition only: eleven rows
// in all.
std::vector<Sequence> sequences()
{
    std::vector<Sequence> rows;
    for (const bool classic : {false, true}) {
        const std::string prefix = classic ? "Classic" : "";
        rows.push_back({prefix + "Tq52Refresh",
                        classic,
                        Model::tq52,
                        "Form1",
                        other_params,
                        "Command1(4)",
                        {},
                        1,
                        100,
                        "Command1(5)"});
        rows.push_back({prefix + "Tq52WorkModeWrite", classic, Model::tq52, "Form1", other_params, "Command1(10)",
                        active_transparent_method_1, 1, 100, "Command1(5)"});
        rows.push_back({prefix + "Tq52CommRefresh",
                        classic,
                        Model::tq52,
                        "Form8",
                        comm_mode(6, 1, 0),
                        "Command1(4)",
                        {},
                        1,
                        100,
                        "Command1(2)"});
    }
    // Fills Text4 and Text10 before the heartbeat button is pressed.
    const Inputs heartbeat = [](QWidget* w) {
        type(w, "Text4", QStringLiteral("60"));
        type(w, "Text10", QStringLiteral("3"));
    };
    rows.insert(
        rows.end(),
        {
            {"Tq52eHeartbeat", false, Model::tq52e, "Form15", other_params, "Command1(2)", heartbeat, 0, 100,
             "Command1(5)"},
            {"Tq52eReadBack", false, Model::tq52e, "Form15", other_params, "Command1(4)", {}, 0, 100, "Command1(5)"},
            {"Tq52eWorkModeWrite", false, Model::tq52e, "Form15", other_params, "Command1(10)",
             active_transparent_method_1, 1, 1000, "Command1(5)"},
            {"Tq52ePowerSavingWrite",
             false,
             Model::tq52e,
             "Form15",
             other_params,
             "Command4",
             {},
             1,
             1000,
             "Command1(5)"},
            {"Tq52eCommReadBack",
             false,
             Model::tq52e,
             "Form16",
             comm_mode(15, 1, 1),
             "Command1(4)",
             {},
             0,
             100,
             "Command1(2)"},
        });
    return rows;
}

class SequenceOnHangUp : public WindowOnOpenPort, public ::testing::WithParamInterface<Sequence> {
protected:
    SequenceOnHangUp() : WindowOnOpenPort(GetParam().classic) {}
};

TEST_P(SequenceOnHangUp, EndsAtItsNextTickWithItsButtonsBackAndTheWindowLeaves)
{
    const Sequence& s = GetParam();
    platform::Form* w = open_window(s.model, s.window, s.opener);
    ASSERT_NE(w, nullptr);
    if (s.inputs)
        s.inputs(w);
    auto* button = w->findChild<QPushButton*>(QLatin1String(s.button));
    ASSERT_NE(button, nullptr) << s.button;
    ASSERT_TRUE(button->isEnabled());
    // Taken before the click, so the check after the tick proves that the sequence put every
    // caption, state and timer back.
    const QStringList before = buttons_and_timers(w);
    const qint16 mode_before = shared.receive_mode;
    // Cleared so that frames_first counts only what the click sends.
    line.clear_writes();

    click(button);
    for (int i = 0; i < 100 && line.writes().size() < s.frames_first; ++i)
        advance(10);
    ASSERT_EQ(line.writes().size(), s.frames_first);
    // Guards against a vacuous pass: if the click changed nothing, the later equality would prove
    // nothing.
    ASSERT_NE(buttons_and_timers(w), before) << "no sequence runs";
    hang_up();
    // The hang-up alone must raise exactly one box, the port error, before the sequence's tick
    // comes.
    ASSERT_EQ(box_list(), QStringList{port_error_title});

    // The sequence's next tick must find the port closed, restore the receive mode and clear
    // param_read_active.
    advance(s.next_tick_ms);
    EXPECT_EQ(buttons_and_timers(w), before) << "at the tick after the hang-up";
    EXPECT_EQ(shared.receive_mode, mode_before);
    EXPECT_FALSE(shared.param_read_active);

    // Two minutes on, no retry may have raised a box, shown a modal or written a frame.
    advance(120000);
    EXPECT_EQ(box_list(), QStringList{port_error_title});
    EXPECT_TRUE(dialogs.modals_shown.empty());
    EXPECT_EQ(line.writes().size(), writes_at_hang_up);

    // 退出 needs no port.
    click(w->findChild<QPushButton*>(QLatin1String(s.exit_button)));
    // Lets the window's closing finish before form() is asked whether it still exists.
    harness::settle();
    EXPECT_EQ(form(QString::fromLatin1(s.window)), nullptr);
    EXPECT_EQ(box_list(), QStringList{port_error_title});
}

INSTANTIATE_TEST_SUITE_P(SettingsAndComm, SequenceOnHangUp, ::testing::ValuesIn(sequences()), harness::row_name);

// ---------------------------------------------------------------------------
// The identity write: the question about a taken address, and the wait window.

struct IdentityCase {
    std::string name;
    bool classic;
    Model model;
    const char* window;
    Inputs inputs;
};
void PrintTo(const IdentityCase& c, std::ostream* os) { *os << c.name; }

// The TQ52 runs in both editions and the TQ52E only in the default edition; each case fills Text2
// and Text3 with its own values.
const IdentityCase identity_cases[] = {
    {"Tq52", false, Model::tq52, "Form1",
     [](QWidget* w) {
         type(w, "Text2", QStringLiteral("1"));
         type(w, "Text3", QStringLiteral("2F"));
     }},
    {"ClassicTq52", true, Model::tq52, "Form1",
     [](QWidget* w) {
         type(w, "Text2", QStringLiteral("1"));
         type(w, "Text3", QStringLiteral("2F"));
     }},
    {"Tq52e", false, Model::tq52e, "Form15",
     [](QWidget* w) {
         type(w, "Text2", QStringLiteral("1"));
         type(w, "Text3", QStringLiteral("047"));
     }},
};

class IdentityWriteOnHangUp : public WindowOnOpenPort, public ::testing::WithParamInterface<IdentityCase> {
protected:
    IdentityWriteOnHangUp() : WindowOnOpenPort(GetParam().classic) {}

    // The identity window with its boxes filled; the module answers the write
    // that the address is taken.
    platform::Form* open_identity_window()
    {
        const IdentityCase& c = GetParam();
        platform::Form* w = open_window(c.model, c.window, address_setup);
        if (tq52)
            tq52->identity_write_result = protocol::d7::identity::taken;
        else
            tq52e->settings.identity_write_result = protocol::preamble::identity::taken;
        c.inputs(w);
        line.clear_writes();
        return w;
    }

    QPushButton* identity_button(platform::Form* w) const
    {
        return w->findChild<QPushButton*>(QStringLiteral("Command1(0)"));
    }
    platform::Timer* forced_write_timer(platform::Form* w) const
    {
        return w->findChild<platform::Timer*>(QStringLiteral("Timer3"));
    }
};

// The answer callback hangs up while the question is open, so Yes arrives on a closed port.
// Exactly one write (the one that drew the question) may exist, Form10 is shown once, the
// forced-write timer ends off and the identity button is enabled again.
TEST_P(IdentityWriteOnHangUp, YesAfterTheLineWentSaysThePortIsClosedAndWritesNothing)
{
    platform::Form* w = open_identity_window();
    dialogs.answer_next([this](const harness::Box& b) {
        EXPECT_EQ(b.text, taken_question);
        hang_up();
        return Answer::Yes;
    });

    click(identity_button(w));
    advance(120000);

    EXPECT_EQ(box_list(), (QStringList{taken_question, port_error_title, closed_port_text}));
    EXPECT_EQ(dialogs.modals_shown, std::vector<QString>{QStringLiteral("Form10")});
    EXPECT_FALSE(forced_write_timer(w)->Enabled());
    EXPECT_EQ(line.writes().size(), writes_at_hang_up);
    EXPECT_EQ(writes_at_hang_up, 1u);
    EXPECT_TRUE(identity_button(w)->isEnabled());
}

// Here Yes comes while the port is open, so Timer3 is armed; the hang-up lands before its tick.
// Unlike the previous case, no closed-port text box follows, only the question and the port error.
TEST_P(IdentityWriteOnHangUp, ForcedWriteDueAfterTheLineWentEndsQuietly)
{
    platform::Form* w = open_identity_window();
    dialogs.answer_next(Answer::Yes);
    click(identity_button(w));
    ASSERT_TRUE(forced_write_timer(w)->Enabled());
    hang_up();
    // The forced write's tick, 200 ms after the answer, finds the port closed.
    advance(120000);

    EXPECT_EQ(box_list(), (QStringList{taken_question, port_error_title}));
    EXPECT_EQ(dialogs.modals_shown, std::vector<QString>{QStringLiteral("Form10")});
    EXPECT_FALSE(forced_write_timer(w)->Enabled());
    EXPECT_EQ(line.writes().size(), writes_at_hang_up);
}

// The module stays silent, so the Form10 wait window stays up. Its modal handler hangs up 3 s in,
// and the click must return within 500 ms of that, with no time-out box added later.
TEST_P(IdentityWriteOnHangUp, WaitWindowGoesWhenTheLineGoesUnderIt)
{
    platform::Form* w = open_identity_window();
    if (tq52)
        tq52->answering = false;
    else
        tq52e->answering = false;
    qint64 closed_at = -1;
    dialogs.on_modal(QStringLiteral("Form10"), [&](platform::Form*) {
        advance(3000);
        hang_up();
        // The modal show returns once the window has gone.
    });
    click(identity_button(w));
    closed_at = now();

    EXPECT_LE(closed_at - hung_up_at, 500) << "the wait went on after the line had gone";
    EXPECT_EQ(form(QStringLiteral("Form10")), nullptr);
    advance(120000);
    EXPECT_EQ(box_list(), QStringList{port_error_title}) << "no time-out blames the network";
    EXPECT_EQ(line.writes().size(), writes_at_hang_up);
}

INSTANTIATE_TEST_SUITE_P(SettingsWindows, IdentityWriteOnHangUp, ::testing::ValuesIn(identity_cases),
                         harness::row_name);

// ---------------------------------------------------------------------------
// The restart wait Form11 and the power-cycle question Dialog, shown over the
// open port.

class RestartWaitsOnHangUp : public WindowOnOpenPort {
protected:
    RestartWaitsOnHangUp() : WindowOnOpenPort(false) {}

    // Only a TQ52 is plugged and the port opened; each test shows its modal itself, with no
    // settings window behind it.
    void SetUp() override
    {
        line.plug<modsim::Tq52>();
        start_to_welcome();
        main()->MSComm1.setPortOpen(true);
    }
};

// The hang-up comes 2 s into Form11; the modal show must return within 500 ms, leave the program
// running and add no write.
TEST_F(RestartWaitsOnHangUp, Form11GoesWithoutEndingTheProgram)
{
    dialogs.on_modal(QStringLiteral("Form11"), [this](platform::Form*) {
        advance(2000);
        hang_up();
    });
    shell::show_modal(QStringLiteral("Form11"));

    EXPECT_LE(now() - hung_up_at, 500);
    EXPECT_EQ(form(QStringLiteral("Form11")), nullptr);
    EXPECT_FALSE(dialogs.ended());
    EXPECT_EQ(box_list(), QStringList{port_error_title});
    EXPECT_TRUE(line.writes().empty());
}

TEST_F(RestartWaitsOnHangUp, DialogGoesAsCancelledInsteadOfEndingTheProgram)
{
    // The text and the OK flag are set before Dialog is shown; after the hang-up the window must
    // go and the program must still be running a minute later.
    shared.dialog_text = QStringLiteral("请给模块重新加电");
    shared.dialog_ok = true;
    dialogs.on_modal(QStringLiteral("Dialog"), [this](platform::Form*) {
        advance(5000);
        hang_up();
    });
    shell::show_modal(QStringLiteral("Dialog"));

    EXPECT_EQ(form(QStringLiteral("Dialog")), nullptr);
    advance(60000);
    EXPECT_FALSE(dialogs.ended());
    EXPECT_EQ(box_list(), QStringList{port_error_title});
}

// Leaving controls need no port: each works after the hang-up without a box.
TEST_F(RestartWaitsOnHangUp, LeavingControlsWorkOnTheClosedPort)
{
    dialogs.on_modal(QStringLiteral("Dialog"), [this](platform::Form* f) {
        hang_up();
        click(f->findChild<QPushButton*>(QStringLiteral("CancelButton")));
    });
    shell::show_modal(QStringLiteral("Dialog"));
    EXPECT_FALSE(shared.dialog_ok);
    EXPECT_EQ(form(QStringLiteral("Dialog")), nullptr);

    dialogs.on_modal(QStringLiteral("Form11"),
                     [](platform::Form* f) { click(f->findChild<QPushButton*>(QStringLiteral("Command2"))); });
    shell::show_modal(QStringLiteral("Form11"));
    EXPECT_TRUE(dialogs.ended());
    EXPECT_EQ(box_list(), QStringList{port_error_title});
}

} // namespace
