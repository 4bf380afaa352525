// Every spin of every window of both editions as the user moves it: a click
// on its upper or its lower arrow, and the Up or the Down key once Tab has
// brought the focus to it. The box beside it shows the number it reaches.
#include "scroll_bar_parts.h"
#include "classic/classic_fixture.h"
#include "harness/case_names.h"
#include "harness/mode_picks.h"
#include "harness/program.h"
#include "shell/shared.h"
#include "shell/windows.h"
#include "widgets/spin.h"
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using harness::passive;
using harness::Picks;
using harness::tq52_address_rules;
using harness::tq52e_address_rules;

struct SpinRow {
    const char* name;
    bool classic;
    const char* window;
    const char* spin;
    // The box that shows the spin's number.
    const char* box;
    // The items picked in the window's lists (by object name) before the
    // spin can be used.
    Picks picks;
    int from;
    // What the box shows after a move up and after a move down from `from`.
    const char* above;
    const char* below;
};
void PrintTo(const SpinRow& r, std::ostream* os) { *os << r.name; }

// The child windows at the height and width (twips) their openers give.
const std::map<std::string, std::pair<int, int>> child_sizes = {
    {"Form1", {8280, 11820}}, {"Form15", {8130, 11355}}, {"Form17", {9000, 11745}}};

class WindowSpins : public harness::ProgramTest, public ::testing::WithParamInterface<SpinRow> {
protected:
    WindowSpins() : harness::ProgramTest(GetParam().classic ? classic_edition() : harness::termbench_edition()) {}

    // Opens the window as its opener does: the settings windows for the other
    // parameters, the calculator from the 工具 menu.
    platform::Form* open(const QString& name)
    {
        if (name == QLatin1String("Form9")) {
            main()->calc_address->trigger();
            return form(name);
        }
        shell::shared.want_other_params = true;
        shell::shared.want_address_setup = false;
        const auto [height, width] = child_sizes.at(name.toStdString());
        return shell::show_child(name, 0, 0, height, width);
    }

    // Tab from the control before the spin in the focus chain, the first
    // one the user can reach, as the user comes to it.
    static void tab_to(QWidget* spin)
    {
        QWidget* before = spin->previousInFocusChain();
        while (before != spin && !(before->isEnabled() && before->isVisible() && before->focusPolicy() & Qt::TabFocus))
            before = before->previousInFocusChain();
        ASSERT_NE(before, spin) << "nothing before the spin takes the focus";
        before->setFocus(Qt::TabFocusReason);
        QTest::keyClick(before, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), spin) << "Tab from " << before->objectName().toStdString();
    }
};

} // namespace

TEST_P(WindowSpins, UpRaisesAndDownLowersTheNumberInItsBox)
{
    const SpinRow& r = GetParam();
    start_to_welcome();
    platform::Form* window = open(QString::fromUtf8(r.window));
    ASSERT_NE(window, nullptr);
    for (const auto& [list, item] : r.picks) {
        auto* combo = window->findChild<QComboBox*>(QString::fromUtf8(list));
        ASSERT_NE(combo, nullptr) << list;
        pick(combo, QString::fromUtf8(item));
    }
    auto* spin = window->findChild<widgets::Spin*>(QString::fromUtf8(r.spin));
    ASSERT_NE(spin, nullptr);
    auto* box = window->findChild<QLineEdit*>(QString::fromUtf8(r.box));
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(spin->isEnabled() && spin->isVisible());
    EXPECT_FALSE(spin->accessibleName().isEmpty());
    QApplication::setActiveWindow(spin->window());

    struct Move {
        const char* how;
        bool up;
        std::function<void()> make;
    };
    const Move moves[] = {
        {"upper arrow", true, [&] { spins::click_part(spin, QStyle::SC_ScrollBarSubLine); }},
        {"lower arrow", false, [&] { spins::click_part(spin, QStyle::SC_ScrollBarAddLine); }},
        {"Up key", true,
         [&] {
             tab_to(spin);
             QTest::keyClick(spin, Qt::Key_Up);
         }},
        {"Down key", false,
         [&] {
             tab_to(spin);
             QTest::keyClick(spin, Qt::Key_Down);
         }},
    };
    for (const Move& m : moves) {
        spin->setNumber(r.from);
        m.make();
        EXPECT_EQ(box->text().toStdString(), std::string(m.up ? r.above : r.below)) << m.how;
    }
    EXPECT_TRUE(dialogs.boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(
    EverySpin, WindowSpins,
    ::testing::Values(
        SpinRow{"Form1_VScroll3", false, "Form1", "VScroll3", "Text5", tq52_address_rules, 5, "6", "4"},
        SpinRow{"Form1_VScroll4", false, "Form1", "VScroll4", "Text6", tq52_address_rules, 2, "3", "1"},
        SpinRow{"Form1_VScroll5", false, "Form1", "VScroll5", "Text7", tq52_address_rules, 5, "6", "4"},
        SpinRow{"Form1_VScroll8", false, "Form1", "VScroll8", "Text9", passive, 10, "B", "9"},
        SpinRow{"Form9_VScroll3", false, "Form9", "VScroll3", "Text1(2)", {}, 5, "6", "4"},
        SpinRow{"Form9_VScroll4", false, "Form9", "VScroll4", "Text1(3)", {}, 2, "ASCII", "BCD码"},
        SpinRow{"Form15_VScroll3", false, "Form15", "VScroll3", "Text5", tq52e_address_rules, 5, "6", "4"},
        SpinRow{"Form15_VScroll4", false, "Form15", "VScroll4", "Text6", tq52e_address_rules, 2, "3", "1"},
        SpinRow{"Form15_VScroll5", false, "Form15", "VScroll5", "Text7", tq52e_address_rules, 5, "6", "4"},
        SpinRow{"Form15_VScroll8", false, "Form15", "VScroll8", "Text9", passive, 10, "11", "9"},
        SpinRow{"Form17_VS1", false, "Form17", "VS1", "Text5", {}, 5, "6", "4"},
        SpinRow{"Form17_VS2", false, "Form17", "VS2", "Text6", {}, 5, "6", "4"},
        SpinRow{"Form17_VS3", false, "Form17", "VS3", "Text7", {}, 5, "6", "4"},
        SpinRow{"classic_Form1_VScroll3", true, "Form1", "VScroll3", "Text5", tq52_address_rules, 5, "6", "4"},
        SpinRow{"classic_Form1_VScroll4", true, "Form1", "VScroll4", "Text6", tq52_address_rules, 2, "3", "1"},
        SpinRow{"classic_Form1_VScroll5", true, "Form1", "VScroll5", "Text7", tq52_address_rules, 5, "6", "4"},
        SpinRow{"classic_Form1_VScroll8", true, "Form1", "VScroll8", "Text9", passive, 10, "B", "9"},
        SpinRow{"classic_Form9_VScroll3", true, "Form9", "VScroll3", "Text1(2)", {}, 5, "6", "4"},
        SpinRow{"classic_Form9_VScroll4", true, "Form9", "VScroll4", "Text1(3)", {}, 2, "ASCII", "BCD码"}),
    harness::row_name);
