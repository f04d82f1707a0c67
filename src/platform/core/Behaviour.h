// A behaviour: a component of a scene object whose hooks the engine calls.
//
// Hook order (tested in tests/platform/core):
//  - A scene that is loaded, or a template that is instantiated, is built whole first;
//    then every behaviour on an active object gets OnCreated, in creation order; then
//    every enabled one gets OnEnabled; OnStarted comes before its first OnFrame, at the
//    start of the next frame.
//  - A behaviour added at run time to an active object gets OnCreated then OnEnabled at
//    once. On an inactive object OnCreated waits until the object first becomes active.
//  - Deactivating the object (or an ancestor) or disabling the behaviour calls
//    OnDisabled; deactivating the object also stops the behaviour's timed routines.
//    Delayed calls survive deactivation and end when the behaviour is destroyed.
//  - Destroy takes effect at the end of the frame: OnDisabled (if enabled), then
//    OnDestroyed (if it was created). A destroyed behaviour gets no more OnFrame calls.
//  - OnFrame is called once a frame on enabled behaviours of active objects. A class
//    that does not override it costs nothing per frame.
#pragma once

#include <string>

#include "platform/core/Handle.h"
#include "platform/core/Operations.h"
#include "platform/core/RequiredFields.h"
#include "platform/time/Routine.h"

namespace cs {

class SceneObject;
class Transform;
class Engine;
class Collider;
struct Collision;

class Behaviour {
public:
    Behaviour() = default;
    virtual ~Behaviour();
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;

    // ---- hooks ----
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnStarted() {}
    virtual void OnFrame() { wantsFrame_ = false; }
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}
    // Press began on, dragged over, released from this object's collider (first touch).
    // OnPressDragged comes once on every frame after the press began while the finger is
    // down, whether it moved that frame or not (read the pointer to see where it is);
    // OnPressReleased ends them, on lift or cancel, and no drag comes in that frame.
    virtual void OnPressBegan() {}
    virtual void OnPressDragged() {}
    virtual void OnPressReleased() {}
    virtual void OnTriggerStart(Collider& other) {}
    virtual void OnTriggerEnd(Collider& other) {}
    virtual void OnCollisionStart(const Collision& collision) {}
    virtual void OnFocus(bool hasFocus) {}
    virtual void OnPause(bool paused) {}

    // Lists the references this behaviour cannot work without (see RequiredFields.h); the
    // engine checks them once the scene or template that made it is built.
    virtual void RequireFields(RequiredFields& fields) const {}

    // The operations this class offers by name (see Operations.h).
    virtual const OperationTable* Operations() const { return nullptr; }

    // ---- state ----
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool IsActiveAndEnabled() const { return live_; }
    bool IsDestroyed() const { return destroyQueued_; }
    SceneObject& Object() const { return *object_; }
    Transform& GetTransform() const;
    const std::string& Name() const;
    // The class name without namespace ("DragScript").
    std::string TypeName() const;
    LifeToken& Life() { return life_; }

    // ---- operations by name ----
    // Logs an error and returns false when this behaviour has no such operation.
    bool CallOperation(const std::string& name, const OpArg& arg = {});
    bool HasOperation(const std::string& name) const;

    // ---- delayed calls by operation name ----
    void Invoke(const std::string& operation, float delay);
    void InvokeRepeating(const std::string& operation, float delay, float interval);
    void CancelInvoke(const std::string& operation);
    void CancelInvoke();
    bool IsInvoking(const std::string& operation) const;
    bool IsInvoking() const;

    // ---- timed routines ----
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

private:
    friend class Engine;
    friend class SceneObject;
    SceneObject* object_ = nullptr;
    Engine* engine_ = nullptr;
    LifeToken life_;
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool wantsFrame_ = true;
    bool destroyQueued_ = false;
    int frameIndex_ = -1;
};

}  // namespace cs
