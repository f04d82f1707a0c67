// GliterGen: lays a spot under the spray point for every fresh cell (tag "colorCollider") its
// trigger collider touches, like the spray painter but with no progress. The cell's collider
// is switched off, so each cell yields one spot; spots are named "White" + n, and one that
// touches the collider (tag "Paints") is switched off too.
#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Template.h"

namespace cs {

class GliterGen : public Behaviour {
public:
    static constexpr const char* kCellTag = "colorCollider";
    static constexpr const char* kSpotTag = "Paints";

    // ---- set by the scene ----
    Template colorPrefab;           // the spot
    Handle<SceneObject> spraySpot;  // spots appear at its world position
    Handle<SceneObject> PP;         // optional: parent of the spots

    // ---- operations ----
    void instantiatePrefabs();

    // ---- read by tests ----
    int NextSpotNumber() const { return i; }

    void RequireFields(RequiredFields& fields) const override;
    void OnTriggerStart(Collider& other) override;
    const OperationTable* Operations() const override;

private:
    std::string color;  // the name of the next spot
    int i = 1;
};

}  // namespace cs
