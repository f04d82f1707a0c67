/*
 * Opens an animated popup on every third counted start and serves its buttons. OnStarted raises a
 * count kept in GameManager and, when it is a multiple of three, goes through Open, which
 * ShowSpacialLvel also uses with its own state and speed. NothanksFun starts the closing animation
 * at once and leaves the hiding to a delayed call. The settings store gets one key, written when
 * it is absent and again at each close.
 */
#include "economy/SpacialLevelScripts.h"

#include "economy/Coinscripts.h"
#include "effects/HelperFunctions.h"
#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/store/SettingsStore.h"
#include "state/GameManager.h"
#include "state/SoundManager.h"

namespace cs {

namespace {
constexpr int kOfferEvery = 3;       // the offer opens on every third start in a run
constexpr float kCloseDelay = 1.2f;  // seconds the closing animation plays before it hides
constexpr float kCloseSpeed = 0.5f;
constexpr float kShowSpeed = 0.4f;
constexpr int kOpenIndexAhead = 3;  // "SpecialLvlOpenIndux" = "LevelNumber" + this on close

SettingsStore& Store() {
    return SettingsStore::Current();
}

void PlayClip(const ClipRef& clip) {
    if (auto* sounds = SoundManager::instance.Get()) sounds->PlayWithClip(clip);
}
}  // namespace

void SpacialLevelScripts::RequireFields(RequiredFields& fields) const {
    fields.Need("SpecialLvelPopUP", SpecialLvelPopUP);
    fields.Need("Animator", Animator);
}

void SpacialLevelScripts::OnStarted() {
    if (!Store().HasKey("SpecialLvlOpenIndux"))
        Store().SetInt("SpecialLvlOpenIndux", SpacialLvlOpenIndux);
    GameManager* game = GameManager::Instance.Get();
    CS_FAIL_IF(!game, "SpacialLevelScripts '", Name(), "': no GameManager to count the offer");
    // The count lives in GameManager and not in this object: at 1 and 2 the method returns below,
    // at 3 the popup opens, and the next opening is at 6.
    game->SpecialLvlIndux += 1;
    if (game->SpecialLvlIndux % kOfferEvery != 0) return;
    PlayClip(popUpOpenAudio);
    Open("SpecialLvlAnim", 1);
}

bool SpacialLevelScripts::Open(const std::string& state, float speed) {
    cs::Animator* animator = Animator.Get();
    SceneObject* popup = SpecialLvelPopUP.Get();
    // Both references are checked before either is used, so a missing one leaves the popup and the
    // animator as they were.
    CS_FAIL_IF_RETURN(!animator || !popup, false, "SpacialLevelScripts '", Name(),
                      "': ", !animator ? "Animator" : "SpecialLvelPopUP", " is not set; no offer");
    animator->Rebind();
    popup->SetActive(true);
    animator->SetSpeed(speed);
    animator->Play(state);
    return true;
}

void SpacialLevelScripts::PlaySpecialLvlWithReward() {
    Coinscripts* coins = Coinscripts::Instance.Get();
    CS_FAIL_IF(!coins, "SpacialLevelScripts '", Name(), "': no Coinscripts to ask for the video");
    coins->GetSpecialLvlOnReward();
}

void SpacialLevelScripts::NothanksFun() {
    PlayClip(popUpCloseAudio);
    if (cs::Animator* animator = Animator.Get()) {
        animator->SetSpeed(kCloseSpeed);
        animator->Play("specialvlBackAnim");
    } else {
        Log::Error(Str("SpacialLevelScripts '", Name(), "': Animator is not set; no closing"));
    }
    // The delayed action keeps its own copy of the handle and looks the popup up only when the
    // delay ends, so one destroyed meanwhile is skipped.
    Handle<SceneObject> popup = SpecialLvelPopUP;
    HelperFunctions::Invoke(
        *this,
        [popup] {
            if (SceneObject* shown = popup.Get()) shown->SetActive(false);
        },
        kCloseDelay);
    // Written at once, without waiting for the closing delay: with LevelNumber 7 it stores 10.
    Store().SetInt("SpecialLvlOpenIndux", Store().GetInt("LevelNumber") + kOpenIndexAhead);
}

void SpacialLevelScripts::ShowSpacialLvel() {
    Open(clipName, kShowSpeed);
}

const OperationTable* SpacialLevelScripts::Operations() const {
    static const OperationTable table =
        OperationTable::Of<SpacialLevelScripts>()
            .Add("PlaySpecialLvlWithReward", &SpacialLevelScripts::PlaySpecialLvlWithReward)
            .Add("NothanksFun", &SpacialLevelScripts::NothanksFun)
            .Add("ShowSpacialLvel", &SpacialLevelScripts::ShowSpacialLvel);
    return &table;
}

}  // namespace cs
