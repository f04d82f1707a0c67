#include "gestures/StickerHandles.h"

#include <cmath>

#include "gestures/Dragobj.h"
#include "gestures/swipbehave.h"
#include "platform/base/Assert.h"
#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"

namespace cs {
namespace {
constexpr float kTinyDirection = 0.00001f;  // below this a direction has no angle
constexpr float kUpAxisTurn = 90.0f;        // degrees from the +x axis to the up axis

Input& InputOf(const Behaviour& b) {
    return b.Object().GetEngine().System<Input>();
}

Vec3 PointerWorldOf(const Behaviour& b) {
    return InputOf(b).PointerWorld(0);
}

float PlanarDistance(Vec3 p, Vec3 q) {
    return Distance(p.xy(), q.xy());
}
}  // namespace

float FacingAngle(Vec3 d) {
    float length = d.Length();
    Vec2 dir = length > kTinyDirection ? Vec2{d.x / length, d.y / length} : Vec2{};
    return std::atan2(dir.y, dir.x) * kRadToDeg;
}

// ---------------------------------------------------------------- shared

void SwipeHandle::checkSwipe() {
    SwipeDirection d = StepBetween(fingerUp, fingerDown, SWIPE_THRESHOLD);
    if (d != SwipeDirection::None) OnStep(d);
}

float SwipeHandle::verticalMove() const {
    return std::fabs(fingerDown.y - fingerUp.y);
}

float SwipeHandle::horizontalValMove() const {
    return std::fabs(fingerDown.x - fingerUp.x);
}

void SwipeHandle::RequireFields(RequiredFields& fields) const {
    fields.Need("target", target);
}

Transform* SwipeHandle::TargetTransform() const {
    SceneObject* t = target.Get();
    CS_FAIL_IF_RETURN(!t, nullptr, TypeName(), " on '", Object().Name(),
                      "': target is not set or gone");
    return &t->GetTransform();
}

void SwipeHandle::BeginSamples() {
    fingerUp = fingerDown = InputOf(*this).PointerPosition();
}

void SwipeHandle::TrackTouches() {
    Input& in = InputOf(*this);
    for (int i = 0; i < in.TouchCount(); ++i) {
        Touch touch = in.GetTouch(i);
        if (touch.phase == TouchPhase::Began) {
            fingerUp = fingerDown = touch.position;
        } else if (touch.phase == TouchPhase::Moved && !detectSwipeOnlyAfterRelease) {
            fingerDown = touch.position;
            checkSwipe();
        } else if (touch.phase == TouchPhase::Ended) {
            fingerDown = touch.position;
        }
    }
}

bool SwipeHandle::CanGrow() const {
    Transform* t = TargetTransform();
    return t && t->LocalScale().x < kMaxScaleX;
}

bool SwipeHandle::CanShrink() const {
    Transform* t = TargetTransform();
    return t && t->LocalScale().x > kMinScaleX;
}

void SwipeHandle::PressDone() {
    BeginSamples();
    ActionDownEvent.Call();
}

void SwipeHandle::DragFrame() {
    Dragobj* sticker = Sticker();
    if (!sticker) return;
    sticker->stopthecort();
    ActionMoveEvent.Call();
    TrackTouches();
}

void SwipeHandle::ReleaseFrame() {
    Dragobj* sticker = Sticker();
    if (!sticker) return;
    sticker->startthecort();
    InputOf(*this).SetPointerVisible(true);
    ActionUpEvent.Call();
}

// ---------------------------------------------------------------- RotateonTab

Dragobj* RotateonTab::Sticker() const {
    return Dragobj::instance.Get();
}

void RotateonTab::ABC() {
    Transform* t = TargetTransform();
    if (!t) return;
    float angle = FacingAngle(PointerWorldOf(*this) - GetTransform().LocalPosition());
    t->SetLocalRotation(angle - kUpAxisTurn);
}

void RotateonTab::OnStep(SwipeDirection) {
    ABC();
}

void RotateonTab::OnPressBegan() {
    if (!Sticker()) return;
    initialRotation = GetTransform().LocalRotation();
    BeginSamples();
}

void RotateonTab::OnPressDragged() {
    DragFrame();
}

void RotateonTab::OnPressReleased() {
    ReleaseFrame();
}

const OperationTable* RotateonTab::Operations() const {
    static const OperationTable table = OperationTable::Of<RotateonTab>()
                                            .Add("checkSwipe", &RotateonTab::checkSwipe)
                                            .Add("ABC", &RotateonTab::ABC);
    return &table;
}

// ---------------------------------------------------------------- ScaleonTab

Dragobj* ScaleonTab::Sticker() const {
    return dragobj.Get();
}

void ScaleonTab::RequireFields(RequiredFields& fields) const {
    SwipeHandle::RequireFields(fields);
    fields.Need("dragobj", dragobj);
}

void ScaleonTab::OnSwipeUp() {
    Transform* t = TargetTransform();
    if (!t) return;
    Vec3 s = t->LocalScale();
    float dt = Object().GetEngine().DeltaTime();
    t->SetLocalScale({s.x + dt, s.y + dt, 0});
}

void ScaleonTab::OnSwipeDown() {
    Transform* t = TargetTransform();
    if (!t) return;
    Vec3 s = t->LocalScale();
    float dt = Object().GetEngine().DeltaTime();
    t->SetLocalScale({s.x - dt, s.y - dt, 0});
}

void ScaleonTab::OnStep(SwipeDirection d) {
    bool grow = d == SwipeDirection::Up || d == SwipeDirection::Left;
    if (grow && CanGrow()) OnSwipeUp();
    if (!grow && CanShrink()) OnSwipeDown();
}

// A missing sticker is reported at the press and at the release; the drag frames between
// them pass quietly rather than once a frame.
void ScaleonTab::OnPressBegan() {
    Dragobj* sticker = Sticker();
    CS_FAIL_IF(!sticker, "ScaleonTab on '", Object().Name(), "': dragobj is not set or gone");
    sticker->stopthecort();
    PressDone();
}

void ScaleonTab::OnPressDragged() {
    DragFrame();
}

void ScaleonTab::OnPressReleased() {
    CS_FAIL_IF(!Sticker(), "ScaleonTab on '", Object().Name(), "': dragobj is not set or gone");
    ReleaseFrame();
}

const OperationTable* ScaleonTab::Operations() const {
    static const OperationTable table = OperationTable::Of<ScaleonTab>()
                                            .Add("checkSwipe", &ScaleonTab::checkSwipe)
                                            .Add("OnSwipeUp", &ScaleonTab::OnSwipeUp)
                                            .Add("OnSwipeDown", &ScaleonTab::OnSwipeDown);
    return &table;
}

// ---------------------------------------------------------------- ScaleExperi

Dragobj* ScaleExperi::Sticker() const {
    return Dragobj::instance.Get();
}

void ScaleExperi::OnStarted() {
    // Distances are taken in the world's xy plane: z is only a drawing depth here.
    if (Transform* t = TargetTransform())
        Distance = PlanarDistance(t->Position(), GetTransform().Position());
}

void ScaleExperi::OnSwipeUp() {
    Transform* t = TargetTransform();
    if (!t) return;
    // The finger's sample is in screen pixels; it is brought into the world, where Distance
    // was measured, so the rule does not change with the window size.
    Vec3 finger = Camera::Main().ScreenToWorld({fingerDown.x, fingerDown.y, 0});
    float step = PlanarDistance(t->Position(), finger) > Distance ? kStep : -kStep;
    Vec3 s = t->LocalScale();
    t->SetLocalScale({s.x + step, s.y + step, s.z});
}

void ScaleExperi::OnStep(SwipeDirection d) {
    bool up = d == SwipeDirection::Up || d == SwipeDirection::Left;
    if (up ? CanGrow() : CanShrink()) OnSwipeUp();
}

void ScaleExperi::OnPressBegan() {
    Dragobj* sticker = Sticker();
    if (!sticker) return;
    sticker->stopthecort();
    PressDone();
}

void ScaleExperi::OnPressDragged() {
    DragFrame();
}

void ScaleExperi::OnPressReleased() {
    ReleaseFrame();
}

const OperationTable* ScaleExperi::Operations() const {
    static const OperationTable table = OperationTable::Of<ScaleExperi>()
                                            .Add("checkSwipe", &ScaleExperi::checkSwipe)
                                            .Add("OnSwipeUp", &ScaleExperi::OnSwipeUp);
    return &table;
}

// ---------------------------------------------------------------- ObjectScript

void ObjectScript::RequireFields(RequiredFields& fields) const {
    fields.Need("target", target);
}

void ObjectScript::OnPressBegan() {
    if (Dragobj* d = dragobj.Get()) d->stopthecort();
}

void ObjectScript::OnPressDragged() {
    SceneObject* o = missingTarget_.Get(target, *this);
    if (!o) return;
    Transform& t = o->GetTransform();
    float angle = FacingAngle(PointerWorldOf(*this) - t.Position());
    t.SetRotation(angle - (offset + kUpAxisTurn));
}

void ObjectScript::OnPressReleased() {
    if (Dragobj* d = dragobj.Get()) d->Wait();
}

}  // namespace cs
