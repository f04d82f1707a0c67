/*
 * Keeps a Box2D world in step with transforms, colliders and bodies. Additions are only recorded;
 * Sync turns them into fixtures, homing a collider on the nearest user body, its object's proxy or
 * a shared ground page. StepWorld syncs, builds waiting ground colliders, prepares the driven
 * bodies, steps Box2D, writes poses back, then settles pairs and delivers the queued events.
 * Because fixtures are remade when shapes or homes change, touching is counted per collider pair,
 * and a pair that drops to zero during a rebuild waits in limbo until the next step shows whether
 * it still touches.
 */
#include "platform/physics/PhysicsImpl.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Assert.h"
#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collision.h"

namespace cs::detail {
namespace {

constexpr size_t kGroundPageSize = 256;   // colliders per shared static body
constexpr uint64_t kProxyRestSteps = 30;  // steps a proxy rests before going back
constexpr float kDrivenMass = 1.0e6f;     // kilograms: proxies and kinematic bodies
constexpr float kFriction = 0.4f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kPoseTolerance = 1.0e-5f;  // world units or radians, relative above 1
// Slightly more than the distance under which b2PolygonShape::Set merges corners itself, so
// corners that survive the hull are not merged again there.
constexpr float kWeldDistance = 0.5f * b2_linearSlop + 1.0e-4f;  // world units
constexpr float kMinShapeArea = 1.0e-6f;                         // square world units
constexpr float kMinRadius = 1.0e-4f;                            // world units
constexpr float kPointProbe = 1.0e-4f;  // half size of the box a point query asks for
// Ground colliders one step builds before the rest wait for later steps; a level's whole
// scene joins below it.
constexpr size_t kGroundBuildsPerStep = 512;
// World units around a waiting collider's bounds: more than Box2D's fattening of both
// proxies, so a waiting collider is built before Box2D could pair it with anything.
constexpr float kWaitMargin = 4 * b2_aabbExtension + b2_polygonRadius;

bool Near(float a, float b) {
    return std::fabs(a - b) <=
           kPoseTolerance * std::max(1.0f, std::max(std::fabs(a), std::fabs(b)));
}
bool Near(b2Vec2 a, Vec2 b) {
    return Near(a.x, b.x) && Near(a.y, b.y);
}
bool Near(const Affine2& m, const Affine2& n) {
    return Near(m.a, n.a) && Near(m.b, n.b) && Near(m.c, n.c) && Near(m.d, n.d) &&
           Near(m.tx, n.tx) && Near(m.ty, n.ty);
}

b2Vec2 B2(Vec2 v) {
    return {v.x, v.y};
}
Vec2 V2(b2Vec2 v) {
    return {v.x, v.y};
}
// Twice the signed area of the triangle o, a, b: positive when b lies left of the line from o to
// a, zero when the three are collinear.
float Cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Shoelace sum over the closed outline; the absolute value makes the winding irrelevant. The unit
// square sums to 2 and gives 1, and an empty list gives 0.
float Area(const std::vector<Vec2>& p) {
    float s = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vec2& a = p[i];
        const Vec2& b = p[(i + 1) % p.size()];
        s += a.x * b.y - b.x * a.y;
    }
    return 0.5f * std::fabs(s);
}

// Counter-clockwise convex hull without collinear or welded points.
std::vector<Vec2> ConvexHull(std::vector<Vec2> pts) {
    // The chain below needs the points ordered by x, then y. This order also decides which of
    // several close points survives the welding: the first one.
    std::sort(pts.begin(), pts.end(),
              [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<Vec2> welded;
    for (Vec2 p : pts) {
        bool dup = false;
        for (Vec2 q : welded)
            if (Distance(p, q) < kWeldDistance) dup = true;
        if (!dup) welded.push_back(p);
    }
    if (welded.size() < 3) return {};
    std::vector<Vec2> h(2 * welded.size());
    size_t k = 0;
    // Lower chain, left to right. Popping on zero as well as on a right turn is what drops
    // collinear points.
    for (size_t i = 0; i < welded.size(); ++i) {
        while (k >= 2 && Cross(h[k - 2], h[k - 1], welded[i]) <= 0) --k;
        h[k++] = welded[i];
    }
    // Upper chain, right to left. The bound t stops it from popping corners of the finished lower
    // chain.
    for (size_t i = welded.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && Cross(h[k - 2], h[k - 1], welded[i - 1]) <= 0) --k;
        h[k++] = welded[i - 1];
    }
    // The upper chain ends on the starting point again, so the last entry is dropped: the unit
    // square collects five entries and keeps four. Points that all lie on one line leave two,
    // which PiecesOf turns away.
    h.resize(k > 0 ? k - 1 : 0);
    return h;
}

// Build stores the record in each fixture's user data, so a contact or query result leads straight
// back to its collider.
ColliderRec* RecOf(b2Fixture* f) {
    return reinterpret_cast<ColliderRec*>(f->GetUserData().pointer);
}
BodyRec* RecOf(b2Body* b) {
    return reinterpret_cast<BodyRec*>(b->GetUserData().pointer);
}
bool IsUserRole(Role r) {
    return r == Role::Static || r == Role::Kinematic || r == Role::Dynamic;
}

// Removes in constant time by moving the last element into the gap, so the list's order is not
// kept. The index field must mirror the position; an item with index -1 or one found in another
// list is ignored. Setting -1 comes last, because when the item is itself the last element the
// line before has just written its index.
template <class V, class T>
void SwapRemove(V& list, T* item, long T::*index) {
    long i = item->*index;
    if (i < 0 || i >= static_cast<long>(list.size()) || list[i] != item) return;
    list[i] = list.back();
    list[i]->*index = i;
    list.pop_back();
    item->*index = -1;
}

ContactEvent EndEvent(const PairState& p) {
    ContactEvent e;
    e.kind = ContactEvent::TriggerEnd;
    e.a = p.a;
    e.b = p.b;
    return e;
}

// Calls the hook on the behaviours of the collider's object. The object is tested again after each
// hook, since a hook may destroy or deactivate it, and the remaining behaviours must then not be
// called.
template <class F>
void SendTo(Collider* c, F&& hook) {
    SceneObject& o = c->Object();
    if (o.IsDestroyed() || !o.ActiveInHierarchy()) return;
    // Index loop: a hook may add behaviours to the object.
    for (size_t i = 0; i < o.Behaviours().size(); ++i) {
        Behaviour* b = o.Behaviours()[i].get();
        if (b->IsDestroyed()) continue;
        hook(*b);
        if (o.IsDestroyed() || !o.ActiveInHierarchy()) break;
    }
}

}  // namespace

PhysicsImpl::PhysicsImpl() : groundBudget_(kGroundBuildsPerStep) {
    world.SetContactListener(this);
    world.SetContactFilter(this);
}

PhysicsImpl::~PhysicsImpl() {
    world.SetContactListener(nullptr);
    world.SetContactFilter(nullptr);
    // A collider record sits in the list of its transform's track from AddCollider until it is
    // deleted, so this walk frees them. Clearing rec_ makes a collider that outlives the world
    // find no owner in its destructor.
    for (auto& [t, tr] : tracks_) {
        for (auto* cr : tr.colliders) {
            cr->collider->rec_ = nullptr;
            delete cr;
        }
    }
    for (auto* r : allBodies_) {
        if (r->user) r->user->rec_ = nullptr;
        delete r;
    }
}

// ---------------------------------------------------------------- records

Track& PhysicsImpl::TrackOf(Transform* t) {
    // A new track and SetWatched(true) belong together, just as DropTrackIfEmpty pairs erasing the
    // track with SetWatched(false).
    auto [it, fresh] = tracks_.try_emplace(t);
    if (fresh) t->SetWatched(true);
    return it->second;
}

void PhysicsImpl::DropTrackIfEmpty(Transform* t) {
    auto it = tracks_.find(t);
    if (it == tracks_.end() || !it->second.Empty()) return;
    tracks_.erase(it);
    t->SetWatched(false);
}

// Walks from the object itself to the root, so a body on a child wins over one on its parent.
// Bodies still pending do not count, which is why Sync builds them before it looks for homes.
BodyRec* PhysicsImpl::NearestUserBody(Transform* t) const {
    for (Transform* x = t; x; x = x->Parent()) {
        auto it = tracks_.find(x);
        if (it != tracks_.end() && it->second.userBody) return it->second.userBody;
    }
    return nullptr;
}

// Prefers a proxy the object already has, so that the collider moves with it. No proxy is made
// here; that happens in ProcessMoved, once a collider has actually moved.
BodyRec* PhysicsImpl::BodylessHome(Transform* t) {
    Track& tr = TrackOf(t);
    return tr.proxy ? tr.proxy : GroundPage();
}

// Pages before openPage_ are full, so the search starts there; Detach lowers it when a page loses
// a member. The 257th collider finds the first page full and opens a second one. Pages stay at the
// origin without rotation, so their fixtures are in world coordinates.
BodyRec* PhysicsImpl::GroundPage() {
    for (; openPage_ < groundPages_.size(); ++openPage_)
        if (groundPages_[openPage_]->members.size() < kGroundPageSize)
            return groundPages_[openPage_];
    auto* r = new BodyRec;
    r->role = Role::Ground;
    b2BodyDef d;
    d.type = b2_staticBody;
    d.userData.pointer = reinterpret_cast<uintptr_t>(r);
    r->body = world.CreateBody(&d);
    r->listIndex = static_cast<long>(groundPages_.size());
    groundPages_.push_back(r);
    allBodies_.insert(r);
    return r;
}

// A proxy carries the colliders of an object that moves without a body. It is a dynamic Box2D body
// because Box2D pairs two bodies only if one of them is dynamic, and a moving trigger must still
// meet the ground. Without gravity, rotation or sleep it stays where the transform puts it and
// keeps its contacts updated.
BodyRec* PhysicsImpl::EnsureProxy(Transform* t, Track& tr) {
    if (tr.proxy) return tr.proxy;
    auto* r = new BodyRec;
    r->role = Role::Proxy;
    r->transform = t;
    r->pose = B2(t->Position().xy());
    r->angle = t->Rotation() * kDegToRad;
    r->lastMoveStep = step_;
    b2BodyDef d;
    d.type = b2_dynamicBody;
    d.position = r->pose;
    d.angle = r->angle;
    d.gravityScale = 0;
    d.allowSleep = false;
    d.fixedRotation = true;
    d.userData.pointer = reinterpret_cast<uintptr_t>(r);
    r->body = world.CreateBody(&d);
    RefreshMass(r);
    r->listIndex = static_cast<long>(proxies_.size());
    proxies_.push_back(r);
    allBodies_.insert(r);
    tr.proxy = r;
    return r;
}

// The members must have been moved off beforehand, because their home pointers would otherwise
// point at a freed record. PreStep moves them and DropIdleProxy checks that there are none.
void PhysicsImpl::DestroyProxy(BodyRec* p) {
    auto it = tracks_.find(p->transform);
    if (it != tracks_.end() && it->second.proxy == p) it->second.proxy = nullptr;
    SwapRemove(proxies_, p, &BodyRec::listIndex);
    DestroyBodyRec(p);
}

void PhysicsImpl::DestroyBodyRec(BodyRec* r) {
    if (r->body) world.DestroyBody(r->body);
    allBodies_.erase(r);
    delete r;
}

// Box2D recomputes mass from the shapes when fixtures or the rotation lock change, so this must
// run after each such change. A body without a Box2D body yet, or one marked dead, is skipped.
void PhysicsImpl::RefreshMass(BodyRec* r) {
    if (!r->body || r->dead) return;
    b2MassData md;
    switch (r->role) {
        case Role::Dynamic: {
            r->body->ResetMassData();  // fixtures have density 1: mass follows area
            r->body->GetMassData(&md);
            float want = r->user ? std::max(r->user->mass_, 1.0e-4f) : kDefaultBodyMass;
            // Inertia scales by the same factor as mass, and the centre from the shapes is kept.
            // Boxes of area 1 and 3 give mass 4; with 2 kilograms wanted, the inertia is halved
            // and the boxes count as 0.5 and 1.5.
            if (md.mass > 0) {
                md.I *= want / md.mass;
            } else {
                // Nothing gives the body an area yet, so the wanted mass sits at the origin, and
                // zero inertia keeps torque from turning it.
                md.center.SetZero();
                md.I = 0;
            }
            md.mass = want;
            r->body->SetMassData(&md);
            break;
        }
        // The huge mass makes pushes from dynamic bodies nearly vanish; PreStep removes what is
        // left of them.
        case Role::Kinematic:
        case Role::Proxy:
            md.mass = kDrivenMass;
            md.center.SetZero();
            md.I = kDrivenMass;
            r->body->SetMassData(&md);
            break;
        default:
            break;
    }
}

// ---------------------------------------------------------------- fixtures

Affine2 PhysicsImpl::Placement(const BodyRec* home, const Transform* t) const {
    // A Box2D body has no scale, so the home's frame holds position and rotation, and scale goes
    // into the fixtures. For a collider on its body's own object, with scale 2, the placement is
    // just that scale. Moving the object from x 5 to x 9 leaves it unchanged, and no fixture has
    // to be remade.
    if (home->role == Role::Ground) return t->WorldMatrix();
    const Transform* ht = home->transform;
    Affine2 rigid = Affine2::Make(ht->Position().xy(), ht->Rotation(), {1, 1});
    return rigid.Inverse() * t->WorldMatrix();
}

namespace {

// A collider's outline as Box2D shapes in its home body's space: one circle, or a convex
// polygon fanned into pieces of at most b2_maxPolygonVertices corners. Empty when the
// outline is too small to make a shape.
struct Pieces {
    bool circle = false;
    b2CircleShape round;
    std::vector<b2PolygonShape> polygons;
    size_t Count() const { return circle ? 1 : polygons.size(); }
};

Pieces PiecesOf(const Collider& c, const Affine2& m) {
    Pieces out;
    ColliderShape shape = c.LocalShape();
    if (shape.circle) {
        // The lengths of the two scaled axes, which rotation does not change. With scale (2, 3) a
        // radius of 0.5 becomes 1.5.
        float sx = std::sqrt(m.a * m.a + m.b * m.b);
        float sy = std::sqrt(m.c * m.c + m.d * m.d);
        out.round.m_p = B2(m.Apply(shape.center));
        out.round.m_radius = shape.radius * std::max(sx, sy);
        // A circle below the minimum radius counts as no piece, so the collider gets a home but no
        // fixture.
        out.circle = out.round.m_radius >= kMinRadius;
        return out;
    }
    // The points are transformed before the hull is taken, since the weld distance and minimum
    // area are in world units. A mirroring scale reverses the outline's winding, and the hull
    // makes it counter-clockwise again.
    std::vector<Vec2> pts;
    pts.reserve(shape.points.size());
    for (Vec2 p : shape.points) pts.push_back(m.Apply(p));
    std::vector<Vec2> hull = ConvexHull(std::move(pts));
    if (hull.size() < 3 || Area(hull) < kMinShapeArea) return out;
    // Fan the hull into pieces that share its first corner.
    const size_t n = hull.size();
    // A piece has the first corner plus up to step + 1 others, and neighbours share an edge. With
    // a limit of 8 the step is 6, so ten corners split into 0, 1 to 7 and 0, 7 to 9.
    const size_t step = b2_maxPolygonVertices - 2;
    for (size_t i = 1; i + 1 < n; i += step) {
        std::vector<Vec2> piece{hull[0]};
        for (size_t j = i; j <= std::min(i + step, n - 1); ++j) piece.push_back(hull[j]);
        // b2PolygonShape::Set asserts on degenerate outlines, so a sliver is left out at the cost
        // of a negligible area.
        if (piece.size() < 3 || Area(piece) < kMinShapeArea) continue;
        b2Vec2 v[b2_maxPolygonVertices];
        for (size_t j = 0; j < piece.size(); ++j) v[j] = B2(piece[j]);
        b2PolygonShape poly;
        poly.Set(v, static_cast<int>(piece.size()));
        // Triggers overlap exactly; the skin only helps solid stacking.
        if (c.IsTrigger()) poly.m_radius = 0;
        out.polygons.push_back(poly);
    }
    return out;
}

}  // namespace

// Puts the collider on its home and makes its fixtures there. It appends to cr->fixtures, so old
// fixtures must be gone first, as Move sees to. A shape too small for a fixture still gets its
// home, so that a later resize or move can try again.
void PhysicsImpl::Build(ColliderRec* cr, BodyRec* home) {
    if (cr->home != home) {
        if (cr->home) Detach(cr);
        cr->home = home;
        cr->homeIndex = home->members.size();
        home->members.push_back(cr);
    }
    const Affine2 m = Placement(home, cr->transform);
    // ProcessMoved compares later placements with this one to decide whether the fixtures are
    // still right.
    cr->baked = m;
    const Collider& c = *cr->collider;
    Pieces pieces = PiecesOf(c, m);
    b2FixtureDef fd;
    fd.isSensor = c.IsTrigger();
    fd.friction = kFriction;
    // Density 1 makes the mass Box2D computes equal to the area, which RefreshMass then scales.
    // Other homes get their mass set directly or have none.
    fd.density = home->role == Role::Dynamic ? 1.0f : 0.0f;
    fd.userData.pointer = reinterpret_cast<uintptr_t>(cr);
    for (size_t i = 0; i < pieces.Count(); ++i) {
        fd.shape = pieces.circle ? static_cast<const b2Shape*>(&pieces.round)
                                 : static_cast<const b2Shape*>(&pieces.polygons[i]);
        cr->fixtures.push_back(home->body->CreateFixture(&fd));
        // Tells StepWorld to run Box2D once even if nothing moves, since a new fixture may form
        // pairs.
        builtSinceStep_ = true;
    }
    if (!home->dead &&
        (home->role == Role::Proxy || home->role == Role::Kinematic || home->role == Role::Dynamic))
        RefreshMass(home);
}

// A collider on a proxy that only changed size or outline on it: its fixtures take the new
// shapes where they are, keeping their contacts, instead of being made again (a case shrinking
// onto the phone reshapes every cell on it each frame). A proxy's mass does not follow its
// shapes. False, and nothing changed, when the pieces do not match the fixtures one to one.
bool PhysicsImpl::Reshape(ColliderRec* cr) {
    BodyRec* home = cr->home;
    if (!home || home->role != Role::Proxy) return false;
    const Affine2 m = Placement(home, cr->transform);
    Pieces pieces = PiecesOf(*cr->collider, m);
    // A polygon growing from 8 to 10 corners goes from one piece to two and ends here; the caller
    // then rebuilds the fixtures through Move.
    if (pieces.Count() != cr->fixtures.size() || pieces.Count() == 0) return false;
    const b2Shape::Type type = pieces.circle ? b2Shape::e_circle : b2Shape::e_polygon;
    for (b2Fixture* f : cr->fixtures)
        if (f->GetType() != type) return false;
    for (size_t i = 0; i < pieces.Count(); ++i) {
        b2Shape* target = cr->fixtures[i]->GetShape();
        if (pieces.circle)
            *static_cast<b2CircleShape*>(target) = pieces.round;
        else
            *static_cast<b2PolygonShape*>(target) = pieces.polygons[i];
    }
    cr->baked = m;
    // Placing the body again brings the fixtures' bounds up to date and has Box2D look for
    // new pairs at the next step, as it does for a fixture just made.
    home->body->SetTransform(home->body->GetPosition(), home->body->GetAngle());
    return true;
}

// Runs while cr->home is still the body that owns the fixtures. With keepContacts the pairs that
// stop touching go to limbo; without it they end here, and trigger pairs queue their end event.
void PhysicsImpl::DestroyFixtures(ColliderRec* cr, bool keepContacts) {
    if (cr->fixtures.empty()) return;
    b2Body* body = cr->home->body;
    if (keepContacts) {
        // The other side must be awake to find the rebuilt fixture in the next step.
        for (b2ContactEdge* e = body->GetContactList(); e; e = e->next) {
            if (!e->contact->IsTouching()) continue;
            b2Fixture* fa = e->contact->GetFixtureA();
            b2Fixture* fb = e->contact->GetFixtureB();
            if (RecOf(fa) == cr || RecOf(fb) == cr) e->other->SetAwake(true);
        }
    }
    // DestroyFixture calls EndContact before it returns, and EndContact reads this flag. It must
    // cover just these calls, or a real separation would end up in limbo.
    keepContacts_ = keepContacts;
    for (auto* f : cr->fixtures) body->DestroyFixture(f);
    keepContacts_ = false;
    cr->fixtures.clear();
}

// Takes the record off its home's member list, filling the gap with the last member and correcting
// that one's index. It leaves the fixtures alone, so they must have been destroyed before.
void PhysicsImpl::Detach(ColliderRec* cr) {
    BodyRec* h = cr->home;
    if (!h) return;
    auto& m = h->members;
    if (cr->homeIndex < m.size() && m[cr->homeIndex] == cr) {
        m[cr->homeIndex] = m.back();
        m[cr->homeIndex]->homeIndex = cr->homeIndex;
        m.pop_back();
    }
    cr->home = nullptr;
    // The page has room again. If the search had advanced to page 2 and page 0 loses a member, the
    // next collider goes to page 0.
    if (h->role == Role::Ground) openPage_ = std::min(openPage_, static_cast<size_t>(h->listIndex));
    // An emptied proxy stays until it has rested: a collider switched off and on again
    // on an object that is moving comes back onto it.
    if (h->role != Role::Proxy) RefreshMass(h);
}

// For an object on its way out: its proxy cannot rest for some steps first, because the proxy and
// the track refer to the transform. Other colliders still on the proxy keep it until the last one
// goes.
void PhysicsImpl::DropIdleProxy(Transform* t) {
    auto it = tracks_.find(t);
    if (it == tracks_.end()) return;
    if (BodyRec* p = it->second.proxy; p && p->members.empty()) DestroyProxy(p);
    DropTrackIfEmpty(t);
}

// Rebuilds the fixtures on a home, which may be the present one. Touching pairs pass through
// limbo, so if the next step finds them touching again no hook sees an end and a new start.
void PhysicsImpl::Move(ColliderRec* cr, BodyRec* home) {
    if (cr->home) DestroyFixtures(cr, true);
    Build(cr, home);
}

// ---------------------------------------------------------------- ground colliders joining

namespace {

// World bounds of the shape plus the margin, using the same radius rule as PiecesOf. An empty
// outline gives a box around the object's origin, so the collider can still be found and built.
b2AABB WaitBounds(const Collider& c, const Affine2& m) {
    ColliderShape shape = c.LocalShape();
    b2AABB box;
    if (shape.circle) {
        const float sx = std::sqrt(m.a * m.a + m.b * m.b);
        const float sy = std::sqrt(m.c * m.c + m.d * m.d);
        const float r = shape.radius * std::max(sx, sy);
        const b2Vec2 centre = B2(m.Apply(shape.center));
        box.lowerBound = centre - b2Vec2(r, r);
        box.upperBound = centre + b2Vec2(r, r);
    } else if (shape.points.empty()) {
        box.lowerBound = box.upperBound = B2(m.Apply(Vec2{}));
    } else {
        box.lowerBound = box.upperBound = B2(m.Apply(shape.points[0]));
        for (Vec2 p : shape.points) {
            const b2Vec2 q = B2(m.Apply(p));
            box.lowerBound = b2Min(box.lowerBound, q);
            box.upperBound = b2Max(box.upperBound, q);
        }
    }
    const b2Vec2 margin(kWaitMargin, kWaitMargin);
    box.lowerBound -= margin;
    box.upperBound += margin;
    return box;
}

}  // namespace

// A new collider without a body: onto the ground now while the step's budget lasts and
// none are waiting before it, else into the waiting list.
bool PhysicsImpl::TryBuildOnGround(ColliderRec* cr) {
    // If 1000 colliders join in one sync with the full budget, 512 are built at once and 488 wait
    // for later steps. Refusing while others wait keeps the joining order.
    if (waitCount_ > 0 || groundBudget_ == 0) return false;
    --groundBudget_;
    Build(cr, GroundPage());
    return true;
}

// Until there are fixtures, baked holds the world matrix, so that ProcessMoved can tell when a
// waiting collider has moved.
void PhysicsImpl::Wait(ColliderRec* cr) {
    cr->baked = cr->transform->WorldMatrix();
    cr->waitBounds = WaitBounds(*cr->collider, cr->baked);
    cr->waitIndex = static_cast<long>(waiting_.size());
    waiting_.push_back(cr);
    ++waitCount_;
}

// Leaves a null gap instead of shifting the list, so the other waitIndex values stay right. When
// the last collider leaves, the list is cleared, and a loop over it must stop then.
void PhysicsImpl::StopWaiting(ColliderRec* cr) {
    CS_ASSERT(cr->waitIndex >= 0 && waiting_[cr->waitIndex] == cr, "collider is not waiting");
    waiting_[cr->waitIndex] = nullptr;
    cr->waitIndex = -1;
    if (--waitCount_ == 0) {
        waiting_.clear();
        waitHead_ = 0;
    }
}

// Builds the waiting colliders that overlap the box, without charging the budget, because a query
// or a nearby mover needs them now.
void PhysicsImpl::BuildWaitingIn(const b2AABB& box) {
    for (size_t i = waitHead_; i < waiting_.size(); ++i) {
        ColliderRec* cr = waiting_[i];
        if (!cr || !b2TestOverlap(box, cr->waitBounds)) continue;
        StopWaiting(cr);
        Build(cr, GroundPage());
        if (waitCount_ == 0) return;
    }
}

// Waiting colliders near a proxy or a non-static body join before the step whatever the budget, so
// that the step can find their contacts.
void PhysicsImpl::BuildWaitingNearMovers() {
    if (waitCount_ == 0) return;
    std::vector<b2AABB> movers;
    auto collect = [&movers](const std::vector<BodyRec*>& bodies) {
        for (const BodyRec* r : bodies)
            for (b2Fixture* f = r->body->GetFixtureList(); f; f = f->GetNext())
                for (int child = 0; child < f->GetShape()->GetChildCount(); ++child)
                    movers.push_back(f->GetAABB(child));
    };
    collect(proxies_);
    collect(movers_);
    for (const b2AABB& box : movers) {
        BuildWaitingIn(box);
        if (waitCount_ == 0) return;
    }
}

// Builds the oldest waiting colliders first. Skipping the null gaps needs no bounds check, because
// waitCount_ above zero means a real entry lies ahead.
void PhysicsImpl::BuildWaitingInTurn() {
    while (groundBudget_ > 0 && waitCount_ > 0) {
        while (!waiting_[waitHead_]) ++waitHead_;
        ColliderRec* cr = waiting_[waitHead_];
        StopWaiting(cr);
        --groundBudget_;
        Build(cr, GroundPage());
    }
}

// ---------------------------------------------------------------- colliders

void PhysicsImpl::AddCollider(Collider& c) {
    // Only a record is made here. The home is chosen in Sync, so a body enabled after its
    // colliders but before that sync still gets them.
    if (c.rec_) return;
    auto* cr = new ColliderRec;
    cr->owner = this;
    cr->collider = &c;
    cr->transform = &c.GetTransform();
    c.rec_ = cr;
    TrackOf(cr->transform).colliders.push_back(cr);
    cr->pendingIndex = static_cast<long>(pendingColliders_.size());
    pendingColliders_.push_back(cr);
}

// Destroys the fixtures at once rather than at the next sync, since the collider itself may be
// about to go. Clearing rec_ first makes calls from later hooks see it as outside the world.
void PhysicsImpl::RemoveCollider(Collider& c, bool fromDestructor) {
    auto* cr = static_cast<ColliderRec*>(c.rec_);
    if (!cr) return;
    c.rec_ = nullptr;
    if (cr->waitIndex >= 0) StopWaiting(cr);
    SwapRemove(pendingColliders_, cr, &ColliderRec::pendingIndex);
    SwapRemove(dirtyColliders_, cr, &ColliderRec::dirtyIndex);
    if (cr->home) {
        // A pair in limbo has no contact left, so destroying the fixtures would not report its
        // end. It must be ended here, before they go.
        EndLimboPairsOf(c);
        DestroyFixtures(cr, false);
        Detach(cr);
    }
    Transform* t = cr->transform;
    auto it = tracks_.find(t);
    if (it != tracks_.end()) {
        auto& list = it->second.colliders;
        list.erase(std::remove(list.begin(), list.end(), cr), list.end());
    }
    delete cr;
    // From the destructor, neither the collider nor its object is asked anything, and no hook
    // runs, because the collider is already partly gone.
    const bool dying = fromDestructor || c.IsDestroyed() || c.Object().IsDestroyed();
    if (dying)
        DropIdleProxy(t);
    else
        DropTrackIfEmpty(t);
    // A collider on its way out must not be named by a hook after it is freed.
    if (dying && !fromDestructor) Dispatch();
}

// The collider may have left the world earlier by being disabled, leaving a resting proxy or
// queued events behind. Events hold plain pointers, so those naming it are delivered before it is
// freed.
void PhysicsImpl::ForgetCollider(Collider& c) {
    if (c.rec_)
        RemoveCollider(c);
    else
        DropIdleProxy(&c.GetTransform());
    if (EventsMention(c)) Dispatch();
}

// A waiting collider has no fixtures, so refreshing its bounds is enough. One still pending needs
// nothing, as Build reads the shape at that time. Others are listed once, however often they
// change before the next sync.
void PhysicsImpl::ShapeChanged(Collider& c) {
    auto* cr = static_cast<ColliderRec*>(c.rec_);
    if (cr && cr->waitIndex >= 0) {
        cr->waitBounds = WaitBounds(c, cr->baked);
        return;
    }
    if (!cr || !cr->home || cr->dirtyIndex >= 0) return;
    cr->dirtyIndex = static_cast<long>(dirtyColliders_.size());
    dirtyColliders_.push_back(cr);
}

Body* PhysicsImpl::AttachedBody(const Collider& c) {
    Sync();
    auto* cr = static_cast<ColliderRec*>(c.rec_);
    if (!cr || !cr->home || !IsUserRole(cr->home->role)) return nullptr;
    return cr->home->user;
}

bool PhysicsImpl::TestPoint(Collider& c, Vec2 p) {
    Sync();
    auto* cr = static_cast<ColliderRec*>(c.rec_);
    if (!cr) return false;
    // The test needs fixtures, so a waiting collider joins now, outside the budget.
    if (cr->waitIndex >= 0) {
        StopWaiting(cr);
        Build(cr, GroundPage());
    }
    for (auto* f : cr->fixtures)
        if (f->TestPoint(B2(p))) return true;
    return false;
}

// ---------------------------------------------------------------- bodies

void PhysicsImpl::AddBody(Body& b) {
    if (b.rec_) return;
    Transform* t = &b.GetTransform();
    Track& tr = TrackOf(t);
    // A second body on the same object gets no record, so its rec_ stays null and its calls into
    // the world return early.
    if (tr.userBody || tr.pendingBody) {
        Log::Error(Str("'", b.Name(), "' already has a body; the second one is ignored"));
        return;
    }
    auto* r = new BodyRec;
    r->owner = this;
    r->role = b.type_ == BodyType::Static      ? Role::Static
              : b.type_ == BodyType::Kinematic ? Role::Kinematic
                                               : Role::Dynamic;
    r->user = &b;
    r->transform = t;
    b.rec_ = r;
    tr.pendingBody = r;
    r->listIndex = static_cast<long>(pendingBodies_.size());
    pendingBodies_.push_back(r);
    allBodies_.insert(r);
}

void PhysicsImpl::RemoveBody(Body& b) {
    auto* r = static_cast<BodyRec*>(b.rec_);
    if (!r) return;
    // Takes the simulated velocities back into the component, where BuildBody reads them, so a
    // body that is rebuilt continues at the same speed.
    if (r->body && r->role == Role::Dynamic) {
        b.velocity_ = V2(r->body->GetLinearVelocity());
        b.angularVelocity_ = r->body->GetAngularVelocity() * kRadToDeg;
    }
    b.rec_ = nullptr;
    r->user = nullptr;
    Transform* t = r->transform;
    Track& tr = TrackOf(t);
    // Still pending, so there are no fixtures or contacts to keep and the record can go at once.
    if (!r->body) {
        SwapRemove(pendingBodies_, r, &BodyRec::listIndex);
        if (tr.pendingBody == r) tr.pendingBody = nullptr;
        allBodies_.erase(r);
        delete r;
    } else {
        // Its colliders find their new home at the next sync; the Box2D body stays
        // until then so that their fixtures keep their contacts.
        r->dead = true;
        if (tr.userBody == r) tr.userBody = nullptr;
        SwapRemove(movers_, r, &BodyRec::listIndex);
        deadBodies_.push_back(r);
    }
    DropTrackIfEmpty(t);
}

void PhysicsImpl::BuildBody(BodyRec* r) {
    Transform* t = r->transform;
    Body& u = *r->user;
    r->pose = B2(t->Position().xy());
    r->angle = t->Rotation() * kDegToRad;
    b2BodyDef d;
    // Kinematic bodies are dynamic ones to Box2D too, since its own kinematic type forms no
    // contacts with static bodies. Zero gravity, the huge mass and the velocity set in PreStep
    // make them behave as kinematic.
    d.type = r->role == Role::Static ? b2_staticBody : b2_dynamicBody;
    d.position = r->pose;
    d.angle = r->angle;
    d.gravityScale = r->role == Role::Dynamic ? u.gravityScale_ : 0;
    d.allowSleep = r->role == Role::Dynamic;
    d.fixedRotation = u.freezeRotation_;
    if (r->role != Role::Static) {
        d.linearVelocity = B2(u.velocity_);
        d.angularVelocity = u.angularVelocity_ * kDegToRad;
    }
    d.userData.pointer = reinterpret_cast<uintptr_t>(r);
    r->body = world.CreateBody(&d);
    Track& tr = TrackOf(t);
    // The body must be the track's userBody before RehomeSubtree runs, because NearestUserBody
    // looks there.
    tr.pendingBody = nullptr;
    tr.userBody = r;
    if (r->role != Role::Static) {
        r->listIndex = static_cast<long>(movers_.size());
        movers_.push_back(r);
    }
    RefreshMass(r);
    RehomeSubtree(t);
    // Comes after the mass is set, because an impulse changes velocity by impulse over mass: 6
    // newton seconds on 2 kilograms add 3 units per second.
    BodyForce(u);
}

// Gives the colliders at and below root their right home after a body appeared. Descendants with a
// built body of their own keep their colliders, because NearestUserBody finds that one first. A
// collider already on the right home is not rebuilt.
void PhysicsImpl::RehomeSubtree(Transform* root) {
    std::vector<Transform*> stack{root};
    while (!stack.empty()) {
        Transform* x = stack.back();
        stack.pop_back();
        for (auto* c : x->Children()) stack.push_back(c);
        auto it = tracks_.find(x);
        if (it == tracks_.end()) continue;
        for (auto* cr : it->second.colliders) {
            if (cr->waitIndex >= 0) {  // still waiting to join the ground
                if (BodyRec* want = NearestUserBody(x)) {
                    StopWaiting(cr);
                    Build(cr, want);
                }
                continue;
            }
            if (!cr->home) continue;  // built later in this sync
            BodyRec* want = NearestUserBody(x);
            if (want) {
                if (cr->home != want) Move(cr, want);
            } else if (IsUserRole(cr->home->role)) {
                Move(cr, BodylessHome(x));
            }
        }
    }
}

void PhysicsImpl::ApplyBodySettings(Body& b) {
    auto* r = static_cast<BodyRec*>(b.rec_);
    if (!r || !r->body) return;
    if (r->role == Role::Dynamic) r->body->SetGravityScale(b.gravityScale_);
    // Changing the lock makes Box2D recompute mass from the shapes, so RefreshMass has to follow.
    r->body->SetFixedRotation(b.freezeRotation_);
    RefreshMass(r);
}

// Once a dynamic body is built, the solver owns its velocity and the field goes stale. For the
// other types, and before the body is built, the field is the value.
Vec2 PhysicsImpl::BodyVelocity(const Body& b) const {
    auto* r = static_cast<BodyRec*>(b.rec_);
    if (r && r->body && r->role == Role::Dynamic) return V2(r->body->GetLinearVelocity());
    return b.velocity_;
}

float PhysicsImpl::BodyAngularVelocity(const Body& b) const {
    auto* r = static_cast<BodyRec*>(b.rec_);
    if (r && r->body && r->role == Role::Dynamic) return r->body->GetAngularVelocity() * kRadToDeg;
    return b.angularVelocity_;
}

// Sends both velocities, so the caller must bring the one it is not changing up to date in b
// first; steps do not refresh these fields on a dynamic body.
void PhysicsImpl::BodyVelocityChanged(Body& b) {
    auto* r = static_cast<BodyRec*>(b.rec_);
    if (!r || !r->body || r->role == Role::Static) return;
    r->body->SetLinearVelocity(B2(b.velocity_));
    r->body->SetAngularVelocity(b.angularVelocity_ * kDegToRad);
    r->body->SetAwake(true);
}

// A body not built yet returns before the clearing, so what was added is kept until BuildBody
// calls this again. Zero values are skipped because applying them would wake the body.
void PhysicsImpl::BodyForce(Body& b) {
    auto* r = static_cast<BodyRec*>(b.rec_);
    if (!r || !r->body || r->role != Role::Dynamic) return;
    if (b.pendingForce_.x != 0 || b.pendingForce_.y != 0)
        r->body->ApplyForceToCenter(B2(b.pendingForce_), true);
    if (b.pendingImpulse_.x != 0 || b.pendingImpulse_.y != 0)
        r->body->ApplyLinearImpulseToCenter(B2(b.pendingImpulse_), true);
    b.pendingForce_ = {};
    b.pendingImpulse_ = {};
}

// ---------------------------------------------------------------- sync and step

void PhysicsImpl::Sync() {
    // The stages depend on their order: new bodies first, so that colliders can find them; then
    // the members of dead bodies; then new colliders; then changed shapes; then moves, which
    // compare against finished homes. The guard makes a nested call return at once.
    if (syncing_) return;
    syncing_ = true;

    std::vector<BodyRec*> bodies;
    bodies.swap(pendingBodies_);
    for (auto* r : bodies) {
        r->listIndex = -1;
        BuildBody(r);
    }

    std::vector<BodyRec*> dead;
    dead.swap(deadBodies_);
    for (auto* r : dead) {
        // A copy, because Move takes entries out of r->members while this loop runs.
        std::vector<ColliderRec*> members = r->members;
        for (auto* cr : members) {
            BodyRec* want = NearestUserBody(cr->transform);
            Move(cr, want ? want : BodylessHome(cr->transform));
        }
        DestroyBodyRec(r);
    }

    std::vector<ColliderRec*> fresh;
    fresh.swap(pendingColliders_);
    for (auto* cr : fresh) {
        cr->pendingIndex = -1;
        // A body comes first, then a proxy the object already has, then the ground, and last the
        // waiting list.
        if (BodyRec* want = NearestUserBody(cr->transform)) {
            Build(cr, want);
        } else if (BodyRec* proxy = TrackOf(cr->transform).proxy) {
            Build(cr, proxy);
        } else if (!TryBuildOnGround(cr)) {
            Wait(cr);
        }
    }

    std::vector<ColliderRec*> dirty;
    dirty.swap(dirtyColliders_);
    for (auto* cr : dirty) {
        cr->dirtyIndex = -1;
        // Moving onto the same home remakes the fixtures from the new shape while touching pairs
        // survive through limbo.
        if (cr->home) Move(cr, cr->home);
    }

    ProcessMoved();
    syncing_ = false;
}

void PhysicsImpl::ProcessMoved() {
    std::vector<Transform*> moved;
    moved.swap(MoveWatch::Moved());
    for (auto* t : moved) t->ClearMoved();
    for (auto* t : moved) {
        auto it = tracks_.find(t);
        if (it == tracks_.end()) continue;
        Track& tr = it->second;
        const Vec2 pos = t->Position().xy();
        const float angle = t->Rotation() * kDegToRad;
        if (BodyRec* ub = tr.userBody) {
            // Compared with the body's own pose, so a transform that merely holds what WriteBack
            // stored is left alone, while one moved by code is carried over and wakes the body.
            if (!Near(ub->body->GetPosition(), pos) || !Near(ub->body->GetAngle(), angle)) {
                ub->body->SetTransform(B2(pos), angle);
                ub->body->SetAwake(true);
                ub->pose = B2(pos);
                ub->angle = angle;
            }
        }
        if (BodyRec* p = tr.proxy) {
            // Compared with the last pose from the transform, not with the Box2D body, which
            // contacts may have pushed. A real move restarts the proxy's rest count.
            if (!Near(p->pose, pos) || !Near(p->angle, angle)) {
                p->pose = B2(pos);
                p->angle = angle;
                p->body->SetTransform(p->pose, angle);
                p->lastMoveStep = step_;
            }
        }
        for (size_t i = 0; i < tr.colliders.size(); ++i) {
            ColliderRec* cr = tr.colliders[i];
            if (cr->waitIndex >= 0) {
                // Moved before it joined: it joins where it is now, as one that had joined
                // and then moved would be.
                if (!Near(t->WorldMatrix(), cr->baked)) {
                    StopWaiting(cr);
                    BodyRec* want = NearestUserBody(t);
                    Build(cr, want ? want : EnsureProxy(t, tr));
                }
                continue;
            }
            if (!cr->home) continue;
            // A collider that moved along with its body keeps its placement: a child 1 unit to the
            // right is still there after both moved by 5, and no fixture is touched. A changed
            // offset, scale or parent leads to a rebuild.
            if (BodyRec* want = NearestUserBody(t)) {
                if (cr->home != want || !Near(Placement(want, t), cr->baked)) Move(cr, want);
                continue;
            }
            switch (cr->home->role) {
                case Role::Ground:
                    // The first move lifts the collider off the shared page onto a proxy. Later
                    // moves then shift one body instead of remaking fixtures.
                    if (!Near(t->WorldMatrix(), cr->baked)) Move(cr, EnsureProxy(t, tr));
                    break;
                case Role::Proxy:
                    // Position and rotation cancel out against the proxy's own frame, so a
                    // difference here comes from scale or skew. Reshape is tried first because it
                    // keeps the contacts.
                    if (!Near(Placement(cr->home, t), cr->baked) && !Reshape(cr))
                        Move(cr, cr->home);
                    break;
                default:  // it left its body (re-parented)
                    Move(cr, BodylessHome(t));
                    break;
            }
        }
    }
}

bool PhysicsImpl::HasTouching(b2Body* b) const {
    for (b2ContactEdge* e = b->GetContactList(); e; e = e->next)
        if (e->contact->IsTouching()) return true;
    return false;
}

void PhysicsImpl::PreStep() {
    ++step_;
    // Runs backwards because DestroyProxy fills the gap with the last proxy, which has then
    // already been handled.
    for (size_t i = proxies_.size(); i-- > 0;) {
        BodyRec* p = proxies_[i];
        // A proxy last moved at step 10 goes back at step 41 at the earliest, as 40 - 10 is not
        // above 30. One that still touches something stays, so its contacts are left undisturbed.
        if (step_ - p->lastMoveStep > kProxyRestSteps && !HasTouching(p->body)) {
            std::vector<ColliderRec*> members = p->members;
            for (auto* cr : members) Move(cr, GroundPage());
            Transform* t = p->transform;
            DestroyProxy(p);
            DropTrackIfEmpty(t);
            continue;
        }
        // A proxy is placed, not driven, so any velocity gained from contacts is cleared before
        // the step.
        p->body->SetLinearVelocity(b2Vec2(0, 0));
        p->body->SetAngularVelocity(0);
        // Pushes from dynamic bodies must not move what the transform holds.
        if (!Near(p->body->GetPosition(), V2(p->pose)) || !Near(p->body->GetAngle(), p->angle))
            p->body->SetTransform(p->pose, p->angle);
    }
    // Contacts may have changed the Box2D velocity, so the value set by the user is applied again
    // before each step.
    for (auto* r : movers_) {
        if (r->role != Role::Kinematic || !r->user) continue;
        r->body->SetLinearVelocity(B2(r->user->velocity_));
        r->body->SetAngularVelocity(r->user->angularVelocity_ * kDegToRad);
    }
}

// Sleeping bodies and those within tolerance are skipped, so resting bodies do not keep writing to
// their transforms. The transform's z is kept, as physics has none.
void PhysicsImpl::WriteBack() {
    for (auto* r : movers_) {
        if (!r->body->IsAwake()) continue;
        b2Vec2 p = r->body->GetPosition();
        float a = r->body->GetAngle();
        if (Near(p, V2(r->pose)) && Near(a, r->angle)) continue;
        r->pose = p;
        r->angle = a;
        Transform* t = r->transform;
        t->SetPosition({p.x, p.y, t->Position().z});
        t->SetRotation(a * kRadToDeg);
    }
}

void PhysicsImpl::StepWorld(float dt) {
    Sync();
    BuildWaitingNearMovers();
    BuildWaitingInTurn();
    PreStep();
    // With only static bodies no contact can start or end, and a world without fixtures new
    // since the last step has no pairs to find either.
    if (!proxies_.empty() || !movers_.empty() || builtSinceStep_) {
        // Sweeping between poses only matters for bodies the solver moves; proxies and
        // kinematic bodies are placed, and their contacts with the ground are never solved.
        bool solved = false;
        for (const BodyRec* r : movers_) solved = solved || r->role == Role::Dynamic;
        world.SetContinuousPhysics(solved);
        // A negative time counts as zero and a long frame is cut to the maximum; the rest of that
        // time is dropped, not made up later.
        world.Step(std::clamp(dt, 0.0f, kMaxStepSeconds), kVelocityIterations, kPositionIterations);
        builtSinceStep_ = false;
    }
    groundBudget_ = kGroundBuildsPerStep;
    // Poses are written first so that hooks see the transforms after the step. Limbo is settled
    // after the step, which had its chance to find the pairs again, and before Dispatch, so that
    // the ends go out with the other events.
    WriteBack();
    ResolveLimbo();
    Dispatch();
}

// ---------------------------------------------------------------- contacts

PairKey PhysicsImpl::KeyOf(const Collider& a, const Collider& b) const {
    // The lower serial goes first, so both orders of the same two colliders give one key: 7 and 3
    // become 3, 7.
    uint64_t x = a.Serial(), y = b.Serial();
    return x < y ? PairKey{x, y} : PairKey{y, x};
}

void PhysicsImpl::BeginContact(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    ColliderRec* ra = RecOf(fa);
    ColliderRec* rb = RecOf(fb);
    BodyRec* ba = RecOf(fa->GetBody());
    BodyRec* bb = RecOf(fb->GetBody());
    const bool trigger = fa->IsSensor() || fb->IsSensor();
    if (!trigger && ba->role != Role::Dynamic && bb->role != Role::Dynamic) return;
    // Remembers which contacts were counted, so that EndContact takes back exactly those.
    counted_.insert(contact);
    PairKey key = KeyOf(*ra->collider, *rb->collider);
    auto [it, fresh] = pairs_.try_emplace(key);
    PairState& p = it->second;
    if (fresh) {
        bool aFirst = ra->collider->Serial() < rb->collider->Serial();
        p.a = aFirst ? ra->collider : rb->collider;
        p.b = aFirst ? rb->collider : ra->collider;
        p.trigger = trigger;
    }
    // Counts touching fixture pairs. A polygon split in two that touches a box with both pieces
    // reaches 2 but starts once, on the step from 0 to 1.
    if (++p.count != 1) return;
    if (p.limbo) {  // the pair touched before its fixture moved: no new start
        p.limbo = false;
        return;
    }
    ContactEvent e;
    if (trigger) {
        e.kind = ContactEvent::TriggerStart;
        e.a = p.a;
        e.b = p.b;
    } else {
        // Keeps Box2D's A and B instead of the serial order, because the manifold's normal points
        // from A to B and Deliver relies on that.
        e.kind = ContactEvent::CollisionStart;
        e.a = ra->collider;
        e.b = rb->collider;
        e.bodyA = IsUserRole(ba->role) ? ba->user : nullptr;
        e.bodyB = IsUserRole(bb->role) ? bb->user : nullptr;
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        int n = contact->GetManifold()->pointCount;
        b2Vec2 point(0, 0);
        if (n > 0) {
            for (int i = 0; i < n; ++i) point += wm.points[i];
            // Averages the manifold's points: contacts at (0, 0) and (2, 0) give (1, 0).
            point *= 1.0f / n;
        } else {
            point = 0.5f * (fa->GetBody()->GetPosition() + fb->GetBody()->GetPosition());
        }
        e.point = V2(point);
        e.normal = V2(wm.normal);
        // Read before the solver handles this contact, so the velocities show how the two met, not
        // how they bounced.
        e.velocityA = V2(fa->GetBody()->GetLinearVelocityFromWorldPoint(point));
        e.velocityB = V2(fb->GetBody()->GetLinearVelocityFromWorldPoint(point));
    }
    // Queued rather than delivered, because Box2D locks its world during callbacks and a hook may
    // add or remove bodies.
    events_.push_back(e);
}

void PhysicsImpl::EndContact(b2Contact* contact) {
    if (counted_.erase(contact) == 0) return;
    ColliderRec* ra = RecOf(contact->GetFixtureA());
    ColliderRec* rb = RecOf(contact->GetFixtureB());
    PairKey key = KeyOf(*ra->collider, *rb->collider);
    auto it = pairs_.find(key);
    if (it == pairs_.end()) return;
    PairState& p = it->second;
    if (--p.count > 0) return;
    // The fixture is being remade, so the pair is held back. BeginContact revives it, or
    // ResolveLimbo ends it after the step.
    if (keepContacts_) {
        if (!p.limbo) {
            p.limbo = true;
            limbo_.push_back(key);
        }
        return;
    }
    // Solid pairs end without an event. The event must be made before the erase, since p refers to
    // the erased entry.
    if (p.trigger) events_.push_back(EndEvent(p));
    pairs_.erase(it);
}

// Refusing two solids without a dynamic body here spares Box2D from making contacts that nobody
// would hear of. A trigger is let through against anything the base filter accepts.
bool PhysicsImpl::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    if (!b2ContactFilter::ShouldCollide(a, b)) return false;
    if (a->IsSensor() || b->IsSensor()) return true;
    return RecOf(a->GetBody())->role == Role::Dynamic || RecOf(b->GetBody())->role == Role::Dynamic;
}

