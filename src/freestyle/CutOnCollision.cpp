/*
 * Turns one contact with the cutter into a line query followed by a series of cuts. The hits are
 * copied into a list of handles before the first cut, because cutting creates and may destroy
 * objects while the list is being worked through.
 */
#include "freestyle/CutOnCollision.h"

#include <vector>

#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/cutting/LineCut.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"

namespace cs {

void CutOnCollision::OnTriggerStart(Collider& other) {
    if (!other.Object().CompareTag(kCutterTag)) return;
    LinecastCut(start, end, layerMask);
}

void CutOnCollision::LinecastCut(Vec2 lineStart, Vec2 lineEnd, uint32_t mask) {
    Engine& engine = Object().GetEngine();
    std::vector<Handle<SceneObject>> hit;
    for (const LineHit& h : engine.System<PhysicsWorld>().LineQuery(lineStart, lineEnd, mask))
        hit.emplace_back(&h.collider->Object());

    for (const Handle<SceneObject>& listed : hit) {
        SceneObject* object = listed.Get();
        if (!object) continue;  // destroyed by an earlier cut's hooks
        LineCutResult result = LineCut(*object, lineStart, lineEnd);
        // A failed cut leaves the whole loop, while an outcome that is neither Failed nor Cut
        // skips just this object.
        if (result.outcome == CutOutcome::Failed) return;  // logged by the cut
        if (result.outcome != CutOutcome::Cut) continue;
        // The velocity stays zero when the cut object has no Body, and the piece still gets a body
        // of its own.
        Vec2 velocity{};
        if (Body* body = object->Get<Body>())
            velocity = body->Velocity();
        else
            Log::Warning(Str("CutOnCollision on '", Object().Name(), "': cut object '",
                             object->Name(), "' has no Body; its piece falls from rest"));
        result.second->Add<Body>().SetVelocity(velocity);
    }
}

}  // namespace cs
