/*
 * Carries a destination scene name across a scene change in a static string. GoVia writes it and
 * loads the loading screen, whose loadingScene then waits briefly, checks the name and loads it.
 * The banner operations are separate calls, and one of them depends on the same string.
 */
#include "menus/loadingScene.h"

#include "ads/AdsManager.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/ResetList.h"

namespace cs {

std::string loadingScene::sceneToBeLoad = "Selection";

namespace {
// The static outlives any single scene, so this entry puts the initial value back when the reset
// list runs.
ResetEntry resetLoadingScene{[] { loadingScene::sceneToBeLoad = "Selection"; }};
constexpr float kLoadDelay = 0.3f;  // seconds
constexpr const char* kFallbackScene = "Home";

bool IsPlayScene(const std::string& scene) {
    return scene == "freeStyleGameplay" || scene == "PatCutScene" || scene == "LevelScene";
}
}  // namespace

void loadingScene::GoVia(Engine& engine, const std::string& destination) {
    // Written before the load, because the loading screen reads the destination from here.
    sceneToBeLoad = destination;
    engine.Scenes().Load("Loading");
}

void loadingScene::loadTheScene() {
    Invoke("loadTheSceneAferInvoek", kLoadDelay);
}

void loadingScene::loadTheSceneAferInvoek() {
    SceneManager& scenes = Object().GetEngine().Scenes();
    // Also catches a loading screen reached without GoVia, since the initial value is no scene of
    // the game.
    if (!scenes.Has(sceneToBeLoad)) {
        Log::Error(Str("loadingScene: destination '", sceneToBeLoad,
                       "' is not a scene of the game; going to '", kFallbackScene, "'"));
        scenes.Load(kFallbackScene);
        return;
    }
    scenes.Load(sceneToBeLoad);
}

void loadingScene::HideBigBanner() {
    // Without a live ads manager there is no banner to hide and the call does nothing.
    if (AdsManager* ads = AdsManager::Instance.Get()) ads->HideBigBannnerAll();
}

void loadingScene::HieBottomBanner() {
    if (!IsPlayScene(sceneToBeLoad)) return;
    if (AdsManager* ads = AdsManager::Instance.Get()) ads->HideBannerBottom();
}

const OperationTable* loadingScene::Operations() const {
    static const OperationTable table =
        OperationTable::Of<loadingScene>()
            .Add("loadTheScene", &loadingScene::loadTheScene)
            .Add("loadTheSceneAferInvoek", &loadingScene::loadTheSceneAferInvoek)
            .Add("HideBigBanner", &loadingScene::HideBigBanner)
            .Add("HieBottomBanner", &loadingScene::HieBottomBanner);
    return &table;
}

}  // namespace cs
