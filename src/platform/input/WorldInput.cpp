/*
 * Connects Input to the objects of the world. LinkWorldInput registers a hit tester, which turns a
 * screen point into a world point for the physics world, and a locator, which measures an object's
 * colliders on screen.
 */
#include "platform/input/WorldInput.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Camera.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace cs {
namespace {

// Returning nullopt passes the question on to the next locator, and in the end to Input's default
// box.
std::optional<ScreenPlace> ColliderPlace(SceneObject& o) {
    auto colliders = o.GetAll<Collider>();
    if (colliders.empty()) return std::nullopt;
    const Camera& cam = Camera::Main();
    const Transform& t = o.GetTransform();
    // Starts inside out so that the first point sets both corners; if no point is added, lo.x
    // stays above hi.x.
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    auto add = [&](Vec2 world) {
        Vec2 s = cam.WorldToScreen({world.x, world.y, 0}).xy();
        lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
        hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
    };
    for (Collider* c : colliders) {
        ColliderShape shape = c->LocalShape();
        if (shape.circle) {
            Vec2 centre = t.TransformPoint(shape.center);
            Vec3 scale = t.LossyScale();
            // The larger axis counts, without its sign: radius 0.5 at scale (2, -3) gives 1.5.
            float r = shape.radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
            add(centre - Vec2{r, r});
            add(centre + Vec2{r, r});
        } else {
            for (Vec2 p : shape.points) add(t.TransformPoint(p));
        }
    }
    if (lo.x > hi.x) return std::nullopt;  // shapes without points
    return ScreenPlace{cam.WorldToScreen(t.Position()).xy(), {lo, hi}};
}

}  // namespace

void LinkWorldInput(Engine& engine) {
    Input& in = engine.System<Input>();
    Engine* e = &engine;
    in.AddHitTester(Input::kWorldHitPriority, [e](Vec2 screen) -> SceneObject* {
        PhysicsWorld& physics = e->System<PhysicsWorld>();
        return physics.TopmostAt(Camera::Main().ScreenToWorld({screen.x, screen.y, 0}).xy());
    });
    in.AddLocator(Input::kWorldHitPriority, ColliderPlace);
}

}  // namespace cs
