// Tab walks every window a column or frame at a time from the top, in the
// main window, every registered window and the address calculator of both
// editions: no Tab stop is reached after a control below it in its column.
#include "column_tab_order.h"
#include "edition_test.h"
#include "every_window.h"

using accessibility::EditionRow;

class ColumnTabOrder : public accessibility::EditionTest {};

TEST_P(ColumnTabOrder, TabReachesNoStopAfterAControlBelowItInItsColumn)
{
    start_to_welcome();
    QStringList faults;
    accessibility::for_main_and_every_window(main(), [&](const QString& name, QWidget* w) {
        for (const QString& fault : accessibility::column_tab_faults(w))
            faults << name + QStringLiteral(": ") + fault;
    });
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(BothEditions, ColumnTabOrder,
                         ::testing::Values(EditionRow{"Termbench", harness::termbench_edition, {}},
                                           EditionRow{"Classic", classic_edition, {}}),
                         harness::row_name);
