/*
 * Two button actions that meet only in the settings store: one writes a configured key, the other
 * reads the mode and opens the matching scene. SelectScene ignores this object's own PrefabName
 * and PrefabKey, so the mode has to be stored before it runs.
 */
#include "freestyle/SetThePrefabs.h"

#include "ads/AdsManager.h"
#include "freestyle/FreeStyleSelection.h"
#include "menus/MenuCommon.h"
#include "menus/loadingScene.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/store/SettingsStore.h"
#include "state/SoundManager.h"

namespace cs {

void SetThePrefabs::setPrefabs() {
    if (PrefabName.empty()) {
        Log::Error(Str("SetThePrefabs on '", Object().Name(), "': PrefabName is empty; ", PrefabKey,
                       " is not stored"));
        return;
    }
    SettingsStore::Current().SetInt(PrefabName, PrefabKey);
}

void SetThePrefabs::SelectScene() {
    Engine& engine = Object().GetEngine();
    SoundManager::PlayTabSoundIfAny();
    // Only 2 picks the pattern scene. A stray number such as 7 opens the play scene, which falls
    // back to mode 0 itself.
    const bool pattern =
        SettingsStore::Current().GetInt(FreeStyleSelection::kModeKey) == kPatternMode;
    const std::string target = pattern ? kPatternScene : kPlayScene;
    LogScreenEvent(engine, "_Select_cover");
    // Set before the advert is asked for, so code run by that call already sees the destination.
    loadingScene::sceneToBeLoad = target;
    // Without an AdsManager the advert is skipped and the load still goes ahead.
    if (AdsManager* ads = AdsManager::Instance.Get()) ads->ShowInterstitialFixedInGame(target);
    engine.Scenes().Load(target);
}

const OperationTable* SetThePrefabs::Operations() const {
    static const OperationTable table = OperationTable::Of<SetThePrefabs>()
                                            .Add("setPrefabs", &SetThePrefabs::setPrefabs)
                                            .Add("SelectScene", &SetThePrefabs::SelectScene);
    return &table;
}

}  // namespace cs
