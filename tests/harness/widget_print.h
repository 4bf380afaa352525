#pragma once
// Controls in failure messages by name, not by address: a pointer to any
// widget prints as its window and object name ("Form16.Text1(2)"), a
// workspace frame as the frame of its window. tests/CMakeLists.txt gives this
// header to every test file that links the harness.
#include <ostream>
#include <string>
#include <type_traits>

class QWidget;

namespace harness {

std::string widget_text(const QWidget* w);

} // namespace harness

// Only for a complete type, so that a pointer to a class only declared still
// prints as gtest prints it.
template <class W>
requires requires { sizeof(W); } && std::is_base_of_v<QWidget, W>
void PrintTo(W* w, std::ostream* os) { *os << harness::widget_text(w); }
