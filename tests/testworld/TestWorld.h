// A fresh engine for one test: settings in memory, fixed 1/60 s step, no window and no
// sound device, random numbers from a fixed seed. Construct one at the top of a test; it is
// the current engine until it goes out of scope. Two fingers: finger 0 can be aimed at world
// points or selectors, and both can be moved in exact screen pixels (the two ways of aiming
// finger 0 agree).
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/Boot.h"
#include "platform/base/Log.h"
#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/input/Input.h"
#include "platform/store/SettingsStore.h"

namespace cs {

inline constexpr float kTestStep = 1.0f / 60;  // seconds, the test world's fixed step
// Seconds a simulated advert plays in the test world (the settings file's are longer).
inline constexpr double kTestAdvertSeconds = 0.5;
// Screen pixels per world unit on the reference screen (the test world's window size).
inline constexpr float kScreenPixelsPerUnit = Camera::kReferenceHeight / (2 * Camera::kHalfHeight);
// World units across `pixels` screen pixels through the main camera.
inline float PixelsToWorld(float pixels) {
    return pixels * Camera::Main().UnitsPerPixel();
}

class TestWorld {
public:
    // Every test world draws the same random numbers: a failing test fails the same way again.
    static constexpr uint64_t kSeed = 12345;

    TestWorld();
    ~TestWorld();

    Engine& engine() { return *engine_; }
    SettingsStore& store() { return SettingsStore::Current(); }
    SceneObject& Create(const std::string& name, SceneObject* parent = nullptr);

    void Frames(int count) { engine_->RunFrames(count); }
    void Seconds(double seconds) { engine_->RunSeconds(seconds); }

    // ---- the finger (finger 0 of Input, aimed at world points through the main camera) ----
    Input& input() { return engine_->System<Input>(); }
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
    // Presses where `object` is, moves finger 0 through `path` (`frames` for each leg) and lifts
    // it unless told to hold.
    void DragObject(const SceneObject& object, const std::vector<Vec3>& path, bool release = true,
                    int frames = 20);

    // ---- fingers in screen pixels; each call runs one frame ----
    void PressPixels(Vec2 pixel, int finger = 0);
    void MoveBy(Vec2 pixels, int finger = 0);
    void MoveBoth(Vec2 finger0, Vec2 finger1);  // both fingers in one frame
    void ReleaseFinger(int finger = 0);
    Vec2 Finger(int finger = 0) const { return pixels_[finger]; }
    static Vec2 Pixels(Vec3 world) { return Camera::Main().WorldToScreen(world).xy(); }

    // Scenes that only need to exist (the places a flow leaves to): loading one builds nothing.
    void RegisterEmptyScenes(std::initializer_list<const char*> names);

    // Every error logged since the world was made.
    const std::vector<std::string>& Errors() const { return errors_; }
    // How many analytics events named `name` were logged (on `channel`, or on any).
    int EventCount(const std::string& name, const std::string& channel = "") const;

private:
    std::unique_ptr<Engine> engine_;
    std::vector<std::string> errors_;
    int listener_ = 0;
    void AimFinger(Vec3 world);  // finger 0 at a world point, in world and in pixels
    Vec3 finger_;
    Vec2 pixels_[2];
};

}  // namespace cs
