// Inside the physics world: the Box2D world and the records that tie colliders and
// bodies to it. Only the physics module includes this header.
//
// Where fixtures live:
//  - a collider under a user Body (its own object or an ancestor) lives on that body;
//  - a collider without one lives on a shared static "ground" body (pages of a few
//    hundred fixtures, shapes in world coordinates) while it stays where it was made;
//  - once its transform moves it goes to a hidden proxy body of its object: a dynamic
//    body with gravity 0, no sleep and a very large mass, placed where the transform is
//    before each step; a proxy that rests and touches nothing returns to the ground.
// Moving a fixture between bodies (and rebuilding it for a new scale or outline) keeps
// its contacts: the ends Box2D reports on the way are held back until after the next
// step, and a start for the same pair in that step cancels them.
// On a proxy a new scale or outline is taken in place when it makes as many pieces as
// before, and its contacts simply stay.
//
// Many colliders joining the ground at once (a case covered in thousands of paint cells)
// would cost one frame Box2D's insertion and first pair search for every one of them. A
// step builds at most kGroundBuildsPerStep of them; the rest wait, in the order they came,
// with their world bounds, and join over the next steps. A waiting collider can only ever
// touch something that is not static, so before every step each one near a fixture of a
// moving body is built at once, and a query first builds those in its way: contacts start
// in the same step, and queries see the same colliders, as if all had joined together.
#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace cs::detail {

struct BodyRec;
class PhysicsImpl;

struct ColliderRec {
    PhysicsImpl* owner = nullptr;
    Collider* collider = nullptr;
    Transform* transform = nullptr;
    BodyRec* home = nullptr;  // null until built
    std::vector<b2Fixture*> fixtures;
    Affine2 baked{};  // local shape -> home body space, as the fixtures were built
    size_t homeIndex = 0;
    long pendingIndex = -1;  // in the pending-build list
    long dirtyIndex = -1;    // in the rebuild list
    long waitIndex = -1;     // in the list of ground colliders waiting to be built
    b2AABB waitBounds{};     // world bounds while waiting, with a margin
};

enum class Role { Ground, Proxy, Static, Kinematic, Dynamic };

struct BodyRec {
    PhysicsImpl* owner = nullptr;
    Role role = Role::Ground;
    b2Body* body = nullptr;  // null while pending
    Body* user = nullptr;    // the behaviour, for user bodies
    Transform* transform = nullptr;
    std::vector<ColliderRec*> members;
    bool dead = false;
    uint64_t lastMoveStep = 0;
    b2Vec2 pose{0, 0};  // proxy: where its transform is; movers: last written back
    float angle = 0;
    long listIndex = -1;  // in the list of its role (pending, proxies, movers)
};

// What the world knows about one watched transform.
struct Track {
    std::vector<ColliderRec*> colliders;
    BodyRec* userBody = nullptr;  // a built, live user body on this transform
    BodyRec* pendingBody = nullptr;
    BodyRec* proxy = nullptr;
    bool Empty() const { return colliders.empty() && !userBody && !pendingBody && !proxy; }
};

struct PairKey {
    uint64_t lo = 0, hi = 0;
    bool operator==(const PairKey&) const = default;
};
struct PairKeyHash {
    size_t operator()(const PairKey& k) const {
        return std::hash<uint64_t>()(k.lo * 0x9E3779B97F4A7C15ull ^ k.hi);
    }
};

struct PairState {
    Collider* a = nullptr;  // the lower serial
    Collider* b = nullptr;
    int count = 0;
    bool trigger = false;
    bool limbo = false;  // count fell to 0 while a fixture was being moved
};

struct ContactEvent {
    enum Kind { TriggerStart, TriggerEnd, CollisionStart } kind = TriggerStart;
    Collider* a = nullptr;
    Collider* b = nullptr;
    Body* bodyA = nullptr;
    Body* bodyB = nullptr;
    Vec2 point, normal;  // normal from a toward b
    Vec2 velocityA, velocityB;
};

class PhysicsImpl : public b2ContactListener, public b2ContactFilter {
public:
    PhysicsImpl();
    ~PhysicsImpl() override;

