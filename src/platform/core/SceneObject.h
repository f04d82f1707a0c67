// A scene object: name, tag, layer, active flag, a Transform and its behaviours.
// Made only by the Engine (CreateObject, Instantiate); destroyed at the end of a frame
// by Engine::Destroy. Use Handle<SceneObject> to keep a reference that may outlive it.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Transform.h"

namespace cs {

class Engine;

class SceneObject {
public:
    SceneObject(Engine& engine, std::string name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string n);
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(const std::string& t) const { return tag_ == t; }
    int Layer() const { return layer_; }
    void SetLayer(int l) { layer_ = l; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool on);
    bool IsDestroyed() const { return destroyQueued_; }

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }
    SceneObject* Parent() const;
    SceneObject* Child(int i) const;
    // Depth-first search of the subtree (inactive objects included).
    SceneObject* FindChild(const std::string& name) const;
    Engine& GetEngine() const { return engine_; }
    LifeToken& Life() { return life_; }

    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto b = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *b;
        Attach(std::move(b));
        return ref;
    }
    template <class T>
    T* Get() const {
        for (auto& b : behaviours_)
            if (auto* t = As<T>(b.get()); t && !b->IsDestroyed()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> out;
        for (auto& b : behaviours_)
            if (auto* t = As<T>(b.get()); t && !b->IsDestroyed()) out.push_back(t);
        return out;
    }
    // This object or a descendant, depth first.
    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = Get<T>()) return t;
        for (auto* c : transform_.Children())
            if (auto* t = c->Object().template GetInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    T* GetInParent() const {
        for (const SceneObject* o = this; o; o = o->Parent())
            if (auto* t = o->Get<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Behaviour>>& Behaviours() const { return behaviours_; }

    // Calls the operation on every behaviour of this object that has it; logs an error
    // when none has. Returns whether any was called.
    bool SendOperation(const std::string& name, const OpArg& arg = {});

    // Called by Transform after a re-parent.
    void OnParentChanged();

private:
    // A final class has no subclasses: comparing the exact type is enough, and much cheaper
    // than a cast through the hierarchy (layout asks for RectTransform and Canvas at every
    // level of a tree).
    template <class T>
    static T* As(Behaviour* b) {
        if constexpr (std::is_final_v<T>)
            return typeid(*b) == typeid(T) ? static_cast<T*>(b) : nullptr;
        else
            return dynamic_cast<T*>(b);
    }

    friend class Engine;
    friend class Behaviour;
    void Attach(std::unique_ptr<Behaviour> b);
    void RefreshActive(bool parentActive);

    Engine& engine_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyQueued_ = false;
    bool survives_ = false;
    bool inBatch_ = false;
    Transform transform_{*this};
    std::vector<std::unique_ptr<Behaviour>> behaviours_;
    LifeToken life_;
    std::list<std::unique_ptr<SceneObject>>::iterator registryIt_{};
    uint64_t creation_ = 0;  // the engine's count of objects made before this one
};

// Switches an optional object on or off; one not set or gone is skipped.
inline void ShowIfThere(const Handle<SceneObject>& object, bool on) {
    if (SceneObject* shown = object.Get()) shown->SetActive(on);
}

}  // namespace cs
