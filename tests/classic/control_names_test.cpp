// Every control of every window of the classic edition has a name that
// assistive tools read.
#include "accessibility/every_window.h"
#include "classic_fixture.h"

TEST_F(ClassicTest, EveryControlOfEveryWindowHasAName)
{
    start_to_welcome();
    accessibility::expect_every_control_named(main());
}
