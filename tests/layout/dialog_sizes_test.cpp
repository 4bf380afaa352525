// The TQ52 and TQ53 work-mode dialogs of both editions at their drawn sizes:
// fixed dialogs in the main program, sizable windows that open at that size
// in the classic edition.
#include "classic/classic_fixture.h"
#include "harness/case_names.h"
#include "harness/program.h"
#include "shell/windows.h"

namespace {

struct DialogSize {
    const char* name;
    harness::Edition (*edition)();
    const char* dialog;
    int width_twips;
    int height_twips;
    bool fixed;
};
void PrintTo(const DialogSize& c, std::ostream* os) { *os << c.name; }

const DialogSize dialog_sizes[] = {
    {"MainTq52", harness::termbench_edition, "Form5", 3075, 3240, true},
    {"MainTq53", harness::termbench_edition, "Form4", 3120, 3645, true},
    {"ClassicTq52", classic_edition, "Form5", 3075, 3240, false},
    {"ClassicTq53", classic_edition, "Form4", 3990, 3645, false},
};

} // namespace

class WorkModeDialogSize : public harness::ProgramTest, public ::testing::WithParamInterface<DialogSize> {
protected:
    WorkModeDialogSize() : harness::ProgramTest(GetParam().edition()) {}
};

TEST_P(WorkModeDialogSize, OpensAtItsDrawnSize)
{
    const DialogSize& c = GetParam();
    start_to_welcome();
    platform::Form* d = shell::load_window(QString::fromLatin1(c.dialog));
    ASSERT_NE(d, nullptr);
    d->show();
    // 15 twips to the pixel, at the program's fixed scale.
    const QSize drawn(c.width_twips / 15, c.height_twips / 15);
    EXPECT_EQ(d->width(), drawn.width());
    EXPECT_EQ(d->height(), drawn.height());
    if (c.fixed) {
        EXPECT_EQ(d->minimumSize(), drawn) << "a fixed dialog";
        EXPECT_EQ(d->maximumSize(), drawn) << "a fixed dialog";
    } else {
        EXPECT_NE(d->minimumSize(), d->maximumSize());
    }
    d->unload();
}

INSTANTIATE_TEST_SUITE_P(BothEditions, WorkModeDialogSize, ::testing::ValuesIn(dialog_sizes), harness::row_name);
