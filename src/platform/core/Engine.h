// The engine: owns the scene objects, the clock, delayed calls, timed routines, the
// scene manager and the pluggable systems (input, tweens, physics, rendering, ...).
//
// One frame, in this order (Engine::Frame):
//   1. the clock advances; behaviours waiting to start get OnStarted
//   2. Input systems (pointer hooks are sent from here)
//   3. OnStarted for behaviours enabled by input, then OnFrame on every live behaviour
//   4. delayed calls that are due, then timed routines that are due
//   5. Tween systems
//   6. Physics systems (contact hooks are sent from here)
//   7. end-of-frame destruction, then a pending scene load
//   8. Render systems
//   9. routines waiting for the end of the frame
//
// While the game is held (HoldGame, an advert on screen) a frame runs only starts, the
// Input systems, end-of-frame destruction and the Render systems (with dt 0): scene time
// stands still, so delayed calls, routines, tweens and physics resume exactly where they
// were. RunTime counts held frames too; RunSeconds (and a script's `wait`) go by it.
//
// One engine is current at a time (Engine::Current); constructing one runs the reset
// list so that class-wide game state starts clean.
#pragma once

#include <array>
#include <list>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/base/Assert.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Template.h"
#include "platform/time/Clock.h"
#include "platform/time/DelayedCalls.h"
#include "platform/time/Routine.h"

namespace cs {

enum class FrameStage { Input = 0, Tweens, Physics, Render, Count };

// A part of the engine that runs at fixed stages of the frame.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void Step(FrameStage stage, float dt) {}
    // Every object of the old scene is gone; the new scene is not built yet.
    virtual void OnSceneUnloaded() {}
};

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* CurrentOrNull();

    // ---- time ----
    Clock& GetClock() { return clock_; }
    float DeltaTime() const { return clock_.Delta(); }
    double Now() const { return clock_.Now(); }
    // Seconds the engine has run, held frames included (Now plus the time held).
    double RunTime() const { return clock_.Now() + heldSeconds_; }
    void HoldGame(bool held) { held_ = held; }
    bool GameHeld() const { return held_; }
    DelayedCalls& Calls() { return calls_; }
    RoutineRunner& Routines() { return routines_; }

    // ---- frames ----
    void Frame();
    void RunFrames(int n);
    // Runs whole frames until `seconds` of run time (RunTime) have passed.
    void RunSeconds(double seconds);

    // ---- objects ----
    SceneObject& CreateObject(const std::string& name, Transform* parent = nullptr);
    SceneObject& Instantiate(const Template& t, Transform* parent = nullptr);
    // Destroys at the end of this frame (or after `delay` seconds), with its children.
    void Destroy(SceneObject* object, float delay = 0);
    void Destroy(Behaviour* behaviour);
    // The object survives scene loads (its root, if it has a parent).
    void KeepAcrossScenes(SceneObject& object);

    // Active objects only, in creation order.
    SceneObject* Find(const std::string& name) const;
    SceneObject* FindWithTag(const std::string& tag) const;
    std::vector<SceneObject*> FindAllWithTag(const std::string& tag) const;
    template <class T>
    T* FindBehaviour() const {
        for (auto& o : objects_)
            if (o->ActiveInHierarchy() && !o->IsDestroyed())
                if (auto* t = o->Get<T>()) return t;
        return nullptr;
    }
    // First live behaviour whose class name is `type`.
    Behaviour* FindBehaviourByType(const std::string& type) const;
    size_t ObjectCount() const { return objects_.size(); }
    template <class F>
    void ForEachObject(F&& f) const {
        for (auto& o : objects_) f(*o);
    }

    // Builds many objects with hooks held back, then runs OnCreated for all of them and
    // OnEnabled for all of them. Nested batches finish with the outermost.
    void BeginBatch();
    void EndBatch();

    SceneManager& Scenes() { return scenes_; }

    // ---- application ----
    void SendFocus(bool hasFocus);
    void SendPause(bool paused);
    void RequestQuit() { quit_ = true; }
    bool QuitRequested() const { return quit_; }
    // What the game asks of the device; the window applies them, headless runs keep them.
    // Frames a second the loop aims for (60 unless asked; 0 or less means 60).
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps > 0 ? fps : kDefaultFrameRate; }
    int TargetFrameRate() const { return targetFrameRate_; }
    // false keeps the screen awake (no dimming, no screen saver) while the game runs.
    void SetScreenSleep(bool allowed) { screenSleep_ = allowed; }
    bool ScreenSleepAllowed() const { return screenSleep_; }
    static constexpr int kDefaultFrameRate = 60;

    // ---- systems ----
    template <class S>
    S& AddSystem(std::unique_ptr<S> system, std::initializer_list<FrameStage> stages = {}) {
        S& ref = *system;
        for (auto st : stages) stages_[static_cast<int>(st)].push_back(system.get());
        systemsByType_[std::type_index(typeid(S))] = system.get();
        systems_.push_back(std::move(system));
        return ref;
    }
    // A system every scene needs: the boot step installs it, so its absence is a wiring
    // fault and asserts. Installed by InstallSystems, always: the settings store, input,
    // tweens, physics, the analytics and advert logs, the simulation settings, the URL service
    // and device queries, the renderer
    // (the null one when nothing is drawn), the interface, audio (silent without a device),
    // animation and particle drawing. Platform code reaches all of them with System<S>().
    // GetSystem is for systems that are truly optional: ones a game or a test adds on its
    // own. The one null test kept in the engine is SettingsStore::Current, which reports a
    // missing store instead of losing progress without a word.
    template <class S>
    S& System() const {
        S* s = GetSystem<S>();
        CS_ASSERT(s, "engine system ", typeid(S).name(), " is not installed");
        return *s;
    }
    template <class S>
    S* GetSystem() const {
        auto it = systemsByType_.find(std::type_index(typeid(S)));
        return it == systemsByType_.end() ? nullptr : static_cast<S*>(it->second);
    }

    // ---- used by SceneObject and Behaviour ----
    void Refresh(Behaviour& b);
    void OnObjectActiveChanged(SceneObject& o);
    bool InBatch() const { return batchDepth_ > 0; }
    void NoteBatchObject(SceneObject& o);

