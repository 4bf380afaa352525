#pragma once
// A message box's answer in failure messages and test names by its button
// ("Ok", "Cancel", "Yes", "No"), not as the bytes that hold it.
// tests/CMakeLists.txt gives this header to every test file that links the
// harness.
#include "platform/dialogs.h"
#include <ostream>

namespace platform {

inline void PrintTo(Answer a, std::ostream* os)
{
    switch (a) {
    case Answer::Ok:
        *os << "Ok";
        return;
    case Answer::Cancel:
        *os << "Cancel";
        return;
    case Answer::Yes:
        *os << "Yes";
        return;
    case Answer::No:
        *os << "No";
        return;
    }
}

} // namespace platform
