// The highlight the level lists share (the level list and the shop's cover catalogue): walk the
// buttons from the first one while the key named after each button's object is not 0, and bob
// the last one of that unbroken run up and down for ever.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Handle.h"

namespace cs {

class Behaviour;
class SceneObject;

namespace level_bob {

inline constexpr float kHeight = 12;      // canvas units above and below where it stands
inline constexpr float kHalfTime = 0.5f;  // seconds each way

// The last button of the unlocked run from the first entry, or null when the first one is
// locked. A button that is gone ends the walk and is logged, naming `owner`.
SceneObject* LastOfUnlockedRun(const std::vector<Handle<SceneObject>>& buttons,
                               const std::string& owner);

// Bobs `button` for ever: up by kHeight, then down by kHeight, each from where it is when that
// half starts. The tweens are linked to `owner` and stop with it or with the button.
void BobForever(Behaviour& owner, const Handle<SceneObject>& button);

}  // namespace level_bob
}  // namespace cs
