// The boxes that only show a value (a spin's number, a value the module
// reported, the calculator's list) take nothing from the user, in either
// edition: no typed key, paste, cut, delete, context-menu entry, drop, undo or
// input method changes what their spin or their window set, and they tell an
// input method that they take nothing.
#include "accessibility/every_window.h"
#include "classic/classic_fixture.h"
#include "harness/case_names.h"
#include "harness/mode_picks.h"
#include "harness/entry_ways.h"
#include "harness/program.h"
#include "widgets/spin.h"
#include <QPlainTextEdit>

namespace {

using harness::passive;
using harness::Picks;
using harness::tq52_address_rules;
using harness::tq52e_address_rules;

struct BoxRow {
    const char* name;
    bool classic;
    const char* window;
    const char* box;
    // The items picked in the window's lists (by object name) that make the
    // box usable.
    Picks picks;
    // The spin that sets the box, moved to `number`; without one the window
    // writes `number` into it, as it writes what the module reports.
    const char* spin;
    int number;
};
void PrintTo(const BoxRow& r, std::ostream* os) { *os << r.name; }

class ValueBoxes : public harness::ProgramTest, public ::testing::WithParamInterface<BoxRow> {
protected:
    ValueBoxes() : harness::ProgramTest(GetParam().classic ? classic_edition() : harness::termbench_edition()) {}

    // Sets the box as its spin or its window does, then tries every way in;
    // each way that changed the box is a fault.
    void check(platform::Form* window)
    {
        const BoxRow& r = GetParam();
        for (const auto& [list, item] : r.picks) {
            auto* combo = window->findChild<QComboBox*>(QString::fromUtf8(list));
            ASSERT_NE(combo, nullptr) << list;
            pick(combo, QString::fromUtf8(item));
        }
        auto* box = window->findChild<QWidget*>(QString::fromUtf8(r.box));
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(box->isEnabled() && box->isVisible());
        auto* spin = r.spin ? window->findChild<widgets::Spin*>(QString::fromUtf8(r.spin)) : nullptr;
        ASSERT_EQ(spin == nullptr, r.spin == nullptr);
        auto set = [&] {
            if (spin) {
                spin->setNumber(r.number - 1);
                spin->setNumber(r.number);
            } else if (auto* area = qobject_cast<QPlainTextEdit*>(box)) {
                area->setPlainText(QString::number(r.number));
            } else {
                static_cast<QLineEdit*>(box)->setText(QString::number(r.number));
            }
        };
        set();
        const QString shown = harness::box_text(box);
        ASSERT_FALSE(shown.isEmpty());
        // An input method asks the box before it composes in it; the box
        // says no.
        EXPECT_FALSE(box->inputMethodQuery(Qt::ImEnabled).toBool());
        QStringList faults;
        for (const harness::EntryWay& way : harness::entry_ways()) {
            way.enter(box, QStringLiteral("300"));
            if (harness::box_text(box) != shown)
                faults << QStringLiteral("%1: \"%2\"").arg(QLatin1String(way.name), harness::box_text(box));
            set();
        }
        EXPECT_TRUE(faults.isEmpty()) << "shows " << shown.toStdString() << ", then\n"
                                      << faults.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(dialogs.boxes().empty());
    }
};

} // namespace

TEST_P(ValueBoxes, TakeNothingFromTheUser)
{
    const BoxRow& r = GetParam();
    start_to_welcome();
    const QString window = QString::fromUtf8(r.window);
    if (window == QLatin1String("Form9")) {
        main()->calc_address->trigger();
        platform::Form* calculator = form(window);
        ASSERT_NE(calculator, nullptr);
        check(calculator);
        return;
    }
    // The power-saving modules' communication windows show their sender boxes
    // in active format transmission.
    accessibility::for_each_window(
        {window}, [this](const QString&, platform::Form* f) { check(f); },
        [] {
            shell::shared.module_work_mode[0] = 1;
            shell::shared.module_transmission[0] = 1;
        });
}

INSTANTIATE_TEST_SUITE_P(
    EveryBox, ValueBoxes,
    ::testing::Values(BoxRow{"Form1_Text5", false, "Form1", "Text5", tq52_address_rules, "VScroll3", 7},
                      BoxRow{"Form1_Text6", false, "Form1", "Text6", tq52_address_rules, "VScroll4", 3},
                      BoxRow{"Form1_Text7", false, "Form1", "Text7", tq52_address_rules, "VScroll5", 9},
                      BoxRow{"Form1_Text9", false, "Form1", "Text9", passive, "VScroll8", 10},
                      BoxRow{"Form8_sender", false, "Form8", "Text1(4)", {}, nullptr, 1234},
                      BoxRow{"Form9_encoding", false, "Form9", "Text1(3)", {}, "VScroll4", 2},
                      BoxRow{"Form9_group_size", false, "Form9", "Text1(2)", {}, "VScroll3", 3},
                      BoxRow{"Form9_list", false, "Form9", "Text2", {}, nullptr, 15},
                      BoxRow{"Form12_domain", false, "Form12", "Text5", {}, nullptr, 2020},
                      BoxRow{"Form15_Text5", false, "Form15", "Text5", tq52e_address_rules, "VScroll3", 7},
                      BoxRow{"Form15_Text6", false, "Form15", "Text6", tq52e_address_rules, "VScroll4", 3},
                      BoxRow{"Form15_Text7", false, "Form15", "Text7", tq52e_address_rules, "VScroll5", 9},
                      BoxRow{"Form15_Text9", false, "Form15", "Text9", passive, "VScroll8", 10},
                      BoxRow{"Form16_sender", false, "Form16", "Text1(4)", {}, nullptr, 1234},
                      BoxRow{"Form17_Text5", false, "Form17", "Text5", {}, "VS1", 7},
                      BoxRow{"Form17_Text6", false, "Form17", "Text6", {}, "VS2", 3},
                      BoxRow{"Form17_Text7", false, "Form17", "Text7", {}, "VS3", 9},
                      BoxRow{"TQ31E_sender", false, "TQ31E", "Text1(3)", {}, nullptr, 13800},
                      BoxRow{"classic_Form1_Text5", true, "Form1", "Text5", tq52_address_rules, "VScroll3", 7},
                      BoxRow{"classic_Form1_Text6", true, "Form1", "Text6", tq52_address_rules, "VScroll4", 3},
                      BoxRow{"classic_Form1_Text7", true, "Form1", "Text7", tq52_address_rules, "VScroll5", 9},
                      BoxRow{"classic_Form1_Text9", true, "Form1", "Text9", passive, "VScroll8", 10},
                      BoxRow{"classic_Form8_sender", true, "Form8", "Text1(4)", {}, nullptr, 1234},
                      BoxRow{"classic_Form9_encoding", true, "Form9", "Text1(3)", {}, "VScroll4", 2},
                      BoxRow{"classic_Form9_group_size", true, "Form9", "Text1(2)", {}, "VScroll3", 3},
                      BoxRow{"classic_Form9_list", true, "Form9", "Text2", {}, nullptr, 15}),
    harness::row_name);
