// Tab goes through the items of every control array as they stand on screen,
// in the main window, every registered window and the address calculator of
// both editions: a user who presses Tab on a button gets the one beside it,
// whatever the items' numbers.
#include "array_tab_order.h"
#include "edition_test.h"
#include "every_window.h"

using accessibility::EditionRow;

class ControlArrayTabOrder : public accessibility::EditionTest {};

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
    accessibility::for_main_and_every_window(main(), check);

    expect_checked(checked);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    BothEditions, ControlArrayTabOrder,
    ::testing::Values(
        EditionRow{"Termbench",
                   harness::termbench_edition,
                   {"Form14.Command1", "Form8.Command1", "Form8.Text1", "Form16.Text1", "TQ31E.Text1", "Form2.Command3",
                    "Form9.Command1"}},
        EditionRow{"Classic", classic_edition, {"Form8.Command1", "Form8.Text1", "Form2.Command3", "Form9.Command1"}}),
    harness::row_name);
