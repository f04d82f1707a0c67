/*
 * Sets up the shop scene on start and then answers its buttons. Startup clears the flags left by
 * the last level and records the slot sizes that Customize later restores, then chooses between
 * the first-visit hint and scrolling. The buttons that change scene pass through Leave, a one-way
 * latch, before they write anything, so the first accepted press decides where the player goes.
 * Shrinking is done with tweens whose completion hides the objects, which is why Customize has to
 * cancel them before it shows the slots again.
 */
#include "economy/Shop.h"

#include <string>

#include "effects/HeartBeatAnimationEffect.h"
#include "effects/HelperFunctions.h"
#include "menus/CutScene.h"
#include "menus/LevelBob.h"
#include "menus/MenuCommon.h"
#include "menus/loadingScene.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/ResetList.h"
#include "platform/core/SceneObject.h"
#include "platform/store/SettingsStore.h"
#include "platform/tween/Tweens.h"
#include "state/GameManager.h"
#include "state/Levels.h"
#include "state/SoundManager.h"

namespace cs {

// Static, so the count outlives the scene; ShopImage::CloseBtn raises it for whichever slot is
// closed.
int Shop::HomeScale = 0;

namespace {
ResetEntry resetShop{[] { Shop::HomeScale = 0; }};

constexpr int kNormalPlay = 2;  // "UserFlowCanged": the player has been through the first run

SettingsStore& Store() {
    return SettingsStore::Current();
}
}  // namespace

// The scene references not listed here may be missing: the methods that use them test them first.
void Shop::RequireFields(RequiredFields& fields) const {
    fields.NeedAll("myLevels", myLevels);
    fields.Need("scroll", scroll);
    fields.Need("CustumBtn", CustumBtn);
    fields.Need("shopBtn", shopBtn);
    fields.Need("shopCustomAnim", shopCustomAnim);
}

void Shop::OnStarted() {
    if (GameManager* game = GameManager::Instance.Get()) {
        // Cleared on each start, so a rewarded level played earlier does not mark the next cover
        // as rewarded; ChoseLevel sets RewardedLvl again when needed.
        game->SpecialRetrun = false;
        game->RewardedLvl = false;
    }
    Store().SetInt("UserFlowCanged", kNormalPlay);
    ShowMenuBanners();
    if (SoundManager* sounds = SoundManager::instance.Get())
        if (AudioSource* music = sounds->BG.Get()) music->SetVolume(kMusicVolume);

    // Taken before any shrinking can start. A missing slot still adds an entry, which keeps the
    // indexes in step with Buttoms.
    slotScales_.clear();
    for (const Handle<SceneObject>& slot : Buttoms)
        slotScales_.push_back(slot ? slot->GetTransform().LocalScale() : Vec3{1, 1, 1});

    if (Store().GetInt("shopToturial") == 0) {
        // Saved before the hint plays, so leaving halfway through it still counts as the first
        // visit.
        Store().SetInt("shopToturial", 1);
        if (Button* held = shopBtn.Get()) {
            held->SetInteractable(false);
            // The delayed call gets a handle instead of the raw pointer, so it can test whether
            // the button still exists a second later.
            Handle<Button> later = shopBtn;
            HelperFunctions::Invoke(
                *this,
                [later] {
                    if (Button* button = later.Get()) button->SetInteractable(true);
                },
                kHintHold);
        }
        if (TweenAnimation* hint = shopCustomAnim.Get()) hint->Restart();
        SetCustomisePulse(true);
    } else if (ScrollView* list = scroll.Get()) {
        list->SetEnabled(true);
    }

    if (SceneObject* current = level_bob::LastOfUnlockedRun(myLevels, "Shop"))
        level_bob::BobForever(*this, current);
}

void Shop::SetCustomisePulse(bool on) {
    SceneObject* button = CustumBtn.Get();
    CS_FAIL_IF(!button, "Shop '", Name(), "': CustumBtn is not set; no pulse to switch");
    auto* pulse = button->Get<HeartBeatAnimationEffect>();
    CS_FAIL_IF(!pulse, "Shop '", Name(), "': CustumBtn '", button->Name(),
               "' has no HeartBeatAnimationEffect to pulse with");
    pulse->SetEnabled(on);
}

// No method sets leaving_ back, so the latch holds for the life of this object. If a cover is
// tapped and then home, the second call gets false and returns before it plays a sound or loads a
// scene.
bool Shop::Leave() {
    if (leaving_) return false;
    leaving_ = true;
    return true;
}

void Shop::ChoseLevel(int PrefabKey) {
    // Tested before Leave, so a bad cover number does not use up the single way out.
    CS_FAIL_IF(PrefabKey < kFirstLevel || PrefabKey > kLastLevel, "Shop.ChoseLevel: cover ",
               PrefabKey, " is not a level (", kFirstLevel, "..", kLastLevel, ")");
    if (!Leave()) return;
    PlayTapAudio();
    Store().SetInt("LevelNumber", PrefabKey);
    // The list is indexed by level number, so cover 5 needs at least six entries.
    const size_t slot = static_cast<size_t>(PrefabKey);
    // A list shorter than the covers (an older scene) counts the missing ones as not rewarded.
    if (slot >= isRward.size())
        Log::Error(Str("Shop '", Name(), "': isRward has no entry for cover ", PrefabKey, " (",
                       isRward.size(), " entries); played as not rewarded"));
    else if (isRward[slot])
        if (GameManager* game = GameManager::Instance.Get()) game->RewardedLvl = true;
    // The opposite of what KeysScript sets when the player continues from the reward panel.
    CutScene::Loop = true;
    Engine& engine = Object().GetEngine();
    loadingScene::GoVia(engine, "LevelCut");
    LogScreenEvent(engine, "PhoneCover_" + std::to_string(PrefabKey) + "_click");
}

void Shop::HomeBtn() {
    if (!Leave()) return;
    PlayTapAudio();
    Engine& engine = Object().GetEngine();
    loadingScene::GoVia(engine, "ModeSelection");
    LogScreenEvent(engine, "home_btn_click");
}

void Shop::goToFreeStyleMode() {
    if (!Leave()) return;
    SoundManager::PlayTabSoundIfAny();
    Engine& engine = Object().GetEngine();
    loadingScene::GoVia(engine, "FreeStyleSelection");
    LogScreenEvent(engine, "_GotoFreStylMod_btn");
}

void Shop::CloseBtn() {
    PlayTapAudio();
    SceneObject* card = panal.Get();
    CS_FAIL_IF(!card, "Shop '", Name(), "': panal is not set; nothing to close");
    // The background goes only when the shrink has finished. The tween is linked to this object
    // because its completion callback uses `this`.
    Tweens::Scale(card->GetTransform(), 0.0f, kCloseTime).SetLink(*this).OnComplete([this] {
        ShowIfThere(panalbg, false);
    });
}

void Shop::Customize() {
    PlayTapAudio();
    // The pulse belongs to the hint, so both end together the first time the player customises.
    if (SceneObject* hint = CustumizePanal.Get(); hint && hint->ActiveSelf()) {
        SetCustomisePulse(false);
        hint->SetActive(false);
    }
    for (size_t i = 0; i < Buttoms.size(); ++i) {
        SceneObject* slot = Buttoms[i].Get();
        if (!slot) continue;
        // A slot shrunk away by UnCustomize (or still shrinking) comes back at its own size.
        Transform& t = slot->GetTransform();
        // A shrink left running would go on changing the scale, and its completion would hide the
        // slot just shown. A slot recorded at 0.8 and caught at 0.3 goes straight back to 0.8.
        Tweens::KillTweensOf(&t);
        // The bounds test covers slots that have no recorded size; they keep their current scale.
        if (i < slotScales_.size()) t.SetLocalScale(slotScales_[i]);
        slot->SetActive(true);
    }
}

void Shop::UnCustomize() {
    PlayTapAudio();
    Engine& engine = Object().GetEngine();
    if (SceneObject* cage = engine.Find("ButtonCage")) cage->SetActive(false);
    for (const Handle<SceneObject>& entry : Buttoms) {
        SceneObject* slot = entry.Get();
        if (!slot) continue;
        // Copied for the callback, which runs long after the loop variables are gone.
        Handle<SceneObject> shrinking = slot;
        Tweens::Scale(slot->GetTransform(), 0.0f, kUncustomiseTime)
            .SetLink(*this)
            .OnComplete([shrinking] { ShowIfThere(shrinking, false); });
    }
    LogScreenEvent(engine, "_Customize_btn_clic");
}

const OperationTable* Shop::Operations() const {
    // Built on the first call and shared by all Shop objects.
    static const OperationTable table = OperationTable::Of<Shop>()
                                            .Add("ChoseLevel", &Shop::ChoseLevel)
                                            .Add("HomeBtn", &Shop::HomeBtn)
                                            .Add("goToFreeStyleMode", &Shop::goToFreeStyleMode)
                                            .Add("Customize", &Shop::Customize)
                                            .Add("UnCustomize", &Shop::UnCustomize)
                                            .Add("CloseBtn", &Shop::CloseBtn);
    return &table;
}

}  // namespace cs
