#pragma once
// A broken invariant stops the fuzz target's process as a finding.
#include <cstdio>
#include <cstdlib>

namespace program_fuzz {

inline void require(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

} // namespace program_fuzz