    // ---- from the components ----
    void AddCollider(Collider& c);
    void RemoveCollider(Collider& c, bool fromDestructor = false);
    void ForgetCollider(Collider& c);
    void ShapeChanged(Collider& c);
    void AddBody(Body& b);
    void RemoveBody(Body& b);
    void ApplyBodySettings(Body& b);
    Vec2 BodyVelocity(const Body& b) const;
    float BodyAngularVelocity(const Body& b) const;
    void BodyVelocityChanged(Body& b);
    void BodyForce(Body& b);
    Body* AttachedBody(const Collider& c);
    bool TestPoint(Collider& c, Vec2 p);

    // ---- the world ----
    void Sync();
    void StepWorld(float dt);
    std::vector<Collider*> OverlapPoint(Vec2 p, uint32_t mask);
    std::vector<LineHit> LineQuery(Vec2 a, Vec2 b, uint32_t mask);
    int ContactCount(const Collider& a, const Collider& b) const;
    int ProxyCount() const { return static_cast<int>(proxies_.size()); }
    int WaitingCount() const { return static_cast<int>(waitCount_); }

    b2World world{b2Vec2(0, kDefaultGravityY)};
    PhysicsWorld::TopmostKey topmostKey;

    // ---- b2ContactListener ----
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

    // ---- b2ContactFilter ----
    // Two solid fixtures of which neither is on a user dynamic body never push each other
    // and send no hook: Box2D makes no contact for them, so a moving proxy that rests
    // among solid colliders returns to the ground and nothing steps it.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

private:
    Track& TrackOf(Transform* t);
    void DropTrackIfEmpty(Transform* t);

    BodyRec* NearestUserBody(Transform* t) const;
    BodyRec* BodylessHome(Transform* t);
    BodyRec* GroundPage();
    BodyRec* EnsureProxy(Transform* t, Track& tr);
    void DestroyProxy(BodyRec* p);
    void DropIdleProxy(Transform* t);
    void DestroyBodyRec(BodyRec* r);

    Affine2 Placement(const BodyRec* home, const Transform* t) const;
    void Build(ColliderRec* cr, BodyRec* home);
    void DestroyFixtures(ColliderRec* cr, bool keepContacts);
    void Detach(ColliderRec* cr);
    void Move(ColliderRec* cr, BodyRec* home);
    bool Reshape(ColliderRec* cr);
    bool TryBuildOnGround(ColliderRec* cr);
    void Wait(ColliderRec* cr);
    void StopWaiting(ColliderRec* cr);
    void BuildWaitingNearMovers();
    void BuildWaitingIn(const b2AABB& box);
    void BuildWaitingInTurn();
    void RefreshMass(BodyRec* r);
    void BuildBody(BodyRec* r);
    void RehomeSubtree(Transform* t);
    void ProcessMoved();
    void PreStep();
    void WriteBack();
    void ResolveLimbo();
    void Dispatch();
    void Deliver(const ContactEvent& e);
    void EndLimboPairsOf(const Collider& c);
    bool EventsMention(const Collider& c) const;
    bool HasTouching(b2Body* b) const;
    PairKey KeyOf(const Collider& a, const Collider& b) const;

    std::unordered_map<const Transform*, Track> tracks_;
    std::vector<ColliderRec*> pendingColliders_;
    std::vector<ColliderRec*> dirtyColliders_;
    std::vector<BodyRec*> pendingBodies_;
    std::vector<BodyRec*> deadBodies_;
    std::vector<BodyRec*> groundPages_;
    size_t openPage_ = 0;                // no ground page before this one has room
    std::vector<ColliderRec*> waiting_;  // in arrival order; null where one left early
    size_t waitHead_ = 0;                // the first slot that may still hold one
    size_t waitCount_ = 0;               // live entries in waiting_
    size_t groundBudget_ = 0;            // ground builds left in this step
    std::vector<BodyRec*> proxies_;
    std::vector<BodyRec*> movers_;  // user dynamic and kinematic bodies
    std::unordered_set<BodyRec*> allBodies_;

    std::unordered_set<b2Contact*> counted_;
    std::unordered_map<PairKey, PairState, PairKeyHash> pairs_;
    std::vector<PairKey> limbo_;
    std::vector<ContactEvent> events_;
    bool keepContacts_ = false;  // ends reported now come from moving a fixture
    bool dispatching_ = false;
    bool syncing_ = false;
    bool builtSinceStep_ = false;  // fixtures made since Box2D last stepped
    uint64_t step_ = 0;
};

}  // namespace cs::detail
