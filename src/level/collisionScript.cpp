/*
 * Lays paint in answer to trigger contacts. A contact with an unused cell marks that cell and
 * calls SpawnSpot, which gives the new spot the same marked name; when the spot makes its own
 * contact, that name together with its tag selects the tint branch. SpawnSpot also advances the
 * progress bar and calls Finish once the bar passes its mark. usedName_ and nextCell_ carry the
 * naming from one contact to the next, so the rename has to come before the spawn.
 */
#include "level/collisionScript.h"

#include "level/Cells.h"
#include "level/DragScript.h"
#include "level/LevelRefs.h"
#include "level/SpriteFade.h"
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

void collisionScript::OnTriggerStart(Collider& other) {
    SceneObject& touched = other.Object();
    // The name is read before the rename below, so a cell that already carries the mark fails the
    // first test and lays no second spot.
    const bool used = NamedUsed(touched.Name());

    if (!used && touched.CompareTag(kCellTag)) {
        usedName_ = kUsedMark + std::to_string(nextCell_);
        touched.SetName(usedName_);
        SwitchOffCell(other);
        ++nextCell_;
        SpawnSpot();
    }
    // The name is tested afresh because the branch above may just have changed it; the tag test is
    // what keeps a newly used cell from being tinted as a spot.
    if (NamedUsed(touched.Name()) && touched.CompareTag(kSpotTag)) {
        SwitchOffCell(other);
        auto* renderer = touched.Get<SpriteRenderer>();
        if (!renderer) return;
        Tweens::To(
            TweenTarget(renderer), [renderer] { return renderer->GetColor(); },
            [renderer](Color colour) { renderer->SetColor(colour); }, bottleColor, kTintTime);
    }
}

void collisionScript::startGeneratingSpots() {
    SpawnSpot();
}

void collisionScript::RequireFields(RequiredFields& fields) const {
    fields.Need("colorPrefab", static_cast<bool>(colorPrefab));
    fields.Need("spraySpot", spraySpot);
    // The bar is required only along with a bottle, since SpawnSpot returns before touching it in
    // free style.
    if (can) fields.Need("Loading", Loading);
}

void collisionScript::SpawnSpot() {
    Engine& engine = Object().GetEngine();
    if (!colorPrefab) {
        Log::Error(Str("collisionScript on '", Object().Name(), "': colorPrefab is not set"));
        return;
    }
    SceneObject* sprayPoint = Needed(*this, spraySpot, "spraySpot");
    if (!sprayPoint) return;
    SceneObject& spot = engine.Instantiate(colorPrefab);
    spot.GetTransform().SetPosition(sprayPoint->GetTransform().Position());
    if (SceneObject* parent = PP.Get())
        spot.GetTransform().SetParent(&parent->GetTransform(), true);
    spot.SetActive(true);
    spot.SetName(usedName_);
    // Contacts switch spot colliders off one by one; these handles let enablePrefabsCollider
    // switch them all on again later.
    if (auto* box = spot.Get<BoxCollider>()) colorClones.emplace_back(box);

    // An empty handle alone does not tell the two cases apart: Gone() separates a bottle that was
    // never set from one that has since gone, which falls through to Needed and stops at the null
    // bar.
    if (!can && !can.Gone()) return;  // free style: no progress
    SceneObject* bottle = Needed(*this, can, "can");
    UiImage* bar = bottle ? Needed(*this, Loading, "Loading") : nullptr;
    if (!bar) return;
    bar->SetFillAmount(bar->FillAmount() + kProgressPerSpot);
    // The comparison is strict. From an empty bar 80 spots bring the fill to about 0.80, so
    // rounding settles whether the 80th ends the step; the 81st does at the latest.
    if (bar->FillAmount() > kDoneAbove) Finish(*bottle);
}

// Each component is looked up on its own, so a bottle that lacks one still gets the other steps.
// The bottle object itself stays active and is only faded.
void collisionScript::Finish(SceneObject& bottle) {
    ShowIfThere(indicator, false);
    if (auto* box = bottle.Get<BoxCollider>()) box->SetEnabled(false);
    if (auto* renderer = bottle.Get<SpriteRenderer>())
        FadeSprite(*renderer, kCanFadeAlpha, kCanFadeTime);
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
