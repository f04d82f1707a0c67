// Random numbers for looks only (blink timing, animation speeds). They come from a generator of
// their own, seeded from the run's seed, so that placing an effect in a scene never shifts the
// draws the game plays with and a scripted run still repeats exactly.
#pragma once

namespace cs {

class EffectRandom {
public:
    // Uniform real in [lo, hi], both bounds included.
    static float Range(float lo, float hi);
};

}  // namespace cs
