// The engine's random numbers: one seeded generator per run, so scripted runs repeat.
#pragma once

#include <cstdint>

namespace cs {

class Random {
public:
    static void Seed(uint64_t seed);
    // Uniform real in [lo, hi], both bounds included.
    static float Range(float lo, float hi);
    // Uniform integer in [lo, hi): the upper bound is excluded (lo when hi <= lo).
    static int Range(int lo, int hi);
    static float Value();  // [0, 1]
};

}  // namespace cs
