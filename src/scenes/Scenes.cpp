#include "scenes/Scenes.h"

#include "scenes/DemoScene.h"
#include "scenes/LevelSceneBuilder.h"
#include "scenes/PersistentSingletons.h"
#include "scenes/cut/LevelCut.h"

namespace cs {

namespace {
// Until the splash screen is drawn, the first scene is an empty stage named like it.
void BuildStartingSplash(Engine& engine) {
    engine.CreateObject("StartingSplash");
}
}  // namespace

void RegisterAllScenes(Engine& engine) {
    engine.Scenes().Register(kStartScene, BuildStartingSplash);
    RegisterDemoScene(engine);
    RegisterLevelScene(engine);
    RegisterLevelCutScene(engine);
}

void CreatePersistentObjects(Engine& engine) {
    EnsurePersistentSingletons(engine);
}

}  // namespace cs
