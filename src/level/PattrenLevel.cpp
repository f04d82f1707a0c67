#include "level/PattrenLevel.h"

#include "ads/FirebaseInitialize.h"
#include "ads/GameAnalytics.h"
#include "ads/VideoPanals.h"
#include "level/LevelRefs.h"
#include "level/LevelScene.h"
#include "level/LevelTable.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/SettingsStore.h"
#include "platform/tween/TweenTarget.h"
#include "platform/tween/Tweens.h"

namespace cs {
namespace {

constexpr const char* kBodyTag = "body";

Tween FadeSprite(SpriteRenderer& r, float alpha, float seconds) {
    SpriteRenderer* p = &r;
    return Tweens::Fade(
        TweenTarget(p), [p] { return p->color; }, [p](Color c) { p->color = c; }, alpha, seconds);
}

}  // namespace

void PattrenLevel::Setpos() {
    startposition = GetTransform().Position();
    StartScale = GetTransform().LocalScale();
}

void PattrenLevel::RequireFields(RequiredFields& f) const {
    f.Need("GlueGun", GlueGun);
    f.Need("HandIndicator", HandIndicator);
    f.Need("Patren", Patren);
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
    if (auto* anim = hand->Get<Animator>()) anim->SetEnabled(true);
}

void PattrenLevel::OnDisabled() {
    GameAnalytics::NewDesignEvent("patterntophone_end");
    if (auto* f = FirebaseInitialize::instance.Get()) f->LogEventGame("PatternToPhone_end");
}

void PattrenLevel::OnPressBegan() {
    if (!VideoPanals::touch) return;
    ShowIfThere(HandIndicator, false);
    Tweens::Scale(GetTransform(), ScaleTo, kHeldScaleSeconds);
    if (AudioSource* sound = pickup.Get()) sound->Play();
    drag_.Press(GetTransform());
    swipe_.Begin(Object().GetEngine().System<Input>().PointerPosition());
    ActionDownEvent.Call();
}

void PattrenLevel::OnPressDragged() {
    if (!VideoPanals::touch) return;
    ShowIfThere(HandIndicator, false);
    drag_.Drag(GetTransform());
    ActionMoveEvent.Call();
    TrackSwipes();
}

// The swipe samples follow every current touch, as the spray bottle's do: a touch going down
// resets both samples, a moving one is tested, a lifted one only leaves its last point.
void PattrenLevel::TrackSwipes() {
    Input& in = Object().GetEngine().System<Input>();
    swipe_.threshold = SWIPE_THRESHOLD;
    for (int i = 0; i < in.TouchCount(); ++i) {
        Touch t = in.GetTouch(i);
        switch (t.phase) {
            case TouchPhase::Began:
                swipe_.Begin(t.position);
                break;
            case TouchPhase::Moved:
                if (detectSwipeOnlyAfterRelease) break;
                swipe_.Sample(t.position);
                if (swipe_.Check() == SwipeDirection::Up) {
                    float x = GetTransform().LocalScale().x;
                    if (x < kSwipeGrowLimit)
                        Tweens::Scale(GetTransform(), x + kSwipeGrowStep, kSwipeGrowSeconds);
                }
                break;
            case TouchPhase::Ended:
                swipe_.Sample(t.position);
                break;
            default:
                break;
        }
    }
}

void PattrenLevel::OnPressReleased() {
    ShowIfThere(HandIndicator, true);
    Tweens::Move(GetTransform(), startposition, kHomeSeconds);
    drag_.Release();
    Tweens::Scale(GetTransform(), StartScale, kHomeSeconds);
    ActionUpEvent.Call();
    if (!scalepat) return;
    ApplyPattern();
}

void PattrenLevel::ApplyPattern() {
    if (AudioSource* sound = Appling.Get()) sound->Play();
    const LevelRow* row = FindLevelRow(SettingsStore::Current().GetInt("LevelNumber"));
    const bool upper = row && row->patternOnUper;
    const Handle<SceneObject>& layerRef = upper ? uperpart : Patren;
    SceneObject* layer = layerRef.Get();
    SpriteRenderer* r = layer ? layer->Get<SpriteRenderer>() : nullptr;
    auto stepDone = [] {
        if (auto* level = LevelScene::instance.Get()) level->LevelFun2(3);
    };
    if (r) {
        FadeSprite(*r, 1, kApplySeconds).OnComplete(stepDone);
    } else {
        // The player must not be stuck on a sheet that cannot show: the step still ends.
        Log::Error(Str("PattrenLevel on '", Object().Name(), "': ", upper ? "uperpart" : "Patren",
                       layer ? " has no sprite renderer" : Str(" ", MissingWord(layerRef))));
        stepDone();
    }

    if (auto* own = Object().Get<SpriteRenderer>()) FadeSprite(*own, 0, kApplySeconds);
    Object().SetActive(false);
    ShowIfThere(HandIndicator, false);
    ShowNeeded(*this, GlueGun, "GlueGun", true);
}

void PattrenLevel::OnTriggerStart(Collider& other) {
    if (other.Object().CompareTag(kBodyTag)) scalepat = true;
}

void PattrenLevel::OnTriggerEnd(Collider& other) {
    if (other.Object().CompareTag(kBodyTag)) scalepat = false;
}

const OperationTable* PattrenLevel::Operations() const {
    static const OperationTable table =
        OperationTable::Of<PattrenLevel>().Add("Setpos", &PattrenLevel::Setpos);
    return &table;
}

}  // namespace cs
