#pragma once
// Names of the instances of a parametrised test: readable, and the same from
// one build to the next, so that a test can be found again by its name.
#include <gtest/gtest.h>
#include <string>

namespace harness {

// Names each instance after the `name` of its row in the table of cases.
inline constexpr auto row_name = [](const auto& info) { return std::string(info.param.name); };

} // namespace harness
