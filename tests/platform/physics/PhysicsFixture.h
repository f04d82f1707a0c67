// Small scenes for the physics tests: a shared log of contact hooks and helpers that
// make objects with colliders.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/physics/Body.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PolygonCollider.h"
#include "testworld/TestWorld.h"

namespace cs::testing {

using HookLog = std::vector<std::string>;

// Writes "self+other" at a trigger start, "self-other" at its end, "self!other" at a
// collision start.
class Recorder : public Behaviour {
public:
    // The log is kept as a pointer, so it must outlive the world that owns this recorder: declare
    // it before the TestWorld.
    explicit Recorder(HookLog& log) : log_(&log) {}
    void OnTriggerStart(Collider& other) override { log_->push_back(Name() + "+" + other.Name()); }
    void OnTriggerEnd(Collider& other) override { log_->push_back(Name() + "-" + other.Name()); }
    void OnCollisionStart(const Collision& c) override {
        log_->push_back(Name() + "!" + c.other->Name());
        collisions.push_back(c);
    }
    // Filled in step with the "!" entries, so a test can read a collision's details, not only the
    // names. Clearing the log leaves it as it is.
    std::vector<Collision> collisions;

private:
    HookLog* log_;
};

enum class Shape { Box, Circle, Polygon };

// The size is the full width for each shape: a box's side, a circle's diameter, a hexagon's
// distance between opposite corners.
inline Collider& AddShape(SceneObject& o, Shape shape, float size, bool trigger) {
    Collider* c = nullptr;
    switch (shape) {
        case Shape::Box: {
            auto& b = o.Add<BoxCollider>();
            b.SetSize({size, size});
            c = &b;
            break;
        }
        case Shape::Circle: {
            auto& b = o.Add<CircleCollider>();
            b.SetRadius(size / 2);
            c = &b;
            break;
        }
        case Shape::Polygon: {  // a hexagon
            auto& b = o.Add<PolygonCollider>();
            std::vector<Vec2> pts;
            for (int i = 0; i < 6; ++i) {
                float a = i * kPi / 3;
                // With size 0.5 the corners lie 0.25 from the centre, the first at (0.25, 0), so
                // the hexagon is 0.5 wide but only about 0.433 high.
                pts.push_back({std::cos(a) * size / 2, std::sin(a) * size / 2});
            }
            b.SetPoints(pts);
            c = &b;
            break;
        }
    }
    c->SetTrigger(trigger);
    return *c;
}

// The object comes back with a recorder but no collider, so the caller adds the shape.
inline SceneObject& MakeAt(TestWorld& w, const std::string& name, Vec3 pos, HookLog& log,
                           SceneObject* parent = nullptr) {
    SceneObject& o = w.Create(name, parent);
    o.GetTransform().SetPosition(pos);
    o.Add<Recorder>(log);
    return o;
}

// Entries must match in full: "+c1" does not count "+c10".
inline int CountOf(const HookLog& log, const std::string& entry) {
    return static_cast<int>(std::count(log.begin(), log.end(), entry));
}
// Gives the first match, or -1 when the entry is absent.
inline long IndexOf(const HookLog& log, const std::string& entry) {
    auto it = std::find(log.begin(), log.end(), entry);
    return it == log.end() ? -1 : static_cast<long>(it - log.begin());
}

// The engine must already hold a PhysicsWorld, since the result is dereferenced here.
inline PhysicsWorld& Physics(TestWorld& w) {
    return *w.engine().GetSystem<PhysicsWorld>();
}

}  // namespace cs::testing
