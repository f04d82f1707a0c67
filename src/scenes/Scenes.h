// The scenes built so far, registered by name with the engine's scene manager: the front
// door ("StartingSplash", "Splash", "Loading", "Home", "ModeSelection", "LevelSelection"),
// "Demo", "LevelScene", "LevelCut" and "Shop".
#pragma once

#include "platform/core/Engine.h"

namespace cs {

// The scene the game opens with.
inline constexpr const char* kStartScene = "StartingSplash";

void RegisterAllScenes(Engine& engine);

// The objects that live for the whole run (GameManager, SoundManager, the advert facade,
// the analytics wrapper), made before the first scene so that any scene can be opened.
void CreatePersistentObjects(Engine& engine);

}  // namespace cs