private:
    void CheckRequiredFields(const std::vector<Handle<SceneObject>>& built) const;
    void RunPendingStarts();
    void RunFrameHooks();
    void ProcessDestroyQueue();
    void DestroyNow(SceneObject& o, std::vector<SceneObject*>& doomed);
    // The objects of each name, in creation order (what Find looks through).
    bool Unindex(SceneObject& o, const std::string& name);
    void Renamed(SceneObject& o, const std::string& old);
    friend class SceneObject;
    void EndBehaviour(Behaviour& b);
    void RemoveFromFrameList(Behaviour& b);
    void UnloadSceneObjects();
    void RunStage(FrameStage s, float dt);
    std::vector<Handle<Behaviour>> LiveBehaviours() const;
    friend class SceneManager;

    Clock clock_;
    DelayedCalls calls_;
    RoutineRunner routines_;
    SceneManager scenes_;
    std::list<std::unique_ptr<SceneObject>> objects_;
    std::unordered_map<std::string, std::vector<SceneObject*>> byName_;
    uint64_t created_ = 0;
    std::vector<Behaviour*> frameList_;
    size_t frameHoles_ = 0;
    std::vector<Behaviour*> pendingStart_;
    std::vector<SceneObject*> destroyQueue_;
    std::vector<Behaviour*> behaviourDestroyQueue_;
    int batchDepth_ = 0;
    std::vector<SceneObject*> batch_;
    bool quit_ = false;
    bool held_ = false;
    double heldSeconds_ = 0;
    int targetFrameRate_ = kDefaultFrameRate;
    bool screenSleep_ = true;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    std::unordered_map<std::type_index, EngineSystem*> systemsByType_;
    std::array<std::vector<EngineSystem*>, static_cast<int>(FrameStage::Count)> stages_;
};

}  // namespace cs
