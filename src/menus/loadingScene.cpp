#include "menus/loadingScene.h"

#include "platform/core/Engine.h"
#include "platform/core/ResetList.h"

namespace cs {

std::string loadingScene::sceneToBeLoad = "Selection";

namespace {
ResetEntry resetLoadingScene{[] { loadingScene::sceneToBeLoad = "Selection"; }};
constexpr float kLoadDelay = 0.3f;  // seconds
}  // namespace

void loadingScene::GoVia(Engine& engine, const std::string& destination) {
    sceneToBeLoad = destination;
    engine.Scenes().Load("Loading");
}

void loadingScene::loadTheScene() {
    Invoke("loadTheSceneAferInvoek", kLoadDelay);
}

void loadingScene::loadTheSceneAferInvoek() {
    Object().GetEngine().Scenes().Load(sceneToBeLoad);
}

const OperationTable* loadingScene::Operations() const {
    static const OperationTable table =
        OperationTable::Of<loadingScene>()
            .Add("loadTheScene", &loadingScene::loadTheScene)
            .Add("loadTheSceneAferInvoek", &loadingScene::loadTheSceneAferInvoek);
    return &table;
}

}  // namespace cs
