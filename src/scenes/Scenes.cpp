#include "scenes/Scenes.h"

namespace cs {

namespace {
// Until the splash screen is drawn, the first scene is an empty stage named like it.
void BuildStartingSplash(Engine& e) { e.CreateObject("StartingSplash"); }
}  // namespace

void RegisterAllScenes(Engine& engine) {
    engine.Scenes().Register(kStartScene, BuildStartingSplash);
}

}  // namespace cs
