/*
 * Builds a pool of hidden pictures and sends them to a counter along randomly drawn flights.
 * GetItem finds the destinations by name, Launch takes free pictures from entry 0's pool, and each
 * picture asks PlanFlight for its own route. An arrival returns through ItemArrived, which pulses
 * the counter, plays the sound and frees the picture. Launch also schedules a clean-up that frees
 * whatever is still flying, so pictures return to the pool even when their flight takes too long.
 */
#include "economy/GetItemEffect.h"

#include <cmath>

#include "platform/base/Log.h"
#include "platform/core/Camera.h"
#include "platform/core/CatmullRom.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/ResetList.h"
#include "platform/tween/Tweens.h"

namespace cs {

Handle<GetItemEffect> GetItemEffect::mInstance;

namespace {
ResetEntry resetGetItemEffect{[] { GetItemEffect::mInstance = nullptr; }};

constexpr float kTwoPi = 6.28318530718f;
const Vec3 kCounterRest{1, 1, 0};  // the counter's scale before and after a pulse

float Draw(FloatRange range) {
    return Random::Range(range.min, range.max);
}

// Seconds to cover `distance` at `speed` screen widths a second; instant when the speed or
// the width cannot time anything.
float Seconds(float distance, float speed, float width) {
    // Written as a negated comparison so that NaN is caught along with zero and negative values.
    if (!(speed > 0) || !(width > 0)) return 0;
    float seconds = distance / (speed * width);
    // A tiny speed can make the division overflow to infinity, which would give a leg that never
    // ends.
    return std::isfinite(seconds) ? seconds : 0;
}

// A point `radius` away from `centre` in the direction of `angle` (radians; 0 is straight up).
Vec3 Around(Vec3 centre, float radius, float angle) {
    // Sine drives x and cosine drives y, so angles grow clockwise and a quarter turn points right.
    return centre + Vec3{radius * std::sin(angle), radius * std::cos(angle), 0};
}

}  // namespace

float FlightPlan::Seconds() const {
    float total = 0;
    for (const FlightLeg& leg : legs) total += leg.seconds;
    return total;
}

void GetItemEffect::OnCreated() {
    mInstance = this;
}

void GetItemEffect::OnDestroyed() {
    if (mInstance.Get() == this) mInstance = nullptr;
}

void GetItemEffect::RequireFields(RequiredFields& fields) const {
    fields.Need("mGetItem", !mGetItem.empty());
}

void GetItemEffect::OnStarted() {
    // A launch before the start (a caller that starts first in the same frame) built the
    // pool already; building it again would drop pictures in flight.
    if (!spawned_) Spawn();
}

void GetItemEffect::againSpawn() {
    Spawn();
}

// Sets spawned_ before anything can fail, so a pool that cannot be built is not tried again by
// each launch; againSpawn still forces a new attempt. The old copies are destroyed and the lists
// emptied before new ones are made.
void GetItemEffect::Spawn() {
    spawned_ = true;
    Engine& engine = Object().GetEngine();
    for (Handle<SceneObject>& old : made_) engine.Destroy(old.Get());
    made_.clear();
    // The templates of all entries are hidden, though only entry 0 gets copies.
    for (Item& entry : mGetItem) {
        if (cs::GetItem* shown = entry.mItemTemplate.Get()) shown->Object().SetActive(false);
        entry.mItems.clear();
    }
    CoinsCollectAudio = Object().Get<AudioSource>();
    if (!CoinsCollectAudio)
        Log::Error(
            Str("GetItemEffect '", Name(), "': no AudioSource on its object; arrivals are silent"));

    CS_FAIL_IF(mGetItem.empty(), "GetItemEffect '", Name(), "': mGetItem is empty; no pool");
    Item& first = mGetItem.front();
    cs::GetItem* pattern = first.mItemTemplate.Get();
    CS_FAIL_IF(!pattern, "GetItemEffect '", Name(),
               "': mGetItem[0].mItemTemplate is not set; no pool");
    CS_FAIL_IF(!first.copy, "GetItemEffect '", Name(),
               "': mGetItem[0] has no recipe to copy its template; no pool");
    CS_FAIL_IF(first.mCacheNumber < 0, "GetItemEffect '", Name(), "': mGetItem[0].mCacheNumber is ",
               first.mCacheNumber, "; no pool");
    Transform* parent = pattern->GetTransform().Parent();
    for (int i = 0; i < first.mCacheNumber; ++i) {
        SceneObject& made = engine.Instantiate(first.copy, parent);
        made.SetActive(false);
        made_.push_back(&made);
        cs::GetItem* picture = made.Get<cs::GetItem>();
        if (!picture) {
            Log::Error(Str("GetItemEffect '", Name(), "': the copy '", made.Name(),
                           "' of mGetItem[0] carries no GetItem; dropped"));
            engine.Destroy(&made);
            continue;
        }
        // Ties the picture to this effect, so its tuning and arrivals do not fall back to
        // mInstance, which may be another one.
        picture->effect = this;
        first.mItems.push_back(picture);
    }
}

void GetItemEffect::AnimTransfrom(SceneObject* counter) {
    TargetCoinsAnim = counter;
}

void GetItemEffect::GetItem(const std::string& itemName, int count, RectTransform* from,
                            RectTransform* to, GetItemEffectType type,
                            const std::function<void()>& onArrive) {
    CS_FAIL_IF(!from, "GetItemEffect '", Name(), "': no start rectangle for '", itemName,
               "'; nothing flies");
    GetItem(itemName, count, from->GetTransform().Position(), to, type, onArrive);
}

// Each entry with a matching name gets its own launch of up to `count`, all from entry 0's pool:
// 10 pictures with two matching entries ask for 20. No match launches nothing.
void GetItemEffect::GetItem(const std::string& itemName, int count, Vec3 from, RectTransform*,
                            GetItemEffectType type, const std::function<void()>&) {
    CS_FAIL_IF(mGetItem.empty(), "GetItemEffect '", Name(), "': mGetItem is empty; '", itemName,
               "' does not fly");
    if (!spawned_) Spawn();
    CheckTuning(type, ScreenWidth());
    Item& pool = mGetItem.front();
    for (Item& entry : mGetItem)
        if (entry.mItemName == itemName) Launch(pool, count, from, entry.mItemToWhere.Get(), type);
}

// Reports and changes nothing; Seconds is what turns such values into instant legs. It looks at
// the speeds of the chosen flight alone.
void GetItemEffect::CheckTuning(GetItemEffectType type, float width) const {
    if (!(width > 0))
        Log::Error(Str("GetItemEffect '", Name(), "': the screen is ", width,
                       " wide; the pictures land at once"));
    auto check = [this](const char* field, float speed) {
        if (!(speed > 0))
            Log::Error(Str("GetItemEffect '", Name(), "': ", field, " is ", speed,
                           "; that leg is instant"));
    };
    switch (type) {
        case GetItemEffectType::Explostion_First:
            check("mExplostionSpeed", mExplostionSpeed);
            check("mExplostionFlySpeed", mExplostionFlySpeed);
            break;
        case GetItemEffectType::JumpAway_First:
            check("mJumpSpeed", mJumpSpeed);
            check("mJumpFlySpeed", mJumpFlySpeed);
            break;
        case GetItemEffectType::FlyAway:
            check("mFlySpeed", mFlySpeed);
            break;
    }
}

// Takes what is free and does not wait for more: with 12 pictures, 5 of them flying, a request for
// 10 starts 7.
void GetItemEffect::Launch(Item& pool, int count, Vec3 from, RectTransform* to,
                           GetItemEffectType type) {
    int started = 0;
    for (Handle<cs::GetItem>& handle : pool.mItems) {
        if (started >= count) break;
        cs::GetItem* item = handle.Get();
        if (!item || item->mIsInUse) continue;
        item->PlayEffect(from, to, type);
        ++started;
    }
    Engine& engine = Object().GetEngine();
    Handle<GetItemEffect> self(this);
    // The call holds a handle because the effect may be gone by then. A flight has to fit into
    // kCleanupDelay: with the default tuning the highest jump takes 0.25 / 0.4 = 0.625 s and the
    // pause 0.3 s, which leaves 0.275 s to fly in, about 0.69 screen widths at 2.5 widths a
    // second.
    engine.Calls().Schedule(
        this, "cleanup",
        [self] {
            if (GetItemEffect* effect = self.Get(); effect && !effect->mGetItem.empty())
                effect->FreeAll(effect->mGetItem.front());
        },
        engine.Now(), kCleanupDelay);
}

void GetItemEffect::FreeAll(Item& pool) {
    for (Handle<cs::GetItem>& handle : pool.mItems)
        if (cs::GetItem* item = handle.Get(); item && item->mIsInUse) item->Free();
}

// Converts the view's width from pixels to world units. A view without height gives 0, which
// PlanFlight turns into instant legs.
float GetItemEffect::ScreenWidth() {
    const Camera& camera = Camera::Main();
    if (!(camera.ViewHeight() > 0)) return 0;
    return camera.ViewWidth() * camera.UnitsPerPixel();
}

FlightPlan GetItemEffect::PlanFlight(Vec3 from, Vec3 to, GetItemEffectType type,
                                     float width) const {
    FlightPlan plan;
    plan.start = from;
    const float w = width > 0 ? width : 0;
    switch (type) {
        case GetItemEffectType::Explostion_First: {
            // On a screen 1080 units wide, a draw of 0.1 bursts 108 units away, and at 0.5 widths
            // a second that takes 108 / 540 = 0.2 s. The easing slows the picture at the burst
            // point and speeds it up towards the counter.
            float radius = Draw(mExplostionRadius) * w;
            float angle = Random::Range(0.0f, kTwoPi);
            Vec3 burst = Around(from, radius, angle);
            FlightLeg out;
            out.end = burst;
            out.seconds = Seconds(radius, mExplostionSpeed, w);
            out.ease = Ease::OutCubic;
            FlightLeg in;
            in.end = to;
            in.seconds = Seconds(Distance(burst, to), mExplostionFlySpeed, w);
            in.ease = Ease::InCubic;
            plan.legs = {out, in};
            break;
        }
        case GetItemEffectType::JumpAway_First: {
            // Half of the range goes right and half left, so both sides are equally likely.
            float side = Random::Range(0.0f, 360.0f) < 180 ? 1.0f : -1.0f;
            float dx = side * Draw(mJumpRadius) * w;
            float height = Draw(mJumpHeight) * w;
            Vec3 landing = from + Vec3{dx, 0, 0};
            FlightLeg jump;
            jump.kind = FlightLeg::Kind::Jump;
            jump.end = landing;
            jump.height = height;
            // Timed by the height and not by the sideways distance: a jump 0.2 widths high at 0.4
            // widths a second takes 0.5 s however far it lands.
            jump.seconds = Seconds(height, mJumpSpeed, w);
            FlightLeg pause;
            pause.kind = FlightLeg::Kind::Pause;
            pause.end = landing;
            // The pause is in plain seconds and does not scale with the screen; a negative setting
            // counts as none.
            pause.seconds = mJumpToFlyDuration > 0 ? mJumpToFlyDuration : 0;
            FlightLeg in;
            in.end = to;
            in.seconds = Seconds(Distance(landing, to), mJumpFlySpeed, w);
            in.ease = Ease::InCubic;
            plan.legs = {jump, pause, in};
            break;
        }
        case GetItemEffectType::FlyAway: {
            float radius = Draw(mFlyRadius) * w;
            float angle = Random::Range(0.0f, kTwoPi);
            Vec3 middle = Around(from, radius, angle);
            const std::vector<Vec3> through{from, middle, to};
            FlightLeg curve;
            curve.kind = FlightLeg::Kind::Path;
            curve.end = to;
            curve.ease = Ease::Linear;
            // Two segments of 10 samples give 20 points. Counting k from 1 leaves out the start,
            // where the picture already is, and keeps the middle point from appearing twice.
            for (int segment = 0; segment < 2; ++segment)
                for (int k = 1; k <= kCurveSamples; ++k)
                    curve.points.push_back(
                        CatmullRomPoint(through, segment, static_cast<float>(k) / kCurveSamples));
            // Replaces the last sample with the exact destination, so rounding cannot leave the
            // picture beside the counter.
            curve.points.back() = to;
            // Uses the two straight distances instead of the curve's length, so the picture moves
            // slightly faster than mFlySpeed where the path bends.
            curve.seconds = Seconds(Distance(from, middle) + Distance(to, middle), mFlySpeed, w);
            plan.legs = {curve};
            break;
        }
        // Reached by a number cast to the enum that names no flight. The leg keeps its default of
        // 0 seconds, so the picture still arrives and is freed.
        default:
            Log::Error(Str("GetItemEffect '", Name(), "': no flight of type ",
                           static_cast<int>(type), "; the picture lands at once"));
            FlightLeg straight;
            straight.end = to;
            plan.legs = {straight};
            break;
    }
    return plan;
}

void GetItemEffect::ItemArrived(cs::GetItem& item) {
    Pulse();
    if (AudioSource* sound = CoinsCollectAudio.Get()) sound->Play();
    item.Free();
}

// Without a counter nothing pulses, and ItemArrived still plays the sound and frees the picture.
void GetItemEffect::Pulse() {
    SceneObject* counter = TargetCoinsAnim.Get();
    if (!counter) return;
    // A new arrival restarts the pulse instead of stacking a second tween on the same scale.
    pulse_.Kill();
    Transform& transform = counter->GetTransform();
    // A pulse killed halfway leaves the counter enlarged and does not run its completion, so the
    // scale is put back before the next one starts.
    transform.SetLocalScale(kCounterRest);
    // The counter may be destroyed during the pulse, so the completion looks it up through a
    // handle instead of keeping a pointer.
    Handle<SceneObject> target(counter);
    pulse_ = Tweens::Scale(transform, kPulseScale, kPulseSeconds)
                 .SetEase(Ease::OutBounce)
                 .OnComplete([target] {
                     if (SceneObject* rest = target.Get())
                         rest->GetTransform().SetLocalScale(kCounterRest);
                 });
}

}  // namespace cs
