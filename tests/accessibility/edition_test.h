#pragma once
// A test that goes through the windows of each edition in turn: a row names
// the edition and what the check must have seen in it, so that a check that
// passes by what it should look at fails.
#include "classic/classic_fixture.h"
#include "harness/case_names.h"
#include "harness/program.h"
#include <QStringList>
#include <ostream>
#include <vector>

namespace accessibility {

struct EditionRow {
    const char* name;
    harness::Edition (*edition)();
    // What the check must see, as "Form8.Command1" or "Form17.Grid".
    std::vector<const char*> must_check;
};
inline void PrintTo(const EditionRow& r, std::ostream* os) { *os << r.name; }

class EditionTest : public harness::ProgramTest, public ::testing::WithParamInterface<EditionRow> {
protected:
    EditionTest() : harness::ProgramTest(GetParam().edition()) {}

    // Fails for each of the row's must_check that checked lacks.
    static void expect_checked(const QStringList& checked)
    {
        for (const char* must : GetParam().must_check)
            EXPECT_TRUE(checked.contains(QLatin1String(must)))
                << must << " not checked: " << checked.join(' ').toStdString();
    }
};

} // namespace accessibility
