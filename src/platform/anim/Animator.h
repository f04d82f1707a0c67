// Animator: a behaviour that plays animation clips as states chosen by name.
//
//  - The first state added is the default; it starts playing in the animator's first frame
//    unless a state was played before. Play(state) restarts that state from
//    `normalizedTime` (0 = its start).
//  - Time advances in the tween stage of each frame by frame time x speed (a negative speed
//    counts as 0). A disabled animator (or one on an inactive object) holds its pose, state
//    and time; enabling it again goes on from there.
//  - Events fire once each time the playhead passes them (every pass of a looping state),
//    after the pose of that frame is applied, in time order; an event at a state's start
//    fires in the first frame of the state, one at its end fires when it gets there.
//    An event that plays another state or disables the animator ends that frame's events.
//  - Rebind puts every property the animator drives back to the value it had when the
//    animator first bound it, finds its targets again by path and returns to the default
//    state at time 0.
//  - A track whose path names no object is a logged error (once) and is skipped; an event
//    whose operation no behaviour has is a logged error and nothing else.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace cs {

class Animator : public Behaviour {
public:
    // Adds a state named clip.name (a state of the same name is replaced).
    void AddState(AnimationClip clip);
    bool HasState(const std::string& name) const;
    void SetDefaultState(const std::string& name);
    const std::string& DefaultState() const { return default_; }

    // An unknown state is a logged error and changes nothing.
    void Play(const std::string& state, float normalizedTime = 0);
    void SetSpeed(float speed) { speed_ = speed; }
    float Speed() const { return speed_; }
    void Rebind();
    void PlayByName(const std::string& state);  // Play from the start, for buttons and events

    // "" before anything plays.
    const std::string& CurrentState() const { return current_; }
    bool IsInState(const std::string& name) const { return !current_.empty() && current_ == name; }
    // Time in the state over its duration: stays at 1 at the end of a state that does not
    // loop; the whole part counts the passes of a looping state.
    float NormalizedTime() const;
    // Seconds into the current pass.
    float StateTime() const;

    // Moves the playhead by dt x speed, applies the pose and fires the events passed.
    // Called by the AnimationSystem.
    void Advance(float dt);

    void OnEnabled() override;
    void OnDisabled() override;
    const OperationTable* Operations() const override;

private:
    struct Binding {
        Handle<SceneObject> target;
        AnimProperty property = AnimProperty::LocalPosition;
        Vec3 value{};  // the default Rebind restores
        bool active = true;
        bool hasValue = false;
        std::function<void(SceneObject&, float)> set;  // Float properties
    };
    struct State {
        AnimationClip clip;
        std::vector<int> bindings;  // per track; -1 when the target is missing
        bool bound = false;
    };
    void EnsureBound();
    void BindState(State& s);
    void Apply(State& s, float time);
    void FireEvents(State& s, double from, double to, bool includeFrom);
    float PoseTime(const State& s) const;
    State* Current();
    const State* Current() const;

    std::map<std::string, State> states_;
    std::vector<Binding> bindings_;
    std::string default_;
    std::string current_;
    double elapsed_ = 0;  // seconds in the current state, all passes
    bool fresh_ = false;  // the state has not been advanced since Play
    bool defaultStarted_ = false;
    float speed_ = 1;
    unsigned serial_ = 0;  // changes on Play and Rebind
};

}  // namespace cs
