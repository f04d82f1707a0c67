// The level numbers every screen agrees on: levels run from 1 to 23, and the store key
// "Level" + n says level n is unlocked (the level lists, the cut scene, the level and the
// reward panel all read or write it).
#pragma once

#include <string>

namespace cs {

inline constexpr int kFirstLevel = 1;
inline constexpr int kLastLevel = 23;

inline std::string LevelKey(int level) {
    return "Level" + std::to_string(level);
}

}  // namespace cs
