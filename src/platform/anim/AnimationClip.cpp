/*
 * Samples keyframed tracks and offers builders that append tracks and events to a clip. The
 * builders check nothing: key order is the caller's duty, while events may be added in any order
 * because Animator::AddState sorts them.
 */
#include "platform/anim/AnimationClip.h"

namespace cs {

Vec3 AnimationTrack::Evaluate(float time) const {
    if (keys.empty()) return {};
    if (time <= keys.front().time) return keys.front().value;
    // The two range checks leave only times strictly between the first and last key, so the search
    // below always ends on a valid pair.
    if (time >= keys.back().time) return keys.back().value;
    // Few keys per track: a linear search is cheaper than anything cleverer.
    size_t i = 1;
    while (i < keys.size() && keys[i].time < time) ++i;
    const Keyframe& a = keys[i - 1];
    const Keyframe& b = keys[i];
    if (interpolation == Interpolation::Step) return time >= b.time ? b.value : a.value;
    float span = b.time - a.time;
    // With keys at 1 s and 3 s, time 1.5 gives t = 0.25, a quarter of the way from a to b.
    float t = span > 0 ? (time - a.time) / span : 1.0f;
    return Lerp(a.value, b.value, t);
}

AnimationTrack& AnimationClip::Track(AnimProperty property, std::string path,
                                     std::vector<Keyframe> keys) {
    AnimationTrack t;
    t.property = property;
    t.path = std::move(path);
    t.keys = std::move(keys);
    tracks.push_back(std::move(t));
    // The reference points into the vector, so finish with it before adding another track.
    return tracks.back();
}

AnimationTrack& AnimationClip::FloatTrack(std::string path,
                                          std::function<void(SceneObject&, float)> set,
                                          std::vector<Keyframe> keys,
                                          std::function<float(SceneObject&)> get) {
    AnimationTrack& t = Track(AnimProperty::Float, std::move(path), std::move(keys));
    t.set = std::move(set);
    t.get = std::move(get);
    return t;
}

AnimationClip& AnimationClip::Event(float time, std::string operation, OpArg arg) {
    events.push_back({time, std::move(operation), std::move(arg)});
    return *this;
}

}  // namespace cs