void PhysicsImpl::PreSolve(b2Contact* contact, const b2Manifold*) {
    // Only dynamic bodies are pushed; everything else just reports touching.
    BodyRec* ba = RecOf(contact->GetFixtureA()->GetBody());
    BodyRec* bb = RecOf(contact->GetFixtureB()->GetBody());
    contact->SetEnabled(ba->role == Role::Dynamic || bb->role == Role::Dynamic);
}

void PhysicsImpl::ResolveLimbo() {
    std::vector<PairKey> keys;
    keys.swap(limbo_);
    for (const PairKey& k : keys) {
        auto it = pairs_.find(k);
        // A key may be listed twice, or its pair may have been revived or already ended; those are
        // passed over. What remains did not touch again in the step.
        if (it == pairs_.end() || !it->second.limbo || it->second.count > 0) continue;
        if (it->second.trigger) events_.push_back(EndEvent(it->second));
        pairs_.erase(it);
    }
}

// Ends the pairs but leaves their keys in limbo_, where ResolveLimbo later finds no pair for them
// and moves on. Serials are not reused, so a stale key cannot match a newer collider.
void PhysicsImpl::EndLimboPairsOf(const Collider& c) {
    for (const PairKey& k : limbo_) {
        if (k.lo != c.Serial() && k.hi != c.Serial()) continue;
        auto it = pairs_.find(k);
        if (it == pairs_.end() || !it->second.limbo || it->second.count > 0) continue;
        if (it->second.trigger) events_.push_back(EndEvent(it->second));
        pairs_.erase(it);
    }
}

