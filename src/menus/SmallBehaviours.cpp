/*
 * Switches scene objects on and off in answer to engine hooks or named operations, and rearranges
 * splines once at start. The classes here share no state and do not call each other; a scene ties
 * them together through their handles. The panel pieces hand their handles to ShowIfThere, while
 * Test and Test2 fetch theirs first and change nothing when one is empty.
 */
#include "menus/SmallBehaviours.h"

#include <vector>

#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/spline/SplineFollower.h"
#include "platform/spline/SplinePath.h"

namespace cs {
// ---------------------------------------------------------------- Headpops

void Headpops::RequireFields(RequiredFields& fields) const {
    fields.Need("mypanal", mypanal);
    fields.Need("nextpanal", nextpanal);
}

void Headpops::OnPressBegan() {
    ShowIfThere(mypanal, false);
    ShowIfThere(nextpanal, true);
}

// ---------------------------------------------------------------- DisableObj

void DisableObj::OnEnabled() {
    ShowIfThere(First, false);
    ShowIfThere(snd, false);
}

// ---------------------------------------------------------------- EnableFun

void EnableFun::EnableOnClick(SceneObject& obj) {
    obj.SetActive(true);
}

void EnableFun::EnableOnClickNamed(const std::string& name) {
    SceneObject* found = nullptr;
    Object().GetEngine().ForEachObject([&](SceneObject& object) {
        // The walk does not stop at a match, so the test on found makes the first of several
        // objects with the same name win.
        if (!found && !object.IsDestroyed() && object.Name() == name) found = &object;
    });
    if (!found) {
        Log::Error(Str("EnableFun on '", Object().Name(), "': no object '", name, "' to show"));
        return;
    }
    // Shown only after the walk has ended, so whatever runs when the object becomes active cannot
    // disturb the iteration.
    EnableOnClick(*found);
}

const OperationTable* EnableFun::Operations() const {
    // The operation called EnableOnClick is bound to the by-name version, because a button can
    // pass a string but not an object reference.
    static const OperationTable table =
        OperationTable::Of<EnableFun>().Add("EnableOnClick", &EnableFun::EnableOnClickNamed);
    return &table;
}

// ---------------------------------------------------------------- HideBtns

void HideBtns::RequireFields(RequiredFields& fields) const {
    fields.Need("ChangeBtn", ChangeBtn);
}

void HideBtns::OnDisabled() {
    ShowIfThere(ChangeBtn, true);
}

// ---------------------------------------------------------------- Test

void Test::RequireFields(RequiredFields& fields) const {
    fields.Need("Spline", Spline);
}

void Test::OnStarted() {
    SplinePath* path = Spline.Get();
    if (!path) return;
    const std::vector<Vec3> points = path->Points();
    if (points.size() < 2) {
        Log::Error(Str("Test on '", Object().Name(), "': Spline has ", points.size(),
                       " points, too few to split"));
        return;
    }
    Transform& source = path->GetTransform();
    SceneObject& twin =
        Object().GetEngine().CreateObject(path->Object().Name() + " copy", source.Parent());
    // The twin has the same parent and the same local transform, so points copied in local space
    // land at the same place in the world.
    twin.GetTransform().SetLocalPosition(source.LocalPosition());
    twin.GetTransform().SetLocalRotation(source.LocalRotation());
    twin.GetTransform().SetLocalScale(source.LocalScale());
    SplinePath& copied = twin.Add<SplinePath>();
    copied.SetPoints(points);
    copy = &copied;

    // The curve's own middle of the first segment, back in the path's local space.
    const int segments = static_cast<int>(points.size()) - 1;
    // This has to be read before SetPoints below replaces the curve. With 5 points there are 4
    // segments, and the middle of the first is at parameter 0.5 / 4 = 0.125.
    const Vec3 middleWorld = path->PointAtParameter(0.5f / static_cast<float>(segments));
    const Vec2 middleLocal = source.InverseTransformPoint(middleWorld.xy());
    // The inverse transform works on x and y only, so z is taken as the mean of the two end
    // points: 0 and 4 give 2.
    const Vec3 middle{middleLocal.x, middleLocal.y, (points[0].z + points[1].z) * 0.5f};

    const std::vector<Vec3> split{points[0], middle, points[1]};
    path->SetPoints({split[0], split[1]});
    copied.SetPoints({split[1], split[2]});
}

// ---------------------------------------------------------------- Test2

void Test2::RequireFields(RequiredFields& fields) const {
    fields.Need("m_reparam", m_reparam);
    fields.Need("m_splineFollow", m_splineFollow);
}

void Test2::OnStarted() {
    SplinePath* path = m_reparam.Get();
    SplineFollower* follower = m_splineFollow.Get();
    if (!path || !follower) return;
    // At speed 2 the lead is 6.8 units; on a path 5 long it is cut to 5, and a negative speed
    // gives 0.
    float lead = kLeadSeconds * follower->speed;
    if (lead > path->Length()) lead = path->Length();
    if (lead < 0) lead = 0;
    follower->startOffset = lead;
    follower->Reset();
}

// ---------------------------------------------------------------- AnimationEvent

namespace menus {

void AnimationEvent::RemoveLoading() {
    // The panel appears before the cover goes, so there is no moment with neither.
    ShowIfThere(itemsPanel, true);
    ShowIfThere(loading, false);
}

const OperationTable* AnimationEvent::Operations() const {
    static const OperationTable table =
        OperationTable::Of<AnimationEvent>().Add("RemoveLoading", &AnimationEvent::RemoveLoading);
    return &table;
}

}  // namespace menus
}  // namespace cs
