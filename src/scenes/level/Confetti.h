// The shower of confetti over a finished case: two bursts, pink and blue, that fly up and
// fall for a couple of seconds. The level and both free style scenes end with it.
#pragma once

namespace cs {

class ParticleSystem;
class SceneObject;

inline constexpr int kConfettiOrder = 40;  // sorting order of the confetti

// Adds the shower's particle system to `confetti`; it plays when the object is shown.
ParticleSystem& AddConfettiShower(SceneObject& confetti);

}  // namespace cs
