// The cells a spray or glitter collider uses up on a case. A touched cell is switched off
// through its box collider (or, without one, the collider that was touched), so it is never
// counted twice; used cells and the spots laid for them carry "White" in their names.
#pragma once

#include <string>

namespace cs {

class Collider;

inline constexpr const char* kUsedCellMark = "White";

inline bool NamedUsed(const std::string& name) {
    return name.find(kUsedCellMark) != std::string::npos;
}

void SwitchOffCell(Collider& touched);

}  // namespace cs
