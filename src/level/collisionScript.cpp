#include "level/collisionScript.h"

#include "level/DragScript.h"
#include "level/LevelRefs.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenTarget.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiImage.h"

namespace cs {
namespace {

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
        Tweens::To(
            TweenTarget(r), [r] { return r->color; }, [r](Color c) { r->color = c; }, bottleColor,
            kTintTime);
    }
}

void collisionScript::startGeneratingSpots() {
    SpawnSpot();
}

void collisionScript::RequireFields(RequiredFields& f) const {
    f.Need("colorPrefab", static_cast<bool>(colorPrefab));
    f.Need("spraySpot", spraySpot);
    if (can) f.Need("Loading", Loading);
}

void collisionScript::SpawnSpot() {
    Engine& e = Object().GetEngine();
    if (!colorPrefab) {
        Log::Error(Str("collisionScript on '", Object().Name(), "': colorPrefab is not set"));
        return;
    }
    SceneObject* at = Needed(*this, spraySpot, "spraySpot");
    if (!at) return;
    SceneObject& made = e.Instantiate(colorPrefab);
    made.GetTransform().SetPosition(at->GetTransform().Position());
    if (SceneObject* parent = PP.Get())
        made.GetTransform().SetParent(&parent->GetTransform(), true);
    made.SetActive(true);
    made.SetName(color);
    if (auto* box = made.Get<BoxCollider>()) colorClones.emplace_back(box);

    if (!can && !can.Gone()) return;  // free style: no progress
    SceneObject* bottle = Needed(*this, can, "can");
    UiImage* bar = bottle ? Needed(*this, Loading, "Loading") : nullptr;
    if (!bar) return;
    bar->SetFillAmount(bar->FillAmount() + kProgressPerSpot);
    if (bar->FillAmount() > kDoneAbove) Finish(*bottle);
}

void collisionScript::Finish(SceneObject& bottle) {
    ShowIfThere(indicator, false);
    if (auto* box = bottle.Get<BoxCollider>()) box->SetEnabled(false);
    if (auto* r = bottle.Get<SpriteRenderer>())
        Tweens::Fade(
            TweenTarget(r), [r] { return r->color; }, [r](Color c) { r->color = c; }, kCanFadeAlpha,
            kCanFadeTime);
    if (auto* spray = bottle.Get<DragScript>()) Object().GetEngine().Destroy(spray);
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
