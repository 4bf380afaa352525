// Each way the value boxes are tried with changes an ordinary box the user
// types into, one-line and multi-line alike; a way that changes nothing there
// would pass on any box and prove nothing about the value boxes.
#include "harness/case_names.h"
#include "harness/entry_ways.h"
#include "harness/virtual_clock.h"
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace {

struct EditableRow {
    const char* name;
    std::function<QWidget*(QWidget* window)> make;
    std::function<void(QWidget* box, const QString& text)> set;
};
void PrintTo(const EditableRow& r, std::ostream* os) { *os << r.name; }

class EntryWays : public ::testing::TestWithParam<EditableRow> {};

} // namespace

TEST_P(EntryWays, EachChangesAnEditableBox)
{
    const EditableRow& r = GetParam();
    auto window = std::make_unique<QWidget>();
    QWidget* box = r.make(window.get());
    box->setGeometry(0, 0, 200, 80);
    window->resize(220, 100);
    window->show();
    window->activateWindow();
    harness::settle();
    const QString shown = QStringLiteral("15");
    QStringList unchanged;
    for (const harness::EntryWay& way : harness::entry_ways()) {
        r.set(box, shown);
        way.enter(box, QStringLiteral("300"));
        if (harness::box_text(box) == shown)
            unchanged << QLatin1String(way.name);
    }
    EXPECT_TRUE(unchanged.isEmpty()) << "unchanged by " << unchanged.join(QStringLiteral(", ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, EntryWays,
    ::testing::Values(
        EditableRow{"one_line", [](QWidget* window) -> QWidget* { return new QLineEdit(window); },
                    [](QWidget* box, const QString& text) { static_cast<QLineEdit*>(box)->setText(text); }},
        EditableRow{"multi_line", [](QWidget* window) -> QWidget* { return new QPlainTextEdit(window); },
                    [](QWidget* box, const QString& text) { static_cast<QPlainTextEdit*>(box)->setPlainText(text); }}),
    harness::row_name);
