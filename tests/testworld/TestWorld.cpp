#include "TestWorld.h"

#include "platform/app/ScenarioScript.h"
#include "platform/core/Camera.h"

namespace cs {

TestWorld::TestWorld() : engine_(std::make_unique<Engine>()) {
    BootOptions o;
    o.memoryStore = true;
    o.seed = kSeed;
    InstallSystems(*engine_, o);
    Log::SetOutputEnabled(false);
    listener_ = Log::AddListener([this](LogLevel l, const std::string& m) {
        if (l == LogLevel::Error) errors_.push_back(m);
    });
}

TestWorld::~TestWorld() {
    engine_.reset();
    Log::RemoveListener(listener_);
    Log::SetOutputEnabled(true);
}

SceneObject& TestWorld::Create(const std::string& name, SceneObject* parent) {
    return engine_->CreateObject(name, parent ? &parent->GetTransform() : nullptr);
}

namespace {
Vec2 ToScreen(Vec3 world) {
    return Camera::Main().WorldToScreen(world).xy();
}
}  // namespace

void TestWorld::PressAt(Vec3 world) {
    finger_ = world;
    input().PressFinger(0, ToScreen(world));
    Frames(1);
}

void TestWorld::MoveTo(Vec3 world, int frames) {
    Vec3 from = finger_;
    if (frames < 1) frames = 1;
    for (int i = 1; i <= frames; ++i) {
        finger_ = Lerp(from, world, static_cast<float>(i) / frames);
        input().MoveFinger(0, ToScreen(finger_));
        Frames(1);
    }
}

void TestWorld::Release() {
    input().ReleaseFinger(0);
    Frames(1);
}

void TestWorld::Cancel() {
    input().CancelFinger(0);
    Frames(1);
}

void TestWorld::TapAt(Vec3 world) {
    PressAt(world);
    Release();
}

void TestWorld::DragAt(Vec3 from, Vec3 to, int frames) {
    PressAt(from);
    MoveTo(to, frames);
    Release();
}

SceneObject* TestWorld::Select(const std::string& selector) {
    Selector s;
    std::string error;
    if (!Selector::Parse(selector, s, error)) return nullptr;
    return Resolve(*engine_, s);
}

bool TestWorld::Press(const std::string& selector) {
    SceneObject* o = Select(selector);
    if (!o) return false;
    Vec2 p = input().Locate(*o).point;
    finger_ = Camera::Main().ScreenToWorld({p.x, p.y, 0});
    finger_.z = 0;
    input().PressFinger(0, p);
    Frames(1);
    return true;
}

bool TestWorld::Tap(const std::string& selector) {
    if (!Press(selector)) return false;
    Release();
    return true;
}

}  // namespace cs
