// The one-line behaviours of the menus and the cut scene, each a small piece a scene wires up:
// panels that hand over to the next one at a press, objects hidden when they show up or shown
// when another one goes, the loading cover an animation lifts, and two spline helpers.
#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Listeners.h"

namespace cs {

class SceneObject;
class SplineFollower;
class SplinePath;

// A press on its collider hides `mypanal` and shows `nextpanal`.
class Headpops : public Behaviour {
public:
    Handle<SceneObject> mypanal, nextpanal;
    void RequireFields(RequiredFields& fields) const override;
    void OnPressBegan() override;
};

// Hides `First` and `snd` whenever it is enabled.
class DisableObj : public Behaviour {
public:
    Handle<SceneObject> First, snd;
    void OnEnabled() override;
};

// EnableOnClick shows an object. By name (a button's argument) it looks through the whole
// scene, hidden objects included; an unknown name is an error in the log.
class EnableFun : public Behaviour {
public:
    void EnableOnClick(SceneObject& obj);
    void EnableOnClickNamed(const std::string& name);
    const OperationTable* Operations() const override;
};

// Shows `ChangeBtn` when it is disabled.
class HideBtns : public Behaviour {
public:
    Handle<SceneObject> ChangeBtn;
    void RequireFields(RequiredFields& fields) const override;
    void OnDisabled() override;
};

// A behaviour with nothing to do; scenes use it as a marker.
class NewBehaviourScript : public Behaviour {};

// Where an advert sits on the screen.
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

// An event whose listeners receive an advert position.
class PositionEvent : public Listeners<AdPosition> {};

// On start, splits the first segment of `Spline` at its middle: the path keeps the first half
// and a copy of it (a new object beside it, `copy`) gets the second.
class Test : public Behaviour {
public:
    Handle<SplinePath> Spline;
    Handle<SplinePath> copy;  // made at start
    void RequireFields(RequiredFields& fields) const override;
    void OnStarted() override;
};

// On start, moves the follower to where it would be after 3.4 s at its speed (measured along
// `m_reparam`) and keeps that as its start offset.
class Test2 : public Behaviour {
public:
    static constexpr float kLeadSeconds = 3.4f;
    Handle<SplinePath> m_reparam;
    Handle<SplineFollower> m_splineFollow;
    void RequireFields(RequiredFields& fields) const override;
    void OnStarted() override;
};

// The engine's animation clips have an event type of this name; this one lives apart.
namespace menus {

// RemoveLoading (an animation's last moment) shows the items panel and lifts the loading cover.
class AnimationEvent : public Behaviour {
public:
    Handle<SceneObject> itemsPanel, loading;  // either may be left unset
    void RemoveLoading();
    const OperationTable* Operations() const override;
};

}  // namespace menus
}  // namespace cs
