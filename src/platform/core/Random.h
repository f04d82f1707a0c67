// The engine's random numbers: one seeded generator per run, so scripted runs repeat. The boot
// step seeds it with the --seed given, or else with a fresh seed (FreshSeed), so that two
// devices never draw the same; the scenario report names the seed so any run can be replayed.
#pragma once

#include <cstdint>

namespace cs {

class Random {
public:
    static void Seed(uint64_t seed);
    // The seed last given to Seed (12345 before any).
    static uint64_t CurrentSeed();
    // A seed nobody chose: the system's entropy source mixed with the clock and a counter, so
    // that even two calls in one instant differ.
    static uint64_t FreshSeed();
    // Uniform real in [lo, hi], both bounds included.
    static float Range(float lo, float hi);
    // Uniform integer in [lo, hi): the upper bound is excluded (lo when hi <= lo).
    static int Range(int lo, int hi);
    static float Value();  // [0, 1]
};

}  // namespace cs
