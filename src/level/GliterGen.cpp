/*
 * Turns touched cells into numbered spots. A trigger contact fixes the name in color, switches the
 * cell's collider off and then calls instantiatePrefabs, which reads that name, so color has to be
 * set first.
 */
#include "level/GliterGen.h"

#include "level/Cells.h"
#include "level/LevelRefs.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"

namespace cs {

void GliterGen::RequireFields(RequiredFields& fields) const {
    fields.Need("colorPrefab", static_cast<bool>(colorPrefab));
    fields.Need("spraySpot", spraySpot);
}

void GliterGen::OnTriggerStart(Collider& other) {
    SceneObject& touched = other.Object();
    if (!NamedUsed(touched.Name()) && touched.CompareTag(kCellTag)) {
        // The first cell gives "White1" and leaves i at 2. The number is used up even if the spot
        // cannot be made.
        color = kUsedCellMark + std::to_string(i);
        SwitchOffCell(other);
        ++i;
        instantiatePrefabs();
    }
    if (NamedUsed(touched.Name()) && touched.CompareTag(kSpotTag)) SwitchOffCell(other);
}

void GliterGen::instantiatePrefabs() {
    if (!colorPrefab) {
        Log::Error(Str("GliterGen on '", Object().Name(), "': colorPrefab is not set"));
        return;
    }
    SceneObject* sprayPoint = Needed(*this, spraySpot, "spraySpot");
    if (!sprayPoint) return;
    SceneObject& spot = Object().GetEngine().Instantiate(colorPrefab);
    // Placed in world space before it gets a parent, so the spray point's position counts and not
    // an offset within PP.
    spot.GetTransform().SetPosition(sprayPoint->GetTransform().Position());
    // An unset PP leaves the spot loose without a message; one that was set and has gone is
    // logged.
    if (SceneObject* parent = PP.Get())
        spot.GetTransform().SetParent(&parent->GetTransform(), true);
    else if (PP.Gone())
        Log::Error(Str("GliterGen on '", Object().Name(), "': PP is gone; the spot stays loose"));
    spot.SetActive(true);
    spot.SetName(color);
}

const OperationTable* GliterGen::Operations() const {
    static const OperationTable table =
        OperationTable::Of<GliterGen>().Add("instantiatePrefabs", &GliterGen::instantiatePrefabs);
    return &table;
}

}  // namespace cs