bool PhysicsImpl::EventsMention(const Collider& c) const {
    for (const auto& e : events_)
        if (e.a == &c || e.b == &c) return true;
    return false;
}

void PhysicsImpl::Dispatch() {
    if (dispatching_) return;  // the running dispatch reaches the new events too
    dispatching_ = true;
    for (size_t i = 0; i < events_.size(); ++i) {
        ContactEvent e = events_[i];  // copy: hooks may queue more events
        Deliver(e);
    }
    events_.clear();
    dispatching_ = false;
}

void PhysicsImpl::Deliver(const ContactEvent& e) {
    switch (e.kind) {
        case ContactEvent::TriggerStart:
            SendTo(e.a, [&](Behaviour& b) { b.OnTriggerStart(*e.b); });
            SendTo(e.b, [&](Behaviour& b) { b.OnTriggerStart(*e.a); });
            break;
        case ContactEvent::TriggerEnd:
            SendTo(e.a, [&](Behaviour& b) { b.OnTriggerEnd(*e.b); });
            SendTo(e.b, [&](Behaviour& b) { b.OnTriggerEnd(*e.a); });
            break;
        case ContactEvent::CollisionStart: {
            // The stored normal points from A to B, so A's copy is reversed to point toward A. If
            // A stands still and B moves at (-3, 0), A receives (-3, 0) and B receives (3, 0).
            Collision ca{e.b, e.a, e.bodyB, e.point, e.normal * -1.0f, e.velocityB - e.velocityA};
            Collision cb{e.a, e.b, e.bodyA, e.point, e.normal, e.velocityA - e.velocityB};
            SendTo(e.a, [&](Behaviour& b) { b.OnCollisionStart(ca); });
            SendTo(e.b, [&](Behaviour& b) { b.OnCollisionStart(cb); });
            break;
        }
    }
}

