/*
 * Turns finger movement on a sticker's handles into rotation or scale of the target. In the swipe
 * handles the drag hook runs the touch loop, which updates the samples and calls checkSwipe;
 * NextStep decides whether a step was made and OnStep carries it out in each handle's own way.
 * ObjectScript needs no samples and follows the pointer directly. Stopping the sticker's timed
 * closes during the gesture and starting one at release is what holds the frame open.
 */
#include "gestures/StickerHandles.h"

#include <cmath>

#include "gestures/Dragobj.h"
#include "platform/base/Assert.h"
#include "platform/base/Log.h"
#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"

namespace cs {
namespace {
constexpr float kTinyDirection = 0.00001f;  // below this a direction has no angle
constexpr float kUpAxisTurn = 90.0f;        // degrees from the +x axis to the up axis

Input& InputOf(const Behaviour& behaviour) {
    return behaviour.Object().GetEngine().System<Input>();
}

Vec3 PointerWorldOf(const Behaviour& behaviour) {
    return InputOf(behaviour).PointerWorld(0);
}

float PlanarDistance(Vec3 from, Vec3 to) {
    return Distance(from.xy(), to.xy());
}
}  // namespace

// The angle runs from the +x axis, so (2, 0, 0) gives 0 and (0, 2, 0) gives 90. A direction too
// short to divide by becomes the zero vector, for which atan2 returns 0.
float FacingAngle(Vec3 direction) {
    float length = direction.Length();
    Vec2 unit = length > kTinyDirection ? Vec2{direction.x / length, direction.y / length} : Vec2{};
    return std::atan2(unit.y, unit.x) * kRadToDeg;
}

// ---------------------------------------------------------------- shared

void SwipeHandle::checkSwipe() {
    SwipeDirection direction = NextStep();
    if (direction != SwipeDirection::None) OnStep(direction);
}

void SwipeHandle::RequireFields(RequiredFields& fields) const {
    fields.Need("target", target);
}

Transform* SwipeHandle::TargetTransform() const {
    SceneObject* targetObject = target.Get();
    CS_FAIL_IF_RETURN(!targetObject, nullptr, TypeName(), " on '", Object().Name(),
                      "': target is not set or gone");
    return &targetObject->GetTransform();
}

// A moved touch is tested at once unless detectSwipeOnlyAfterRelease is set. An ended touch only
// records its position, so movement left over since the last step neither turns nor resizes the
// target.
void SwipeHandle::TrackTouches() {
    Input& input = InputOf(*this);
    for (int i = 0; i < input.TouchCount(); ++i) {
        Touch touch = input.GetTouch(i);
        if (touch.phase == TouchPhase::Began) {
            ResetSamples(touch.position);
        } else if (touch.phase == TouchPhase::Moved && !detectSwipeOnlyAfterRelease) {
            fingerDown = touch.position;
            checkSwipe();
        } else if (touch.phase == TouchPhase::Ended) {
            fingerDown = touch.position;
        }
    }
}

bool SwipeHandle::Grows(SwipeDirection direction) {
    return direction == SwipeDirection::Up || direction == SwipeDirection::Left;
}

// Only the x scale is consulted, and a missing target counts as having no room. Since the test
// precedes the step, the result may pass the bound once: 0.69 may grow by 0.02 to 0.71, after
// which growing is refused.
bool SwipeHandle::HasRoomFor(SwipeDirection direction) const {
    Transform* targetTransform = TargetTransform();
    if (!targetTransform) return false;
    float scaleX = targetTransform->LocalScale().x;
    return Grows(direction) ? scaleX < kMaxScaleX : scaleX > kMinScaleX;
}

Dragobj* SwipeHandle::CheckedSticker() const {
    Dragobj* sticker = Sticker();
    if (!sticker) ReportNoSticker();
    return sticker;
}

void SwipeHandle::OnPressBegan() {
    Dragobj* sticker = CheckedSticker();
    if (!sticker) return;
    sticker->stopthecort();
    ResetSamples(InputOf(*this).PointerPosition());
    ActionDownEvent.Call();
}

void SwipeHandle::OnPressDragged() {
    Dragobj* sticker = Sticker();
    if (!sticker) return;
    // Repeated on each drag frame, which also covers RotateonTab, whose own press leaves the
    // closes running.
    sticker->stopthecort();
    // Listeners are called before the touch loop, so they run before this frame's turn or resize.
    ActionMoveEvent.Call();
    TrackTouches();
}

void SwipeHandle::OnPressReleased() {
    Dragobj* sticker = CheckedSticker();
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
    Transform* targetTransform = TargetTransform();
    if (!targetTransform) return;
    float angle = FacingAngle(PointerWorldOf(*this) - GetTransform().LocalPosition());
    // FacingAngle counts from +x while the up axis is a quarter turn further on: a finger straight
    // above gives 90 - 90 = 0, one straight to the right gives 0 - 90 = -90.
    targetTransform->SetLocalRotation(angle - kUpAxisTurn);
}

// The step only says when to turn; its direction is ignored because ABC takes the angle from where
// the finger is.
void RotateonTab::OnStep(SwipeDirection) {
    ABC();
}

void RotateonTab::OnPressBegan() {
    if (!Sticker()) return;
    initialRotation = GetTransform().LocalRotation();
    ResetSamples(InputOf(*this).PointerPosition());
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

// A missing sticker is reported at the press and at the release; the drag frames between
// them pass quietly rather than once a frame.
void ScaleonTab::ReportNoSticker() const {
    Log::Error(Str("ScaleonTab on '", Object().Name(), "': dragobj is not set or gone"));
}

void ScaleonTab::RequireFields(RequiredFields& fields) const {
    // The base call keeps target among the required fields.
    SwipeHandle::RequireFields(fields);
    fields.Need("dragobj", dragobj);
}

// The same amount goes onto both axes, which keeps their difference and not their ratio: (0.5,
// 0.3) resized by 0.1 becomes (0.6, 0.4).
void ScaleonTab::ResizeBy(float amount) {
    Transform* targetTransform = TargetTransform();
    if (!targetTransform) return;
    Vec3 scale = targetTransform->LocalScale();
    targetTransform->SetLocalScale({scale.x + amount, scale.y + amount, 0});
}

// The amount is the current frame's time, so a step in a frame of 0.02 adds 0.02 to the scale.
void ScaleonTab::OnSwipeUp() {
    ResizeBy(Object().GetEngine().DeltaTime());
}

void ScaleonTab::OnSwipeDown() {
    ResizeBy(-Object().GetEngine().DeltaTime());
}

// The bounds are tested here and not in OnSwipeUp or OnSwipeDown, so calling those operations
// directly resizes without a limit.
void ScaleonTab::OnStep(SwipeDirection direction) {
    if (!HasRoomFor(direction)) return;
    if (Grows(direction))
        OnSwipeUp();
    else
        OnSwipeDown();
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

// Distance is measured once and is not updated as the target is resized, so it stays a fixed
// yardstick for the finger. Without a target it keeps its earlier value.
void ScaleExperi::OnStarted() {
    // Distances are taken in the world's xy plane: z is only a drawing depth here.
    if (Transform* targetTransform = TargetTransform())
        Distance = PlanarDistance(targetTransform->Position(), GetTransform().Position());
}

// The sign comes from the finger's distance alone. With Distance at 1.5, a finger 2 away adds
// 0.02, while one 1 away, or exactly 1.5, takes 0.02 off. The scale's z is kept.
void ScaleExperi::OnSwipeUp() {
    Transform* targetTransform = TargetTransform();
    if (!targetTransform) return;
    // The finger's sample is in screen pixels; it is brought into the world, where Distance
    // was measured, so the rule does not change with the window size.
    Vec3 finger = Camera::Main().ScreenToWorld({fingerDown.x, fingerDown.y, 0});
    float step = PlanarDistance(targetTransform->Position(), finger) > Distance ? kStep : -kStep;
    Vec3 scale = targetTransform->LocalScale();
    targetTransform->SetLocalScale({scale.x + step, scale.y + step, scale.z});
}

void ScaleExperi::OnStep(SwipeDirection direction) {
    if (HasRoomFor(direction)) OnSwipeUp();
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
    // Without a dragobj the target still turns; there is just no frame to keep open.
    if (Dragobj* sticker = dragobj.Get()) sticker->stopthecort();
}

void ObjectScript::OnPressDragged() {
    // This runs on every drag frame, so the lookup goes through missingTarget_, which logs a
    // lasting gap once.
    SceneObject* turned = missingTarget_.Get(target, *this);
    if (!turned) return;
    Transform& turnedTransform = turned->GetTransform();
    float angle = FacingAngle(PointerWorldOf(*this) - turnedTransform.Position());
    // The rotation is set outright from the finger's position, so nothing builds up between
    // frames. With the default offset a finger to the right of the target gives 0 - (180 + 90) =
    // -270, the same turn as 90.
    turnedTransform.SetRotation(angle - (offset + kUpAxisTurn));
}

void ObjectScript::OnPressReleased() {
    // startthecort does no more than call Wait, so this close is timed like those of the swipe
    // handles.
    if (Dragobj* sticker = dragobj.Get()) sticker->Wait();
}

}  // namespace cs
