// collisionScript: turns the case into paint. It sits with the spray collider and gets its
// trigger contacts: an unpainted cell (tag "colorCollider") is used up once (renamed
// "White" + n, collider off) and a paint spot is spawned at the spray point; a fresh spot
// (tag "Paints") is tinted to bottleColor. Each spot adds 0.01 to the progress bar; past 0.8
// the bottle `can` is switched off and its DragScript destroyed, which ends the step.
// With `can` never set (free style) spots are laid without limit; a `can` that is gone is an
// error and lays no more progress.
#pragma once

#include <string>
#include <vector>

#include "level/Cells.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/Template.h"

namespace cs {

class BoxCollider;
class UiImage;

class collisionScript : public Behaviour {
public:
    static constexpr const char* kCellTag = "colorCollider";
    static constexpr const char* kSpotTag = "Paints";
    static constexpr const char* kUsedMark = kUsedCellMark;  // names of used cells and spots
    static constexpr float kProgressPerSpot = 0.01f;         // fill of the progress bar
    static constexpr float kDoneAbove = 0.8f;                // fill that ends the step
    static constexpr float kTintTime = 0.25f;                // seconds
    static constexpr float kCanFadeAlpha = 0.5f;
    static constexpr float kCanFadeTime = 0.1f;  // seconds

    // ---- set by the scene ----
    Handle<SceneObject> can;  // the bottle; never set: no progress and no end
    Color bottleColor{};
    Template colorPrefab;           // the paint spot: sprite renderer, box collider, "Paints"
    Handle<SceneObject> spraySpot;  // spots are spawned here
    Handle<SceneObject> PP;         // optional: parent of every spot (else they stay in the world)
    std::vector<Handle<BoxCollider>> colorClones;  // every spot laid
    Handle<UiImage> Loading;                       // progress bar fill, needed with a can
    Handle<SceneObject> indicator;                 // optional: hint hidden when the step ends

    // ---- operations ----
    void enablePrefabsCollider();
    void startGeneratingSpots();

    // ---- read by tests ----
    int NextCellNumber() const { return nextCell_; }

    void RequireFields(RequiredFields& fields) const override;
    void OnTriggerStart(Collider& other) override;
    const OperationTable* Operations() const override;

private:
    void SpawnSpot();
    void Finish(SceneObject& bottle);

    std::string usedName_;  // the name of the last used cell, which its spot takes too
    int nextCell_ = 1;
};

}  // namespace cs