// Counts touching fixture pairs, so split polygons can give more than 1. A pair in limbo gives 0.
int PhysicsImpl::ContactCount(const Collider& a, const Collider& b) const {
    auto it = pairs_.find(KeyOf(a, b));
    return it == pairs_.end() ? 0 : it->second.count;
}

// ---------------------------------------------------------------- queries

namespace {

struct PointCallback : b2QueryCallback {
    b2Vec2 p;
    std::vector<ColliderRec*> out;
    bool ReportFixture(b2Fixture* f) override {
        // The box query reports fixtures whose bounds overlap, so the exact test decides. A split
        // polygon may be added once per piece.
        if (f->TestPoint(p)) out.push_back(RecOf(f));
        return true;
    }
};

struct RayCallback : b2RayCastCallback {
    std::vector<std::pair<ColliderRec*, LineHit>> hits;
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        // The collider pointer stays null here; LineQuery fills it in after the duplicates and
        // masked layers are gone.
        hits.push_back({RecOf(f), LineHit{nullptr, V2(point), V2(normal), fraction}});
        return 1.0f;  // keep going: every fixture on the segment
    }
};

}  // namespace

std::vector<Collider*> PhysicsImpl::OverlapPoint(Vec2 p, uint32_t mask) {
    Sync();
    PointCallback cb;
    cb.p = B2(p);
    b2AABB box;
    box.lowerBound = B2(p) - b2Vec2(kPointProbe, kPointProbe);
    box.upperBound = B2(p) + b2Vec2(kPointProbe, kPointProbe);
    // Colliders waiting at this point join first, or the query would miss them.
    if (waitCount_ > 0) BuildWaitingIn(box);
    world.QueryAABB(&cb, box);
    // Sorting by address serves to bring duplicates together; the order callers see is made below.
    std::sort(cb.out.begin(), cb.out.end());
    cb.out.erase(std::unique(cb.out.begin(), cb.out.end()), cb.out.end());
    struct Entry {
        Collider* c;
        float key, z;
    };
    std::vector<Entry> entries;
    for (auto* cr : cb.out) {
        Collider* c = cr->collider;
        if (!(LayerBit(c->Layer()) & mask)) continue;
        entries.push_back({c, topmostKey ? topmostKey(*c) : 0.0f, c->GetTransform().Position().z});
    }
    // Topmost first: the higher key, then the smaller z, then the later created. With equal keys,
    // z 0 comes before z 5; with equal z too, serial 9 comes before 4. Serials are unique, so the
    // result does not depend on addresses.
    std::sort(entries.begin(), entries.end(), [](const Entry& x, const Entry& y) {
        if (x.key != y.key) return x.key > y.key;
        if (x.z != y.z) return x.z < y.z;
        return x.c->Serial() > y.c->Serial();
    });
    std::vector<Collider*> out;
    out.reserve(entries.size());
    for (auto& e : entries) out.push_back(e.c);
    return out;
}

