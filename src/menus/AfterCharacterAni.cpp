/*
 * Handles the moments of a customer's animation, which reach it by the names in Operations.
 * AnimationStart and Thought start and stop the footsteps around the walk. NextPerson reads the
 * stored stage and moves it forward only, from 0 to 1 and from 1 to 2, while choosing the next
 * scene; at stage 2 it can instead stay and show the Next button.
 */
#include "menus/AfterCharacterAni.h"

#include <string>

#include "menus/loadingScene.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/store/SettingsStore.h"
#include "state/GameManager.h"
#include "state/Levels.h"

namespace cs {
namespace {
constexpr int kABLevelList = 2;  // "ABLvlToModTest": 0 mode selection, 2 the level list

// The first-run stages of "UserFlowCanged".
constexpr int kNewPlayer = 0;
constexpr int kFirstCutSceneSeen = 1;
constexpr int kNormalPlay = 2;
}  // namespace

void AfterCharacterAni::RequireFields(RequiredFields& fields) const {
    fields.Need("Thoughtobj", Thoughtobj);
    fields.Need("Dialoge", Dialoge);
    fields.Need("Next", Next);
    fields.Need("Steps", Steps);
}

void AfterCharacterAni::AnimationStart() {
    // The IsPlaying test lets the animation call this repeatedly without restarting the footsteps.
    if (AudioSource* steps = Steps.Get(); steps && !steps->IsPlaying()) steps->Play();
}

void AfterCharacterAni::Thought() {
    // Switching the animator off stops the customer here while the bubble and the request show.
    if (auto* animator = Object().Get<Animator>()) animator->SetEnabled(false);
    if (SceneObject* bubble = Thoughtobj.Get()) bubble->SetActive(true);
    if (SceneObject* request = Dialoge.Get()) request->SetActive(true);
    if (AudioSource* steps = Steps.Get()) steps->Stop();
}

void AfterCharacterAni::NextPerson() {
    SettingsStore& store = SettingsStore::Current();
    Engine& engine = Object().GetEngine();
    GameManager* game = GameManager::Instance.Get();

    if (game && game->RewardedLvl) {
        // Both flags are cleared before any scene change, so the reward counts once;
        // CutScene::CustomerLevel would otherwise go on adding a level for SpecialRetrun.
        game->SpecialRetrun = false;
        game->RewardedLvl = false;
        const int stage = store.GetInt("UserFlowCanged");
        if (stage == kFirstCutSceneSeen) {
            store.SetInt("UserFlowCanged", kNormalPlay);
            loadingScene::GoVia(engine, "Shop");
            return;
        }
        if (stage != kNewPlayer) {
            loadingScene::GoVia(engine, "ModeSelection");
            return;
        }
    } else {
        // The order of these three tests matters, as each reads the store again. Stage 1 is raised
        // to 2 only after the stage 2 block has been passed, so one call never does both, and the
        // last test then sees 2 and returns. Stage 0 skips both blocks and goes on to the
        // first-run code below.
        if (store.GetInt("UserFlowCanged") == kNormalPlay) {
            const int level = store.GetInt("LevelNumber");
            Log::Info(Str("LevelNumber ", level, ", Level", level + 1, " = ",
                          store.GetInt(LevelKey(level + 1))));
            if (store.GetInt("oneTimeCaller") == 1) {
                // The flag is used up here, so it diverts to mode selection once and the next call
                // shows the Next button.
                store.SetInt("oneTimeCaller", 0);
                loadingScene::GoVia(engine, "ModeSelection");
            } else {
                if (SceneObject* next = Next.Get()) next->SetActive(true);
                if (AudioSource* steps = Steps.Get()) steps->Stop();
            }
        }
        if (store.GetInt("UserFlowCanged") == kFirstCutSceneSeen) {
            store.SetInt("UserFlowCanged", kNormalPlay);
            loadingScene::GoVia(engine, "Shop");
        }
        if (store.GetInt("UserFlowCanged") != kNewPlayer) return;
    }

    // Both branches get here with stage 0 only. An "ABLvlToModTest" of 2 opens the level list;
    // every other value opens mode selection.
    store.SetInt("UserFlowCanged", kFirstCutSceneSeen);
    loadingScene::GoVia(engine, store.GetInt("ABLvlToModTest") == kABLevelList ? "LevelSelection"
                                                                               : "ModeSelection");
}

const OperationTable* AfterCharacterAni::Operations() const {
    static const OperationTable table =
        OperationTable::Of<AfterCharacterAni>()
            .Add("AnimationStart", &AfterCharacterAni::AnimationStart)
            .Add("Thought", &AfterCharacterAni::Thought)
            .Add("NextPerson", &AfterCharacterAni::NextPerson);
    return &table;
}

}  // namespace cs
