/*
 * Gives the dragged tools their common steps: recording the rest place, taking and following the
 * finger, and flying to a spot. A press starts the drag model and sets both swipe samples, and
 * later drag frames build on that state, so TakeFinger() has to come before FollowFinger().
 * LandingTool adds the choice at the release, for which the derived class supplies the test, the
 * landing and the way home. The free functions look up the controller, game manager and advert
 * timer at each call and treat an absent one as a no.
 */
#include "level/LevelTool.h"

#include "ads/AddTimerScripts.h"
#include "level/LevelRefs.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/SettingsStore.h"
#include "platform/tween/Tweens.h"
#include "state/GameManager.h"

namespace cs {

// The result is sticky: one upward step by one touch makes the whole call true, whatever the later
// touches do.
bool ToolSwipe::Track(float threshold, bool onlyAfterRelease) {
    Input& input = Engine::Current().System<Input>();
    step.threshold = threshold;
    bool up = false;
    for (int i = 0; i < input.TouchCount(); ++i) {
        Touch touch = input.GetTouch(i);
        switch (touch.phase) {
            case TouchPhase::Began:
                step.Begin(touch.position);
                break;
            case TouchPhase::Moved:
                if (onlyAfterRelease) break;
                step.Sample(touch.position);
                if (step.Check() == SwipeDirection::Up) up = true;
                break;
            case TouchPhase::Ended:
                step.Sample(touch.position);
                break;
            default:
                break;
        }
    }
    return up;
}

// ---------------------------------------------------------------- every tool

void LevelTool::RecordRest() {
    // Both values are read as they stand, so this must run while the tool is at rest; a call while
    // it is held would make the held scale the one it returns to.
    startposition = GetTransform().LocalPosition();
    restScale_ = GetTransform().LocalScale();
}

void LevelTool::TakeFinger(const Handle<SceneObject>& hint) {
    ShowIfThere(hint, false);
    drag_.Press(GetTransform());
    swipe_.Begin(Object().GetEngine().System<Input>().PointerPosition());
    ActionDownEvent.Call();
}

bool LevelTool::FollowFinger(const Handle<SceneObject>& hint) {
    ShowIfThere(hint, false);
    if (!Follows()) return false;
    drag_.Drag(GetTransform());
    ActionMoveEvent.Call();
    return true;
}

void LevelTool::FlyTo(Vec3 local, Vec3 scale, float seconds, std::function<void()> arrived) {
    Transform& transform = GetTransform();
    // Earlier tweens go first: one still running, such as a flight home or a swipe's growth, would
    // pull against the new pair. Only the move carries `arrived`, so it is not called twice
    // although two tweens start.
    Tweens::KillTweensOf(&transform);
    Tweens::Scale(transform, scale, seconds).SetLink(*this);
    Tweens::LocalMove(transform, local, seconds).SetLink(*this).OnComplete(std::move(arrived));
}

// ---------------------------------------------------------------- the tools that land

bool LandingTool::MoveAllowed() const {
    return LevelMoveAllowed();
}

void LandingTool::LandOrReturn() {
    if (ReadyToLand())
        Land();
    else
        SendHome();
}

void LandingTool::LetGo() {
    // The choice comes before the drag ends and the listeners are told, so ActionUpEvent finds a
    // landing or a return already under way.
    LandOrReturn();
    drag_.Release();
    ActionUpEvent.Call();
}

void LandingTool::SlidePanelAway(const Handle<SceneObject>& panal) {
    if (SceneObject* panel = Needed(*this, panal, "panal"))
        Tweens::MoveY(panel->GetTransform(), kPanelAwayY, kPanelAwayTime);
}

// ---------------------------------------------------------------- shared helpers

bool LevelMoveAllowed() {
    LevelScene* level = LevelScene::instance.Get();
    return level && level->move;
}

void PlayUnlessPlaying(const Handle<AudioSource>& source) {
    if (AudioSource* sound = source.Get(); sound && !sound->IsPlaying()) sound->Play();
}

void PlayVoiceOver(const Handle<AudioSource>& voice, bool grabbed) {
    LevelScene* level = LevelScene::instance.Get();
    if (AudioSource* sound = voice.Get(); level && level->IsVoiceOverPlay && sound && !grabbed)
        sound->Play();
}

void StartHintSlide(const Handle<SceneObject>& hint, const Transform& tool, Vec3 target,
                    float seconds) {
    SceneObject* hintObject = hint.Get();
    if (!hintObject) return;
    Transform& slide = hintObject->GetTransform();
    // The hint starts on the tool whatever space it lives in.
    Vec3 start = tool.Position();
    if (Transform* parent = slide.Parent()) {
        // `target` is local, so the start has to be in the same space: under an unscaled,
        // unrotated parent at (2, 1), a tool at (5, 3) gives (3, 2).
        Vec2 local = parent->InverseTransformPoint(start.xy());
        start = {local.x, local.y, 0};
    }
    // The slide loops without end, so a repeated call must kill the earlier one or both would move
    // the hint.
    Tweens::KillTweensOf(&slide);
    slide.SetLocalPosition(start);
    if (auto* renderer = hintObject->Get<SpriteRenderer>()) renderer->SetColor(Color{1, 1, 1, 1});
    Tweens::LocalMove(slide, target, seconds).SetEase(Ease::Linear).SetLoops(-1, LoopType::Restart);
}

void QuietHint(const Handle<SceneObject>& hint) {
    SceneObject* hintObject = hint.Get();
    if (!hintObject) return;
    if (auto* animator = hintObject->Get<Animator>()) animator->SetEnabled(false);
    Tweens::KillTweensOf(&hintObject->GetTransform());
}

bool InGameAdvertsOn() {
    // Only a stored value of exactly 1 passes; after that, an absent game manager still counts as
    // adverts off.
    if (SettingsStore::Current().GetInt("FirstTime") != 1) return false;
    GameManager* game = GameManager::Instance.Get();
    return game && game->IsInGameAdsOn();
}

bool StartAdvertCountdown(const char* placement) {
    AddTimerScripts* timer = AddTimerScripts::Instance.Get();
    return timer && timer->ShowTimerCountDownShort(placement);
}

}  // namespace cs
