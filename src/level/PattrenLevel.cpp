/*
 * Runs a sheet that is dragged by the finger and judged at the release. The trigger callbacks keep
 * overBody_ current, and OnPressReleased() reads it only after it has started the flight home, so
 * an applied pattern follows a return already begun. ApplyPattern() picks the layer from the
 * level's row, fades it in and hands over to the glue gun and the level controller. Setpos() must
 * have recorded the rest place and scale before a release, since both are targets of the flight
 * home.
 */
#include "level/PattrenLevel.h"

#include "ads/FirebaseInitialize.h"
#include "ads/GameAnalytics.h"
#include "ads/VideoPanals.h"
#include "level/LevelRefs.h"
#include "level/LevelScene.h"
#include "level/LevelTable.h"
#include "level/SpriteFade.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/SettingsStore.h"
#include "platform/tween/TweenTarget.h"
#include "platform/tween/Tweens.h"

namespace cs {
namespace {

constexpr const char* kBodyTag = "body";

}  // namespace

void PattrenLevel::Setpos() {
    // The release flies back with Tweens::Move, which has to work in the same space as this world
    // position, so RecordRest() with its local one cannot stand in here.
    startposition = GetTransform().Position();
    restScale_ = GetTransform().LocalScale();
}

void PattrenLevel::RequireFields(RequiredFields& fields) const {
    fields.Need("GlueGun", GlueGun);
    fields.Need("HandIndicator", HandIndicator);
    fields.Need("Patren", Patren);
}

// The hint hand is checked by name when the sheet starts; until then a missing one is skipped.
void PattrenLevel::OnEnabled() {
    ShowIfThere(HandIndicator, false);
}

void PattrenLevel::OnStarted() {
    Setpos();
    LogEventPair("PatternToPhone_start", "patterntophone_start");
    SceneObject* hand = Needed(*this, HandIndicator, "HandIndicator");
    if (!hand) return;
    if (auto* animator = hand->Get<Animator>()) animator->SetEnabled(true);
}

void PattrenLevel::OnDisabled() {
    GameAnalytics::NewDesignEvent("patterntophone_end");
    if (auto* firebase = FirebaseInitialize::instance.Get())
        firebase->LogEventGame("PatternToPhone_end");
}

void PattrenLevel::OnPressBegan() {
    if (!VideoPanals::touch) return;
    Tweens::Scale(GetTransform(), ScaleTo, kHeldScaleSeconds);
    if (AudioSource* sound = pickup.Get()) sound->Play();
    TakeFinger(HandIndicator);
}

// The swipe samples follow every current touch, as the spray bottle's do; each upward step
// grows the held sheet until it is kSwipeGrowLimit wide.
void PattrenLevel::OnPressDragged() {
    if (!VideoPanals::touch) return;
    FollowFinger(HandIndicator);
    if (!swipe_.Track(SWIPE_THRESHOLD, detectSwipeOnlyAfterRelease)) return;
    float width = GetTransform().LocalScale().x;
    // The limit is tested before the step is added, so the sheet can pass it once: 48 grows to 53,
    // and the next swipe then does nothing. The step counts from the width at this moment, even in
    // the middle of an earlier growth.
    if (width < kSwipeGrowLimit)
        Tweens::Scale(GetTransform(), width + kSwipeGrowStep, kSwipeGrowSeconds);
}

void PattrenLevel::OnPressReleased() {
    ShowIfThere(HandIndicator, true);
    Tweens::Move(GetTransform(), startposition, kHomeSeconds);
    drag_.Release();
    Tweens::Scale(GetTransform(), restScale_, kHomeSeconds);
    ActionUpEvent.Call();
    if (!overBody_) return;
    ApplyPattern();
}

void PattrenLevel::ApplyPattern() {
    if (AudioSource* sound = Appling.Get()) sound->Play();
    const LevelRow* row = FindLevelRow(SettingsStore::Current().GetInt("LevelNumber"));
    // A level number without a row falls back to the case's own layer, Patren.
    const bool upper = row && row->patternOnUper;
    const Handle<SceneObject>& layerRef = upper ? uperpart : Patren;
    SceneObject* layer = layerRef.Get();
    SpriteRenderer* renderer = layer ? layer->Get<SpriteRenderer>() : nullptr;
    // The callback captures nothing and looks the controller up when it runs, so it does not
    // depend on the sheet, which is switched off below before the fade ends.
    auto stepDone = [] {
        if (auto* level = LevelScene::instance.Get()) level->LevelFun2(3);
    };
    if (renderer) {
        FadeSprite(*renderer, 1, kApplySeconds).OnComplete(stepDone);
    } else {
        // The player must not be stuck on a sheet that cannot show: the step still ends.
        Log::Error(Str("PattrenLevel on '", Object().Name(), "': ", upper ? "uperpart" : "Patren",
                       layer ? " has no sprite renderer" : Str(" ", MissingWord(layerRef))));
        stepDone();
    }

    if (auto* own = Object().Get<SpriteRenderer>()) FadeSprite(*own, 0, kApplySeconds);
    Object().SetActive(false);
    // OnPressReleased() has just shown the hint again, so it has to be hidden once more here.
    ShowIfThere(HandIndicator, false);
    ShowNeeded(*this, GlueGun, "GlueGun", true);
}

void PattrenLevel::OnTriggerStart(Collider& other) {
    if (other.Object().CompareTag(kBodyTag)) overBody_ = true;
}

void PattrenLevel::OnTriggerEnd(Collider& other) {
    if (other.Object().CompareTag(kBodyTag)) overBody_ = false;
}

const OperationTable* PattrenLevel::Operations() const {
    static const OperationTable table =
        OperationTable::Of<PattrenLevel>().Add("Setpos", &PattrenLevel::Setpos);
    return &table;
}

}  // namespace cs
