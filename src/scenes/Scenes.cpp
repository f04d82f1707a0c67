/*
 * Gathers the boot calls in one place: one function hands every scene group's registration the
 * engine, the other makes the objects that outlive scene loads.
 */
#include "scenes/Scenes.h"

#include "scenes/DemoScene.h"
#include "scenes/LevelSceneBuilder.h"
#include "scenes/PersistentSingletons.h"
#include "scenes/cut/LevelCut.h"
#include "scenes/freestyle/FreeStyleScene.h"
#include "scenes/freestyle/SelectionScene.h"
#include "scenes/menus/MenuScenes.h"
#include "scenes/patcut/PatCutScene.h"
#include "scenes/shop/ShopScene.h"

namespace cs {

void RegisterAllScenes(Engine& engine) {
    RegisterMenuScenes(engine);
    RegisterDemoScene(engine);
    RegisterLevelScene(engine);
    RegisterLevelCutScene(engine);
    RegisterFreeStyleScene(engine);
    RegisterFreeStyleSelection(engine);
    RegisterShopScene(engine);
    RegisterPatCutScene(engine);
}

// Can be repeated, as BuildLevelScene does with the same call: a singleton whose instance exists
// is skipped, while the daily reward's payer is set anew each time.
void CreatePersistentObjects(Engine& engine) {
    EnsurePersistentSingletons(engine);
}

}  // namespace cs
