// Opens a free style scene as the choice screen leaves it: the case and the mode stored, the
// scenes it can leave for registered empty, and two frames run so that it has started.
#pragma once

#include <string>

#include "platform/core/Engine.h"
#include "testworld/TestWorld.h"

namespace cs {

inline void OpenFreeStyleScene(TestWorld& world, void (*registerScene)(Engine&),
                               const std::string& scene, int caseNumber, int mode) {
    world.store().SetInt("CaseNumber", caseNumber);
    world.store().SetInt("ModeNumber", mode);
    world.RegisterEmptyScenes({"Loading", "Shop", "FreeStyleSelection"});
    registerScene(world.engine());
    world.engine().Scenes().Load(scene);
    world.Frames(2);
}

}  // namespace cs
