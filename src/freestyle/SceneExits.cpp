/*
 * Takes a free style scene to its next screen by one of two routes. The shop route needs two
 * calls, CelebrateBeforeShop and later LeaveForShop, with the caller timing the gap, while the
 * home route is a single call. LeaveForSelection does not touch the SceneExit, so its caller has
 * to guard against a second press.
 */
#include "freestyle/SceneExits.h"

#include "gestures/Dragobj.h"
#include "menus/MenuCommon.h"
#include "menus/loadingScene.h"
#include "platform/core/SceneObject.h"
#include "state/GameManager.h"

namespace cs {

// The counters are static and outlive the scene, so without this reset they would carry over into
// the next one.
void ClearDecorationCounts() {
    Dragobj::a = 0;
    Dragobj::b = 0;
}

namespace {
void MarkPackageAdded() {
    if (GameManager* game = GameManager::Instance.Get()) game->PackaAdd = true;
}
}  // namespace

bool CelebrateBeforeShop(SceneExit& exit, const Handle<SceneObject>& particles) {
    if (!exit.Start()) return false;
    ClearDecorationCounts();
    ShowIfThere(particles, true);
    return true;
}

void LeaveForShop(Engine& engine) {
    MarkPackageAdded();
    loadingScene::GoVia(engine, "Shop");
}

void LeaveForSelection(Engine& engine) {
    PlayTapAudio();
    ClearDecorationCounts();
    MarkPackageAdded();
    loadingScene::GoVia(engine, "FreeStyleSelection");
    LogScreenEvent(engine, "_home_btn_click");
}

}  // namespace cs
