// CutOnCollision: a trigger that splits the sprite objects lying across a fixed line the
// moment the cutter (tagged "Cut") touches it. Every object the line meets on `layerMask` is
// listed first, then cut in that order, so the pieces one contact makes are not cut again by
// it; an object the line meets with two colliders is listed twice (the second visit finds
// nothing more to cut). Each cut-off piece gets a dynamic body moving as the object it came
// from did, and falls away. A cut that fails is logged and ends that contact's cutting.
#pragma once

#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/physics/PhysicsWorld.h"

namespace cs {

class CutOnCollision : public Behaviour {
public:
    static constexpr const char* kCutterTag = "Cut";

    // ---- set by the scene ----
    Vec2 start{};  // world units: the cut line goes through start and end, past both
    Vec2 end{};
    uint32_t layerMask = kAllLayers;  // layers whose colliders the line may cut

    // Cuts everything the segment lineStart -> lineEnd crosses on the masked layers.
    void LinecastCut(Vec2 lineStart, Vec2 lineEnd, uint32_t mask);

    void OnTriggerStart(Collider& other) override;
};

}  // namespace cs
