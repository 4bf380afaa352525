// Tab goes through the items of every control array as they stand on screen,
// in the main window, every registered window and the address calculator of
// both editions: a user who presses Tab on a button gets the one beside it,
// whatever the items' numbers.
#include "array_tab_order.h"
#include "every_window.h"
#include "classic/classic_fixture.h"
#include "harness/case_names.h"
#include "harness/program.h"
#include <vector>

namespace {

struct EditionRow {
    const char* name;
    harness::Edition (*edition)();
    // Arrays laid out apart from their numbers, which the check must see.
    std::vector<const char*> must_check;
};
void PrintTo(const EditionRow& r, std::ostream* os) { *os << r.name; }

} // namespace

class ControlArrayTabOrder : public harness::ProgramTest, public ::testing::WithParamInterface<EditionRow> {
protected:
    ControlArrayTabOrder() : harness::ProgramTest(GetParam().edition()) {}
};

TEST_P(ControlArrayTabOrder, TabGoesThroughEveryControlArrayAsItStandsOnScreen)
{
    start_to_welcome();
    QStringList checked;
    QStringList faults;
    auto check = [&](const QString& name, QWidget* w) {
        const accessibility::ArrayTabOrder found = accessibility::array_tab_order(w);
        for (const QString& array : found.arrays)
            checked << name + QLatin1Char('.') + array;
        for (const QString& fault : found.faults)
            faults << name + QStringLiteral(": ") + fault;
    };
    check(QStringLiteral("main"), main());
    accessibility::for_every_window([&](const QString& name, platform::Form* f) { check(name, f); });
    main()->calc_address->trigger();
    platform::Form* calculator = form(QStringLiteral("Form9"));
    ASSERT_NE(calculator, nullptr);
    check(QStringLiteral("Form9"), calculator);

    for (const char* must : GetParam().must_check)
        EXPECT_TRUE(checked.contains(QLatin1String(must)))
            << must << " not checked: " << checked.join(' ').toStdString();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    BothEditions, ControlArrayTabOrder,
    ::testing::Values(EditionRow{"Termbench",
                                 harness::termbench_edition,
                                 {"Form14.Command1", "Form8.Command1", "Form8.Text1", "Form16.Text1", "TQ31E.Text1",
                                  "Form2.Command3"}},
                      EditionRow{"Classic", classic_edition, {"Form8.Command1", "Form8.Text1", "Form2.Command3"}}),
    harness::row_name);
