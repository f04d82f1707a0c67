/*
 * Runs the cutter's press, drag and release: held_ carries the gate's answer from the press to the
 * drags, and home_ holds the one flight back. The release switches the colliders off; they come
 * back on when the flight completes or when a new press cuts it short. The rest position is taken
 * once at the start, and each flight ends there.
 */
#include "level/DragCutter.h"

#include "ads/FirebaseInitialize.h"
#include "ads/GameAnalytics.h"
#include "ads/VideoPanals.h"
#include "level/CutterSource.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/tween/Tweens.h"

namespace cs {
namespace {
constexpr const char* kStartEvent = "cover_cutter_start";
constexpr const char* kEndEvent = "cover_cutter_end";
}  // namespace

CutterSource* FindCutterSource(const Engine& engine) {
    CutterSource* found = nullptr;
    engine.ForEachObject([&](SceneObject& o) {
        // The walk goes on after a match, so this test makes the remaining visits do nothing and
        // keeps the first source.
        if (found || !o.ActiveInHierarchy() || o.IsDestroyed()) return;
        for (auto& b : o.Behaviours())
            if (auto* source = dynamic_cast<CutterSource*>(b.get()); source && !b->IsDestroyed()) {
                found = source;
                return;
            }
    });
    return found;
}

void DragCutter::OnStarted() {
    // A source that is found replaces the scene's value even when it returns null; with no source
    // the scene's value stays.
    if (CutterSource* scene = FindCutterSource(Object().GetEngine()))
        actualCutter = scene->ActualCutter();
    startposition = GetTransform().LocalPosition();
    if (auto* firebase = FirebaseInitialize::instance.Get()) firebase->LogEventGame(kStartEvent);
    GameAnalytics::NewDesignEvent(kStartEvent);
}

void DragCutter::OnPressBegan() {
    held_ = VideoPanals::touch;
    if (!held_) return;
    if (home_.IsActive()) {
        // Caught on its way home: it is in the hand again, and touches things again.
        home_.Kill();
        // A killed flight does not reach its completion callback, so the colliders have to be
        // switched on here.
        SetColliders(true);
    }
    ShowIfThere(Indicator, false);
    drag_.Press(GetTransform());
    if (inpanal) Tweens::Scale(GetTransform(), ScaleTo, kGrowSeconds).SetLink(*this);
    ActionDownEvent.Call();
}

void DragCutter::OnPressDragged() {
    if (!held_ || !VideoPanals::touch) return;
    drag_.Drag(GetTransform());
    ActionMoveEvent.Call();
}

void DragCutter::OnPressReleased() {
    held_ = false;
    SetColliders(false);
    // A release also follows a refused press, perhaps during a flight; the old tween goes first so
    // that two do not move the same transform.
    home_.Kill();
    // The rest position is local, so the flight home is too: a cutter in a moved or scaled
    // panel comes back to where it rested.
    home_ = Tweens::LocalMove(GetTransform(), startposition, kReturnSeconds)
                .SetLink(*this)
                .OnComplete([this] { SetColliders(true); });
    drag_.Release();
    ActionUpEvent.Call();
}

void DragCutter::OnDisabled() {
    GameAnalytics::NewDesignEvent(kEndEvent);
    if (auto* firebase = FirebaseInitialize::instance.Get()) firebase->LogEventGame(kEndEvent);
}

void DragCutter::OnDestroyed() {
    home_.Kill();
}

void DragCutter::SetColliders(bool on) {
    // The cutter's own collider is switched first, so a missing actualCutter does not keep it from
    // changing.
    if (auto* own = Object().Get<BoxCollider>()) own->SetEnabled(on);
    SceneObject* cutter = actualCutter.Get();
    if (!cutter) {
        Log::Error(Str("DragCutter on '", Object().Name(), "': actualCutter ",
                       actualCutter.Gone() ? "is gone" : "is not set"));
        return;
    }
    if (auto* box = cutter->Get<BoxCollider>())
        box->SetEnabled(on);
    else
        Log::Error(Str("DragCutter on '", Object().Name(), "': actualCutter '", cutter->Name(),
                       "' has no BoxCollider"));
}

}  // namespace cs
