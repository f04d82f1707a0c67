/*
 * Handlers for the free style choice screen, registered by name in the table at the end. A mode
 * press only writes a number to the settings store and the screen stays up; code that reads the
 * key later, such as SelectionMarks or SetThePrefabs, acts on it. Going back is a separate step
 * that leaves through the loading screen.
 */
#include "freestyle/FreeStyleSelection.h"

#include "ads/InAppReview.h"
#include "ads/WatchVideo.h"
#include "level/LevelRefs.h"
#include "menus/MenuCommon.h"
#include "menus/loadingScene.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/store/SettingsStore.h"
#include "platform/tween/Tweens.h"

namespace cs {

void FreeStyleSelection::OnStarted() {
    ShowMenuBanners();
    InAppReview::ShowInGameRating();
}

void FreeStyleSelection::setPrefabs(int PrefabKey) {
    Engine& engine = Object().GetEngine();
    if (PrefabKey == 1) LogScreenEvent(engine, "_Glitter");
    if (PrefabKey == 0) LogScreenEvent(engine, "_Spray");
    // The number is not checked here. Where SelectionMarks runs, its next frame puts 0 back if no
    // button matches.
    SettingsStore::Current().SetInt(kModeKey, PrefabKey);
}

void FreeStyleSelection::Modebutton() {
    PlayTapAudio();
    MoveTOMode();
}

void FreeStyleSelection::MoveTOMode() {
    PlayTapAudio();
    // Stored before the scene change is asked for, so code in the next scene already reads 1.
    SettingsStore::Current().SetInt("FirstTime", 1);
    loadingScene::GoVia(Object().GetEngine(), "ModeSelection");
}

// bgs is hidden from the tween's completion callback, so it stays up for the 0.3 s that img takes
// to shrink. Without img there is no tween, and bgs is left as it is.
void FreeStyleSelection::scalezero() {
    SceneObject* shrunk = Needed(*this, img, "img");
    if (!shrunk) return;
    // Linked: the tween dies with this behaviour, so its callback may use it.
    Tweens::Scale(shrunk->GetTransform(), 0.0f, kShrinkTime).SetLink(*this).OnComplete([this] {
        ShowNeeded(*this, bgs, "bgs", false);
    });
}

void FreeStyleSelection::ShoWRewarded() {
    if (WatchVideo* video = WatchVideo::instance.Get())
        video->CallRewardedAd();
    else
        Log::Error(Str("FreeStyleSelection on '", Object().Name(),
                       "': no WatchVideo to ask for a rewarded advert"));
}

// Built on the first call and shared by all instances, which works because it holds member
// pointers and no object state. The names are plain strings, so renaming a method does not change
// the name it is registered under.
const OperationTable* FreeStyleSelection::Operations() const {
    static const OperationTable table = OperationTable::Of<FreeStyleSelection>()
                                            .Add("Modebutton", &FreeStyleSelection::Modebutton)
                                            .Add("MoveTOMode", &FreeStyleSelection::MoveTOMode)
                                            .Add("setPrefabs", &FreeStyleSelection::setPrefabs)
                                            .Add("scalezero", &FreeStyleSelection::scalezero)
                                            .Add("ShoWRewarded", &FreeStyleSelection::ShoWRewarded);
    return &table;
}

}  // namespace cs
