// What the checks of Tab's reading order count as one row, on small windows
// made for the purpose: a box and the button beside it are one row, so Tab
// must reach the box first; a receive area as tall as the window shares no
// row with the source area beside its top, nor with the buttons beside its
// foot, so the window may walk it a column at a time; frames side by side
// stand as their frames do.
#include "harness/case_names.h"
#include "reading_tab_order.h"
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

enum class Kind { frame, box, area, button };

struct Made {
    Kind kind;
    const char* name;
    // The frame that holds it, or nullptr for the window.
    const char* frame;
    QRect at;
};

struct RowCase {
    const char* name;
    // The controls in the order the window makes them, which is Tab's.
    std::vector<Made> made;
    std::vector<const char*> row_faults;
};
void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }

std::unique_ptr<QWidget> make_window(const std::vector<Made>& made)
{
    auto window = std::make_unique<QWidget>();
    window->resize(800, 600);
    for (const Made& m : made) {
        QWidget* parent = m.frame ? window->findChild<QWidget*>(QLatin1String(m.frame)) : window.get();
        QWidget* w = nullptr;
        switch (m.kind) {
        case Kind::frame:
            w = new QGroupBox(parent);
            break;
        case Kind::box:
            w = new QLineEdit(parent);
            break;
        case Kind::area:
            w = new QPlainTextEdit(parent);
            break;
        case Kind::button:
            w = new QPushButton(parent);
            break;
        }
        w->setObjectName(QLatin1String(m.name));
        w->setGeometry(m.at);
    }
    return window;
}

const RowCase row_cases[] = {
    {"BoxBeforeItsButton",
     {{Kind::box, "Text1", nullptr, {10, 10, 100, 20}}, {Kind::button, "Command1", nullptr, {120, 8, 60, 24}}},
     {}},
    {"ButtonBeforeTheBoxToItsLeft",
     {{Kind::button, "Command1", nullptr, {120, 8, 60, 24}}, {Kind::box, "Text1", nullptr, {10, 10, 100, 20}}},
     {"Text1 stands left of Command1 in its row, but Tab reaches it later"}},
    // A button a little lower still stands beside the box; one wholly lower
    // stands in a row of its own.
    {"ButtonLowerBesideTheBox",
     {{Kind::button, "Command1", nullptr, {120, 16, 60, 24}}, {Kind::box, "Text1", nullptr, {10, 10, 100, 20}}},
     {"Text1 stands left of Command1 in its row, but Tab reaches it later"}},
    {"ButtonInTheNextRow",
     {{Kind::button, "Command1", nullptr, {120, 40, 60, 24}}, {Kind::box, "Text1", nullptr, {10, 10, 100, 20}}},
     {}},
    // The receive area, the source area beside its top, the rest of the left
    // column, then the right one.
    {"TallAreaWalkedAsAColumn",
     {{Kind::area, "Text1(2)", nullptr, {10, 10, 300, 400}},
      {Kind::area, "Text1(0)", nullptr, {320, 10, 300, 120}},
      {Kind::box, "Text1(4)", nullptr, {10, 420, 300, 20}},
      {Kind::button, "Command1(0)", nullptr, {320, 418, 80, 24}}},
     {}},
    {"RightColumnBeforeTheBoxBesideIt",
     {{Kind::area, "Text1(2)", nullptr, {10, 10, 300, 400}},
      {Kind::area, "Text1(0)", nullptr, {320, 10, 300, 120}},
      {Kind::button, "Command1(0)", nullptr, {320, 418, 80, 24}},
      {Kind::box, "Text1(4)", nullptr, {10, 420, 300, 20}}},
     {"Text1(4) stands left of Command1(0) in its row, but Tab reaches it later"}},
    // The boxes of the left column, the tall list to their right, then the
    // buttons at the left column's foot: beside the list's lower part, but
    // not in a row with it.
    {"TallListBeforeTheButtonsAtItsFoot",
     {{Kind::box, "Text1", nullptr, {10, 10, 100, 20}},
      {Kind::area, "Text2", nullptr, {120, 10, 200, 300}},
      {Kind::button, "Command1", nullptr, {10, 270, 100, 30}}},
     {}},
    // Tab goes through one frame before the next: a frame's button before
    // the box of the frame to its right, which the frames' names say.
    {"FramesSideBySide",
     {{Kind::frame, "Frame1", nullptr, {10, 10, 200, 100}},
      {Kind::frame, "Frame2", nullptr, {220, 10, 200, 100}},
      {Kind::box, "Text2", "Frame2", {10, 20, 100, 20}},
      {Kind::box, "Text1", "Frame1", {10, 20, 100, 20}},
      {Kind::button, "Command1", "Frame1", {120, 18, 60, 24}}},
     {"Frame1 stands left of Frame2 in its row, but Tab reaches it later"}},
};

} // namespace

class ReadingTabOrderRows : public ::testing::TestWithParam<RowCase> {};

TEST_P(ReadingTabOrderRows, FindsEachStopReachedBeforeOneToItsLeftInItsRow)
{
    const RowCase& c = GetParam();
    const std::unique_ptr<QWidget> window = make_window(c.made);
    QStringList expected;
    for (const char* fault : c.row_faults)
        expected << QLatin1String(fault);
    EXPECT_EQ(accessibility::row_tab_faults(window.get()), expected);
    EXPECT_EQ(accessibility::column_tab_faults(window.get()), QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Windows, ReadingTabOrderRows, ::testing::ValuesIn(row_cases), harness::row_name);
