#pragma once
// The items picked in a settings window's work-mode lists (by object name) that
// make its controls usable: the address-rule boxes and spins of the TQ52's and
// the TQ52E's settings windows, and the passive-mode address.
#include <utility>
#include <vector>

namespace harness {

using Picks = std::vector<std::pair<const char*, const char*>>;

inline const Picks tq52_address_rules = {
    {"Combo1", "主动方式"}, {"Combo2", "透明传输"}, {"Combo3", "方式2"}, {"Combo4", "16进制ASCII"}};
inline const Picks tq52e_address_rules = {
    {"Combo1", "主动方式"}, {"Combo2", "透明传输"}, {"Combo3", "方式2"}, {"Combo4", "ASCII"}};
inline const Picks passive = {{"Combo1", "被动方式"}};

} // namespace harness
