/*
 * Turns finger and key events, fed at any moment, into state that holds still for a frame and then
 * into press hooks. The feeding functions only append to one queue. At the Input stage Step ages
 * last frame's state, replays the queue through Apply, keeps what has to wait for the next frame
 * and finally calls Route, which sends the hooks through Send. Hit testers and locators live in
 * two lists kept sorted by priority as entries are added.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <set>

#include "platform/core/Camera.h"
#include "platform/core/SceneObject.h"

namespace cs {
namespace {
constexpr float kDefaultBoxSize = 1.0f;  // world units, an object without a known shape

bool IsEnd(TouchPhase p) {
    return p == TouchPhase::Ended || p == TouchPhase::Cancelled;
}

// Inserts before the first entry of strictly lower priority, which keeps the list sorted from high
// to low: adding priority 5 to 10, 5, 0 gives 10, 5, 5, 0 with the new entry third. Both lists
// draw ids from the same counter, so a hit tester and a locator do not share an id.
template <class List, class F>
int AddRanked(List& list, int& nextId, int priority, F fn) {
    int id = nextId++;
    // Stable: equal priorities stay in the order they came.
    auto at = std::find_if(list.begin(), list.end(),
                           [&](const auto& r) { return r.priority < priority; });
    list.insert(at, {id, priority, std::move(fn)});
    return id;
}

// An id that is not in the list leaves it unchanged.
template <class List>
void RemoveRanked(List& list, int id) {
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& r) { return r.id == id; }),
               list.end());
}
}  // namespace

// ---------------------------------------------------------------- feeding

void Input::PressFinger(int id, Vec2 s) {
    queue_.push_back({Feed::Press, id, s});
}
void Input::MoveFinger(int id, Vec2 s) {
    queue_.push_back({Feed::Move, id, s});
}
void Input::ReleaseFinger(int id) {
    queue_.push_back({Feed::Release, id, {}});
}
void Input::CancelFinger(int id) {
    queue_.push_back({Feed::Cancel, id, {}});
}

// A finger whose press is still queued is not in fingers_ yet, so both places are searched. The
// set gives a finger found in both a single cancel.
void Input::CancelAll() {
    std::set<int> ids;
    for (auto& f : fingers_)
        if (!IsEnd(f.touch.phase)) ids.insert(f.touch.fingerId);
    for (auto& e : queue_) {
        if (e.kind == Feed::Press) ids.insert(e.finger);
    }
    // Runs after the loops because CancelFinger appends to queue_, which must not grow while it is
    // being walked.
    for (int id : ids) CancelFinger(id);
}

void Input::PressBack() {
    SetBackKey(true);
    SetBackKey(false);
}

void Input::SetBackKey(bool down) {
    // A key's id travels in the finger slot, so Step holds back a key's events by the same rule as
    // a finger's. Finger ids must therefore differ from the two key ids.
    queue_.push_back({down ? Feed::KeyDown : Feed::KeyUp, kBackKey, {}});
}

void Input::PressSpace() {
    SetSpaceKey(true);
    SetSpaceKey(false);
}

void Input::SetSpaceKey(bool down) {
    queue_.push_back({down ? Feed::KeyDown : Feed::KeyUp, kSpaceKey, {}});
}

// ---------------------------------------------------------------- reading

int Input::TouchCount() const {
    if (fingers_.empty()) return 0;
    // The other fingers are still tracked while multi-touch is off; they are only left out of the
    // count, and so out of GetTouch.
    return multiTouch_ ? static_cast<int>(fingers_.size()) : 1;
}

Touch Input::GetTouch(int index) const {
    // The default touch has phase Began, so a caller has to check the index against TouchCount
    // instead of reading the phase.
    if (index < 0 || index >= TouchCount()) return Touch{};
    return fingers_[index].touch;
}

// The pointer is the front entry of fingers_. When the first finger is erased, one that was
// already down moves up as Stationary, so it does not count as a new press.
bool Input::PointerWentDown() const {
    return !fingers_.empty() && fingers_[0].touch.phase == TouchPhase::Began;
}
bool Input::PointerHeld() const {
    return !fingers_.empty() && !IsEnd(fingers_[0].touch.phase);
}
bool Input::PointerWentUp() const {
    return !fingers_.empty() && IsEnd(fingers_[0].touch.phase);
}
Vec2 Input::PointerPosition() const {
    return fingers_.empty() ? lastPointer_ : fingers_[0].touch.position;
}
Vec3 Input::PointerWorld(float depth) const {
    Vec2 p = PointerPosition();
    return Camera::Main().ScreenToWorld({p.x, p.y, depth});
}

bool Input::BackPressed() const {
    return back_.wentDown;
}
bool Input::BackReleased() const {
    return back_.wentUp;
}
bool Input::BackHeld() const {
    return back_.down;
}
bool Input::SpacePressed() const {
    return space_.wentDown;
}
bool Input::SpaceHeld() const {
    return space_.down;
}

void Input::SetMultiTouch(bool on) {
    multiTouch_ = on;
}
bool Input::MultiTouch() const {
    return multiTouch_;
}
void Input::SetPointerVisible(bool v) {
    pointerVisible_ = v;
}
bool Input::PointerVisible() const {
    return pointerVisible_;
}

// ---------------------------------------------------------------- routing

int Input::AddHitTester(int priority, HitTester t) {
    return AddRanked(testers_, nextId_, priority, std::move(t));
}
void Input::RemoveHitTester(int id) {
    RemoveRanked(testers_, id);
}
// Already null inside OnPressReleased, since Route clears pressing_ before it sends that hook.
SceneObject* Input::PressedObject() const {
    return pressing_ ? pressed_.Get() : nullptr;
}

SceneObject* Input::HitTest(Vec2 screen) const {
    auto testers = testers_;  // a tester may add or remove testers
    for (auto& t : testers)
        if (t.fn)
            if (SceneObject* o = t.fn(screen)) return o;
    return nullptr;
}

int Input::AddLocator(int priority, Locator l) {
    return AddRanked(locators_, nextId_, priority, std::move(l));
}
void Input::RemoveLocator(int id) {
    RemoveRanked(locators_, id);
}

// The first locator with an answer wins. The list is walked in place, so a locator must not add or
// remove locators while answering.
ScreenPlace Input::Locate(SceneObject& object) const {
    for (auto& l : locators_)
        if (l.fn)
            if (auto place = l.fn(object)) return *place;
    const Camera& cam = Camera::Main();
    Vec3 w = object.GetTransform().Position();
    float half = kDefaultBoxSize / 2;
    ScreenPlace place;
    place.point = cam.WorldToScreen(w).xy();
    place.bounds.min = cam.WorldToScreen({w.x - half, w.y - half, w.z}).xy();
    place.bounds.max = cam.WorldToScreen({w.x + half, w.y + half, w.z}).xy();
    return place;
}

// ---------------------------------------------------------------- the frame

Input::Finger* Input::FindFinger(int id) {
    // The result points into fingers_ and holds only until a finger is added or erased.
    for (auto& f : fingers_)
        if (f.touch.fingerId == id) return &f;
    return nullptr;
}

// True means the event is used up, which includes events that change nothing; false means it has
// to be tried again next frame.
bool Input::Apply(const Event& e) {
    if (e.kind == Feed::KeyDown || e.kind == Feed::KeyUp) {
        Key& key = e.finger == kSpaceKey ? space_ : back_;
        bool down = e.kind == Feed::KeyDown;
        // Tested before the once-a-frame rule, so a repeated key-down is dropped instead of
        // holding up the key's later events.
        if (down == key.down) return true;
        if (key.changed) return false;  // one change of the key a frame
        key.changed = true;
        key.down = down;
        (down ? key.wentDown : key.wentUp) = true;
        return true;
    }
    Finger* f = FindFinger(e.finger);
    switch (e.kind) {
        case Feed::Press:
            if (!f) {
                Finger n;
                n.touch = Touch{e.finger, e.position, {}, TouchPhase::Began};
                n.changed = true;
                fingers_.push_back(n);
                return true;
            }
            if (IsEnd(f->touch.phase)) return false;  // lifted this frame: press again next
            [[fallthrough]];                          // already down: a press is a move
        case Feed::Move: {
            if (!f) return true;  // a hovering mouse: nothing is down
            if (IsEnd(f->touch.phase)) return false;
            // Leaves changed alone, so a release after a move to the same spot can still be
            // applied this frame.
            if (e.position == f->touch.position) return true;
            // Several moves in a frame add up: x from 10 to 14 and then to 20 gives a delta of 4 +
            // 6 = 10.
            f->touch.deltaPosition = f->touch.deltaPosition + (e.position - f->touch.position);
            f->touch.position = e.position;
            // A finger that moves in the frame of its press stays Began, otherwise PointerWentDown
            // would miss the press.
            if (f->touch.phase != TouchPhase::Began) f->touch.phase = TouchPhase::Moved;
            f->changed = true;
            return true;
        }
        case Feed::Release:
        case Feed::Cancel:
            if (!f || IsEnd(f->touch.phase)) return true;
            if (f->changed) return false;  // keep its press or move visible for this frame
            f->touch.phase = e.kind == Feed::Release ? TouchPhase::Ended : TouchPhase::Cancelled;
            f->changed = true;
            return true;
        default:
            return true;
    }
}

void Input::Step(FrameStage stage, float) {
    if (stage != FrameStage::Input) return;
    // Fingers lifted last frame are gone; the rest stand still until told otherwise.
    fingers_.erase(std::remove_if(fingers_.begin(), fingers_.end(),
                                  [](const Finger& f) { return IsEnd(f.touch.phase); }),
                   fingers_.end());
    for (auto& f : fingers_) {
        f.touch.phase = TouchPhase::Stationary;
        f.touch.deltaPosition = {};
        f.changed = false;
    }
    for (Key* key : {&back_, &space_}) key->wentDown = key->wentUp = key->changed = false;

    std::vector<Event> pending;
    pending.swap(queue_);
    std::vector<Event> held;
    std::set<int> blocked;  // once one event of a finger waits, its later ones wait too
    // Press, release and press of one finger fed together take three frames: the first press now,
    // the release next, and the second press once the lifted finger has been erased.
    for (auto& e : pending) {
        if (blocked.count(e.finger) || !Apply(e)) {
            blocked.insert(e.finger);
            held.push_back(e);
        }
    }
    // Held events go in front, so each finger's events keep the order they were fed in.
    held.insert(held.end(), queue_.begin(), queue_.end());
    queue_.swap(held);

    // Kept for PointerPosition once the last finger has been erased.
    if (!fingers_.empty()) lastPointer_ = fingers_[0].touch.position;
    // Comes last so that hooks read the finished state of this frame; what they feed lands in the
    // new queue.
    Route();
}

// Each behaviour is tested right before its own call, so one that an earlier hook disabled is
// skipped.
void Input::Send(void (Behaviour::*hook)()) {
    SceneObject* o = pressed_.Get();
    if (!o) return;
    // Hooks may add, remove or destroy behaviours: walk a checked copy.
    std::vector<Handle<Behaviour>> list;
    for (auto& b : o->Behaviours()) list.emplace_back(b.get());
    for (auto& h : list)
        if (Behaviour* b = h.Get(); b && b->IsActiveAndEnabled() && !b->IsDestroyed()) (b->*hook)();
}

void Input::Route() {
    if (pressing_) {
        // Looked up by the id stored at the press, because the position in fingers_ can change.
        Finger* f = FindFinger(pressFinger_);
        if (!f || !pressed_) {
            pressing_ = false;  // the object went away: nothing left to tell
            pressed_ = nullptr;
        } else if (IsEnd(f->touch.phase)) {
            // pressing_ is cleared before the hook but pressed_ only after it, since Send takes
            // its target from pressed_.
            pressing_ = false;
            Send(&Behaviour::OnPressReleased);
            pressed_ = nullptr;
        } else {
            // Moved or standing still: a held press is dragged every frame.
            Send(&Behaviour::OnPressDragged);
        }
    }
    // PointerWentDown holds for one frame, so a finger that lands on nothing and then slides onto
    // an object does not press it.
    if (!pressing_ && PointerWentDown()) {
        const Touch& t = fingers_[0].touch;
        if (SceneObject* o = HitTest(t.position)) {
            // All three are set before the hook: Send needs pressed_, and PressedObject then
            // already answers inside OnPressBegan.
            pressed_ = o;
            pressFinger_ = t.fingerId;
            pressing_ = true;
            Send(&Behaviour::OnPressBegan);
        }
    }
}

}  // namespace cs
