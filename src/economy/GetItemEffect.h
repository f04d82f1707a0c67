// GetItemEffect: the scene's reward fly-out. It keeps a pool of pictures (entry 0 of mGetItem)
// and flies up to N free ones from a start point into a counter by one of three flights:
// a burst and a fall in, a sideways jump, a pause and a fall in, or one curve. Each arrival
// pulses TargetCoinsAnim and plays the collect sound; 1.2 s after a launch whatever of the pool
// still flies is freed and hidden. `mInstance` is the latest one created.
//
// Every distance and speed is a fraction of the screen width W (speeds: W per second), so the
// flights look the same on any screen. Positions are world positions of interface elements;
// W is then the width of the screen in world units (ScreenWidth).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "economy/GetItem.h"
#include "economy/Item.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"

namespace cs {

enum class GetItemEffectType : int {
    Explostion_First = 0,  // burst out, then fly in
    JumpAway_First = 1,    // one jump to the side, a pause, then fly in
    FlyAway = 2,           // one curved flight
};

// A closed range of floats; a draw is uniform between min and max, both included.
struct FloatRange {
    float min = 0;
    float max = 0;
};

// One leg of a planned flight.
struct FlightLeg {
    enum class Kind { Move, Jump, Pause, Path };
    Kind kind = Kind::Move;
    Vec3 end{};                // where the leg ends (Move, Jump, Path)
    float height = 0;          // Jump: the arc's height
    std::vector<Vec3> points;  // Path: the points after the start, the last one `end`
    float seconds = 0;
    Ease ease = kDefaultEase;
};

struct FlightPlan {
    Vec3 start{};
    std::vector<FlightLeg> legs;
    float Seconds() const;
};

class GetItemEffect : public Behaviour {
public:
    static Handle<GetItemEffect> mInstance;

    // Points the Catmull-Rom curve of a FlyAway flight is sampled at, per segment.
    static constexpr int kCurveSamples = 10;
    static constexpr float kCleanupDelay = 1.2f;  // seconds from a launch to its clean-up
    static constexpr float kPulseScale = 1.07f;
    static constexpr float kPulseSeconds = 0.12f;

    Handle<SceneObject> TargetCoinsAnim;    // the counter that pulses on each arrival
    Handle<AudioSource> CoinsCollectAudio;  // taken from this object when the effect starts
    FloatRange mExplostionRadius{0.1f, 0.15f};
    float mExplostionSpeed = 0.5f;
    float mExplostionFlySpeed = 2.5f;
    FloatRange mJumpRadius{0.05f, 0.2f};
    FloatRange mJumpHeight{0.1f, 0.25f};
    float mJumpToFlyDuration = 0.3f;
    float mJumpSpeed = 0.4f;
    float mJumpFlySpeed = 2.5f;
    FloatRange mFlyRadius{0.2f, 0.4f};
    float mFlySpeed = 1.5f;
    std::vector<Item> mGetItem;

    // Flies up to `count` free pictures of entry 0's pool from the world position of `from`
    // to every entry named `itemName`. `to` and `onArrive` are accepted and not used.
    void GetItem(const std::string& itemName, int count, RectTransform* from, RectTransform* to,
                 GetItemEffectType type, const std::function<void()>& onArrive = {});
    void GetItem(const std::string& itemName, int count, Vec3 from, RectTransform* to,
                 GetItemEffectType type, const std::function<void()>& onArrive = {});
    void AnimTransfrom(SceneObject* counter);
    // Hides the templates and builds entry 0's pool afresh (the pictures made before are
    // destroyed).
    void againSpawn();

    // The flight of `type` from `from` to `to` on a screen `width` wide (in the units of the
    // positions), drawing its random numbers now. A zero or negative speed or width makes the
    // legs it times instant.
    FlightPlan PlanFlight(Vec3 from, Vec3 to, GetItemEffectType type, float width) const;
    // The width of the screen in world units (the 1080 reference pixels of the interface).
    static float ScreenWidth();

    // Called by a pool picture when its flight ends.
    void ItemArrived(cs::GetItem& item);

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;
    void RequireFields(RequiredFields& fields) const override;

private:
    void Spawn();
    void Launch(Item& pool, int count, Vec3 from, RectTransform* to, GetItemEffectType type);
    void FreeAll(Item& pool);
    void Pulse();
    // Logs the tuning that would make a flight instant (once per launch).
    void CheckTuning(GetItemEffectType type, float width) const;

    bool spawned_ = false;
    std::vector<Handle<SceneObject>> made_;  // the pool pictures this effect built
    Tween pulse_;
};

}  // namespace cs
