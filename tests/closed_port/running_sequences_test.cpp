// The module is pulled out while a window of the TQ31E, the TQ54 or the
// TQ53's serial side is busy: a timed sequence under way ends at its next
// tick without a write, a box or a wait window, its timers off and its
// buttons and captions as they were before it started; the port-error box is
// the only word. A control that stops or leaves works on the closed port
// without a box.
#include "closed_port_fixture.h"
#include "harness/case_names.h"
#include "shell/main_window.h"
#include "shell/windows.h"
#include "platform/timer.h"
#include <QLineEdit>
#include <QPushButton>

namespace {

using namespace closed_port;

struct Sequence {
    std::string name;
    bool classic;
    Model model;
    const char* window;
    Opener opener;
    const char* start;
    // How long the sequence runs before the module goes away (0: before its
    // first write), and the time to its next tick, by which it has ended.
    int runs_ms;
    int tick_ms;
    Inputs inputs = {};
    const char* dialog = nullptr;
};
void PrintTo(const Sequence& s, std::ostream* os) { *os << s.name; }

const Opener read_back_tab = tq53_task(1);
const Opener serial_tab = tq53_task(2);

std::vector<Sequence> sequences()
{
    std::vector<Sequence> rows = {
        {"Tq31eWorkMode",
         false,
         Model::tq31e,
         "Form17",
         {},
         "Command5",
         1150,
         1000,
         [](QWidget* w) {
             pick(w, "Combo1", QStringLiteral("主动形式"));
             pick(w, "Combo2", QStringLiteral("透明2"));
         }},
        {"Tq31eReadBack", false, Model::tq31e, "Form17", {}, "Command8", 150, 400},
        {"Tq31ePowerSaving", false, Model::tq31e, "Form17", {}, "Command14", 1150, 1000},
        {"Tq31ePhoneTableRead",
         false,
         Model::tq31e,
         "Form17",
         {},
         "Command13",
         550,
         200,
         [](QWidget* w) { type(w, "Text12", QStringLiteral("30000")); }},
        {"TerminalReadBack", false, Model::tq31e, "TQ31E", module_mode(1, 1), "Command2", 150, 400},
        {"Tq54ReadBack", false, Model::tq54, "Form12", receive_mode(13), "Command5", 250, 200},
        // The module goes before the send's first write.
        {"Tq54Send", false, Model::tq54, "Form12", receive_mode(13), "Command6", 0, 60},
    };
    for (bool classic : {false, true}) {
        const std::string edition = classic ? "Classic" : "";
        rows.push_back(
            {edition + "Tq53ReadBack", classic, Model::tq53, "Form2", read_back_tab, "Command1(6)", 150, 100});
        rows.push_back({edition + "Tq53ContinuousSend",
                        classic,
                        Model::tq53,
                        "Form2",
                        serial_tab,
                        "Command1(0)",
                        1100,
                        2050,
                        {},
                        "Form6"});
    }
    return rows;
}

class ClosedPortSequences : public ClosedPortTest, public ::testing::WithParamInterface<Sequence> {
protected:
    ClosedPortSequences() : ClosedPortTest(GetParam().classic) {}
};

} // namespace

TEST_P(ClosedPortSequences, EndAtTheNextTickWithoutAWriteAndGiveTheButtonsBack)
{
    const Sequence& s = GetParam();
    QWidget* w = open_window(s.model, s.window, s.opener, s.dialog);
    ASSERT_NE(w, nullptr);
    if (s.inputs)
        s.inputs(w);
    advance(1500); // the windows' one-shot timers of the load are done
    auto* start = w->findChild<QPushButton*>(QLatin1String(s.start));
    ASSERT_NE(start, nullptr) << s.start;
    const QStringList before = buttons_shown(w);
    ASSERT_TRUE(timers_running(w).isEmpty()) << timers_running(w).join(u' ').toStdString();

    click(start);
    advance(s.runs_ms);
    ASSERT_EQ(line.writes().empty(), s.runs_ms == 0);
    ASSERT_FALSE(timers_running(w).isEmpty()) << "the sequence ended before the module went";
    line.clear_writes();
    hang_up();

    advance(s.tick_ms);
    EXPECT_TRUE(timers_running(w).isEmpty()) << timers_running(w).join(u' ').toStdString();
    EXPECT_EQ(buttons_shown(w), before);
    EXPECT_TRUE(line.writes().empty());

    // Long after the sequence would have ended: the port-error box alone.
    advance(120000);
    EXPECT_TRUE(line.writes().empty());
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.boxes()[0].title, port_error_title);
    EXPECT_TRUE(dialogs.modals_shown.empty());
    EXPECT_EQ(buttons_shown(w), before);
}

