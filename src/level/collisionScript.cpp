#include "level/collisionScript.h"

#include "level/DragScript.h"
#include "platform/core/Engine.h"
#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenTarget.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiImage.h"

namespace cs {
namespace {

bool HasTweens(Engine& e) {
    return e.GetSystem<Tweens>() != nullptr;
}

void SwitchOff(Collider& touched) {
    if (auto* box = touched.Object().Get<BoxCollider>())
        box->SetEnabled(false);
    else
        touched.SetEnabled(false);
}

}  // namespace

void collisionScript::OnTriggerStart(Collider& other) {
    SceneObject& o = other.Object();
    const bool used = o.Name().find(kUsedMark) != std::string::npos;

    if (!used && o.CompareTag(kCellTag)) {
        color = kUsedMark + std::to_string(i);
        o.SetName(color);
        SwitchOff(other);
        ++i;
        SpawnSpot();
    }
    if (o.Name().find(kUsedMark) != std::string::npos && o.CompareTag(kSpotTag)) {
        SwitchOff(other);
        auto* r = o.Get<SpriteRenderer>();
        if (!r) return;
        if (!HasTweens(Object().GetEngine())) {
            r->color = bottleColor;
            return;
        }
        Tweens::To(
            TweenTarget(r), [r] { return r->color; }, [r](Color c) { r->color = c; }, bottleColor,
            kTintTime);
    }
}

void collisionScript::startGeneratingSpots() {
    SpawnSpot();
}

void collisionScript::SpawnSpot() {
    Engine& e = Object().GetEngine();
    if (!colorPrefab || !spraySpot) {
        Log::Error(Str("collisionScript on '", Object().Name(),
                       "': ", !colorPrefab ? "colorPrefab" : "spraySpot", " is not set"));
        return;
    }
    SceneObject& made = e.Instantiate(colorPrefab);
    made.GetTransform().SetPosition(spraySpot->GetTransform().Position());
    if (PP) made.GetTransform().SetParent(&PP->GetTransform(), true);
    made.SetActive(true);
    made.SetName(color);
    if (auto* box = made.Get<BoxCollider>()) colorClones.emplace_back(box);

    if (!can) return;
    if (!Loading) {
        Log::Error(Str("collisionScript on '", Object().Name(), "': Loading is not set"));
        return;
    }
    Loading->SetFillAmount(Loading->FillAmount() + kProgressPerSpot);
    if (Loading->FillAmount() > kDoneAbove) Finish();
}

void collisionScript::Finish() {
    if (indicator) indicator->SetActive(false);
    if (auto* box = can->Get<BoxCollider>()) box->SetEnabled(false);
    if (auto* r = can->Get<SpriteRenderer>()) {
        if (HasTweens(Object().GetEngine()))
            Tweens::Fade(
                TweenTarget(r), [r] { return r->color; }, [r](Color c) { r->color = c; },
                kCanFadeAlpha, kCanFadeTime);
        else
            r->color.a = kCanFadeAlpha;
    }
    if (auto* bottle = can->Get<DragScript>()) Object().GetEngine().Destroy(bottle);
}

void collisionScript::enablePrefabsCollider() {
    for (auto& clone : colorClones)
        if (BoxCollider* box = clone.Get()) box->SetEnabled(true);
}

const OperationTable* collisionScript::Operations() const {
    static const OperationTable table =
        OperationTable::Of<collisionScript>()
            .Add("enablePrefabsCollider", &collisionScript::enablePrefabsCollider)
            .Add("startGeneratingSpots", &collisionScript::startGeneratingSpots);
    return &table;
}

}  // namespace cs
