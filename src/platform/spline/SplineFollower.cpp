/*
 * Each frame OnFrame advances a distance by speed and frame time, wraps or clamps it against the
 * path's length, and lets Place turn it into a position. SetPath and Reset both restart the ride,
 * but only Reset moves the object at once.
 */
#include "platform/spline/SplineFollower.h"

#include <cmath>

#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace cs {

void SplineFollower::Reset() {
    distance_ = startOffset;
    running_ = true;
    completed_ = false;
    Place();
}

void SplineFollower::SetPath(SplinePath* newPath) {
    path = newPath;
    distance_ = startOffset;
    running_ = true;
    completed_ = false;
    placed_ = false;
    reportedLost_ = false;
}

void SplineFollower::Place() {
    SplinePath* p = path.Get();
    if (!p || p->Points().size() < 2) return;
    GetTransform().SetPosition(p->PointAtDistance(distance_));
    placed_ = true;
}

void SplineFollower::RequireFields(RequiredFields& fields) const {
    if (!pathAtRunTime) fields.Need("path", path);
}

void SplineFollower::OnFrame() {
    SplinePath* p = path.Get();
    if (!p && path.Gone() && !reportedLost_) {
        reportedLost_ = true;
        Log::Error(Str("spline follower on '", Name(), "': its path is gone; it stands still"));
    }
    if (p) reportedLost_ = false;
    if (!p || p->Points().size() < 2) return;
    // Until Place has succeeded once, the ride begins at startOffset, even if that was set late or
    // the path arrived late.
    if (!placed_) distance_ = startOffset;
    if (running_ && !completed_) {
        distance_ += speed * Object().GetEngine().DeltaTime();
        float length = p->Length();
        if (loop && length > 0) {
            // fmod keeps the sign: on length 10, 12 becomes 2, while -3 stays -3 and needs the
            // length added to give 7.
            distance_ = std::fmod(distance_, length);
            if (distance_ < 0) distance_ += length;
        } else if (distance_ >= length) {
            distance_ = length;
            completed_ = true;
            running_ = false;
        } else if (distance_ < 0) {
            // Running backwards stops at the start without completing, so a positive speed can
            // move it on again.
            distance_ = 0;
        }
    }
    Place();
}

}  // namespace cs