std::vector<LineHit> PhysicsImpl::LineQuery(Vec2 a, Vec2 b, uint32_t mask) {
    Sync();
    if (waitCount_ > 0) {
        b2AABB span;
        span.lowerBound = b2Min(B2(a), B2(b)) - b2Vec2(kPointProbe, kPointProbe);
        span.upperBound = b2Max(B2(a), B2(b)) + b2Vec2(kPointProbe, kPointProbe);
        // The box around the whole segment may build more than a slanted line touches, which costs
        // time but changes no result.
        BuildWaitingIn(span);
    }
    RayCallback rc;
    Vec2 d = b - a;
    // Box2D's ray cast needs a direction, so a segment no longer than about a millionth of a unit
    // is answered by the point test below alone.
    if (d.x * d.x + d.y * d.y > 1.0e-12f) world.RayCast(&rc, B2(a), B2(b));
    // Box2D skips shapes that contain the start of the ray.
    PointCallback pc;
    pc.p = B2(a);
    b2AABB box;
    box.lowerBound = B2(a) - b2Vec2(kPointProbe, kPointProbe);
    box.upperBound = B2(a) + b2Vec2(kPointProbe, kPointProbe);
    world.QueryAABB(&pc, box);
    // A start inside a shape counts as a hit at fraction 0 with no normal, since no edge was
    // crossed.
    for (auto* cr : pc.out) rc.hits.push_back({cr, LineHit{nullptr, a, Vec2{}, 0.0f}});

    // One entry per collider (a split polygon reports each piece): the nearest.
    auto& hits = rc.hits;
    std::sort(hits.begin(), hits.end(), [](const auto& x, const auto& y) {
        return x.first != y.first ? x.first < y.first : x.second.fraction < y.second.fraction;
    });
    std::vector<LineHit> out;
    out.reserve(hits.size());
    for (size_t i = 0; i < hits.size(); ++i) {
        // Hits are grouped by collider with the nearest first, so later ones are dropped: of
        // pieces hit at 0.3 and 0.5, the 0.3 stays, and a start inside wins with 0.
        if (i > 0 && hits[i].first == hits[i - 1].first) continue;
        Collider* c = hits[i].first->collider;
        if (!(LayerBit(c->Layer()) & mask)) continue;
        out.push_back(hits[i].second);
        out.back().collider = c;
    }
    // Restores the order along the line after the grouping by address; ties go to the collider
    // created first.
    std::sort(out.begin(), out.end(), [](const LineHit& x, const LineHit& y) {
        if (x.fraction != y.fraction) return x.fraction < y.fraction;
        return x.collider->Serial() < y.collider->Serial();
    });
    return out;
}

}  // namespace cs::detail
