// Tab walks every window as it reads, in the main window, every registered
// window and the address calculator of both editions: a column or frame at a
// time from the top, so that no Tab stop is reached after a control below it
// in its column, and each row from the left, so that none is reached before
// one to its left in its row (a box, then the button that sends it).
#include "edition_test.h"
#include "every_window.h"
#include "reading_tab_order.h"

using accessibility::EditionRow;

class ReadingTabOrder : public accessibility::EditionTest {};

namespace {

// The faults that find_faults finds in every window, each after its window's
// name.
QStringList faults_in_every_window(shell::MainWindow* main, QStringList (*find_faults)(QWidget*))
{
    QStringList faults;
    accessibility::for_main_and_every_window(main, [&](const QString& name, QWidget* w) {
        for (const QString& fault : find_faults(w))
            faults << name + QStringLiteral(": ") + fault;
    });
    return faults;
}

} // namespace

TEST_P(ReadingTabOrder, TabReachesNoStopAfterAControlBelowItInItsColumn)
{
    start_to_welcome();
    const QStringList faults = faults_in_every_window(main(), accessibility::column_tab_faults);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

TEST_P(ReadingTabOrder, TabReachesNoStopBeforeOneToItsLeftInItsRow)
{
    start_to_welcome();
    const QStringList faults = faults_in_every_window(main(), accessibility::row_tab_faults);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(BothEditions, ReadingTabOrder,
                         ::testing::Values(EditionRow{"Termbench", harness::termbench_edition, {}},
                                           EditionRow{"Classic", classic_edition, {}}),
                         harness::row_name);