INSTANTIATE_TEST_SUITE_P(RunningSequences, ClosedPortSequences, ::testing::ValuesIn(sequences()), harness::row_name);

namespace {

// What a stop or leave control has done once clicked.
enum class After { window_gone, sequence_stopped, nothing };

struct Stop {
    std::string name;
    bool classic;
    Model model;
    const char* window;
    Opener opener;
    // A sequence running when the module goes (nullptr: none).
    const char* running;
    const char* control;
    After after;
    Inputs inputs = {};
    const char* dialog = nullptr;
};
void PrintTo(const Stop& s, std::ostream* os) { *os << s.name; }

std::vector<Stop> stops()
{
    const Inputs long_range = [](QWidget* w) { type(w, "Text12", QStringLiteral("30000")); };
    std::vector<Stop> rows = {
        // Pressed before the read's next tick has found the port closed.
        {"Tq31ePhoneTableReadStop",
         false,
         Model::tq31e,
         "Form17",
         {},
         "Command13",
         "Command13",
         After::sequence_stopped,
         long_range},
        {"Tq31eExit", false, Model::tq31e, "Form17", {}, nullptr, "Command10", After::window_gone},
        {"TerminalReset", false, Model::tq31e, "TQ31E", module_mode(0, 1), nullptr, "Command1(3)", After::nothing},
        {"TerminalExit", false, Model::tq31e, "TQ31E", module_mode(0, 1), nullptr, "Command1(4)", After::window_gone},
        {"Tq54Exit", false, Model::tq54, "Form12", receive_mode(13), nullptr, "Command7", After::window_gone},
        // The classic edition's exits end the program.
        {"Tq53SerialExit", false, Model::tq53, "Form2", serial_tab, nullptr, "Command2(2)", After::window_gone},
        {"Tq53NetworkExit", false, Model::tq53, "Form2", tq53_task(0), nullptr, "Command3(2)", After::window_gone},
    };
    for (bool classic : {false, true})
        rows.push_back({std::string(classic ? "Classic" : "") + "Tq53ContinuousSendStop",
                        classic,
                        Model::tq53,
                        "Form2",
                        serial_tab,
                        "Command1(0)",
                        "Command1(1)",
                        After::window_gone,
                        {},
                        "Form6"});
    return rows;
}

class ClosedPortStops : public ClosedPortTest, public ::testing::WithParamInterface<Stop> {
protected:
    ClosedPortStops() : ClosedPortTest(GetParam().classic) {}
};

} // namespace

TEST_P(ClosedPortStops, WorkWithoutABox)
{
    const Stop& s = GetParam();
    QWidget* w = open_window(s.model, s.window, s.opener, s.dialog);
    ASSERT_NE(w, nullptr);
    const QString name = w->objectName();
    if (s.inputs)
        s.inputs(w);
    advance(1500);
    const QStringList before = buttons_shown(w);
    if (s.running) {
        click(w->findChild<QPushButton*>(QLatin1String(s.running)));
        advance(300);
        ASSERT_FALSE(timers_running(w).isEmpty());
    }
    hang_up();
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    line.clear_writes();
    auto* control = w->findChild<QPushButton*>(QLatin1String(s.control));
    ASSERT_NE(control, nullptr) << s.control;
    ASSERT_TRUE(control->isEnabled());

    click(control);

    EXPECT_EQ(dialogs.boxes().size(), 1u) << "a box after the stop";
    switch (s.after) {
    case After::window_gone:
        EXPECT_EQ(form(name), nullptr);
        break;
    case After::sequence_stopped:
        EXPECT_TRUE(timers_running(w).isEmpty()) << timers_running(w).join(u' ').toStdString();
        EXPECT_EQ(buttons_shown(w), before);
        break;
    case After::nothing:
        EXPECT_NE(form(name), nullptr);
        EXPECT_EQ(buttons_shown(w), before);
        break;
    }
    advance(120000);
    EXPECT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_TRUE(dialogs.modals_shown.empty());
    EXPECT_TRUE(line.writes().empty());
}

INSTANTIATE_TEST_SUITE_P(StopAndLeave, ClosedPortStops, ::testing::ValuesIn(stops()), harness::row_name);
