// An animation clip: plain data that scene code builds and an Animator plays as a state.
// A clip has a duration, a loop flag, keyframed tracks and events. Each track drives one
// property of the animator's own object (path "") or of a descendant named by path
// ("Hand" or "Panel/Hand"); keys are (time in seconds, value) and are interpolated linearly
// or held (step). Before the first key a track holds the first value, after the last key
// the last value. An event names an operation that the animator's object receives
// (SceneObject::SendOperation) when the playhead passes the event's time.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Operations.h"

namespace cs {

class SceneObject;

enum class AnimProperty {
    LocalPosition,  // Vec3
    LocalScale,     // Vec3
    LocalRotation,  // degrees about z, in value.x
    Float,          // value.x through the track's setter (sprite or interface alpha, fill, ...)
    Active,         // the object's active flag: value.x > 0.5 is active
};

enum class Interpolation { Linear, Step };

struct Keyframe {
    float time = 0;  // seconds from the start of the clip
    Vec3 value{};
    Keyframe() = default;
    Keyframe(float t, float v) : time(t), value(v, 0, 0) {}
    Keyframe(float t, Vec3 v) : time(t), value(v) {}
};

struct AnimationTrack {
    std::string path;  // "" = the animator's object
    AnimProperty property = AnimProperty::LocalPosition;
    std::vector<Keyframe> keys;  // in time order
    Interpolation interpolation = Interpolation::Linear;
    // For AnimProperty::Float: writes the value; `get` (optional) reads the default that
    // Rebind restores.
    std::function<void(SceneObject&, float)> set;
    std::function<float(SceneObject&)> get;

    // The value at `time` (seconds).
    Vec3 Evaluate(float time) const;
};

struct AnimationEvent {
    float time = 0;         // seconds from the start of the clip
    std::string operation;  // an operation of a behaviour on the animator's object
    OpArg arg{};
};

struct AnimationClip {
    std::string name;
    float duration = 1;  // seconds
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;

    // Small builders for scene code; each returns the new track for further settings.
    AnimationTrack& Track(AnimProperty property, std::string path, std::vector<Keyframe> keys);
    AnimationTrack& FloatTrack(std::string path, std::function<void(SceneObject&, float)> set,
                               std::vector<Keyframe> keys,
                               std::function<float(SceneObject&)> get = {});
    AnimationClip& Event(float time, std::string operation, OpArg arg = {});
};

}  // namespace cs
