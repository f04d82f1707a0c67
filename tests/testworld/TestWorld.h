// A fresh engine for one test: settings in memory, fixed 1/60 s step, no window and no
// sound device, random numbers from a fixed seed. Construct one at the top of a test; it is the
// current engine until it goes out of scope.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/app/Boot.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/input/Input.h"
#include "platform/store/SettingsStore.h"

namespace cs {

class TestWorld {
public:
    // Every test world draws the same random numbers: a failing test fails the same way again.
    static constexpr uint64_t kSeed = 12345;

    TestWorld();
    ~TestWorld();

    Engine& engine() { return *engine_; }
    SettingsStore& store() { return SettingsStore::Current(); }
    SceneObject& Create(const std::string& name, SceneObject* parent = nullptr);

    void Frames(int n) { engine_->RunFrames(n); }
    void Seconds(double s) { engine_->RunSeconds(s); }

    // ---- the finger (finger 0 of Input, aimed at world points through the main camera) ----
    Input& input() { return *engine_->GetSystem<Input>(); }
    void PressAt(Vec3 world);                 // runs one frame
    void MoveTo(Vec3 world, int frames = 1);  // spread evenly over the frames
    void Release();                           // runs one frame
    void Cancel();                            // the system took the touch; one frame
    void TapAt(Vec3 world);                   // press frame, release frame
    void DragAt(Vec3 from, Vec3 to, int frames);
    // The object a scenario selector ("name:Foo", "tag:body", "component:T", "op:x")
    // names, or null.
    SceneObject* Select(const std::string& selector);
    // Press / tap where Input::Locate puts the selected object; false if nothing matches.
    bool Press(const std::string& selector);
    bool Tap(const std::string& selector);

    // Every error logged since the world was made.
    const std::vector<std::string>& Errors() const { return errors_; }

private:
    std::unique_ptr<Engine> engine_;
    std::vector<std::string> errors_;
    int listener_ = 0;
    Vec3 finger_;
};

}  // namespace cs
