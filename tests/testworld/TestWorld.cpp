/*
 * Runs a private engine for one test and plays a person's fingers on it. Calls aimed in world
 * points and calls aimed in pixels both end in Input; for finger 0 they keep finger_ (world) and
 * pixels_[0] (screen) on the same spot, so one gesture can mix both kinds. Presses, move steps and
 * releases each run a frame, so the game has seen one before the next is sent. Errors logged
 * meanwhile gather in errors_ through a log listener.
 */
#include "TestWorld.h"

#include "platform/app/ScenarioScript.h"
#include "platform/services/AnalyticsLog.h"
#include "platform/services/SimulationSettings.h"

namespace cs {

TestWorld::TestWorld() : engine_(std::make_unique<Engine>()) {
    BootOptions options;
    options.memoryStore = true;
    options.seed = kSeed;
    InstallSystems(*engine_, options);
    ServicesConfig services;
    services.ads.interstitialSeconds = services.ads.rewardedSeconds = kTestAdvertSeconds;
    engine_->System<SimulationSettings>().SetConfig(services);
    Log::SetOutputEnabled(false);
    // The listener holds this world's address, so it must be removed before errors_ goes away; the
    // destructor does that.
    listener_ = Log::AddListener([this](LogLevel level, const std::string& message) {
        if (level == LogLevel::Error) errors_.push_back(message);
    });
}

TestWorld::~TestWorld() {
    // The engine goes first, while the listener and errors_ still exist, so an error logged during
    // its teardown has a live vector to land in.
    engine_.reset();
    Log::RemoveListener(listener_);
    Log::SetOutputEnabled(true);
}

SceneObject& TestWorld::Create(const std::string& name, SceneObject* parent) {
    return engine_->CreateObject(name, parent ? &parent->GetTransform() : nullptr);
}

namespace {
// The world point under a screen pixel, in the plane z = 0 the game's objects lie in.
Vec3 OnTable(Vec2 pixel) {
    Vec3 point = Camera::Main().ScreenToWorld({pixel.x, pixel.y, 0});
    point.z = 0;
    return point;
}
}  // namespace

void TestWorld::AimFinger(Vec3 world) {
    finger_ = world;
    pixels_[0] = Pixels(world);
}

void TestWorld::PressAt(Vec3 world) {
    AimFinger(world);
    input().PressFinger(0, pixels_[0]);
    Frames(1);
}

void TestWorld::MoveTo(Vec3 world, int frames) {
    // Copied because AimFinger overwrites finger_ at each step. From x = 0 to 4 in 4 frames the
    // finger stops at 1, 2, 3 and exactly 4.
    Vec3 from = finger_;
    // With 0 frames the loop would not run and the finger would never arrive.
    if (frames < 1) frames = 1;
    for (int i = 1; i <= frames; ++i) {
        AimFinger(Lerp(from, world, static_cast<float>(i) / frames));
        input().MoveFinger(0, pixels_[0]);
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
    Selector parsed;
    std::string error;
    // A malformed selector gives null just like one that matches nothing; the parse error is
    // dropped.
    if (!Selector::Parse(selector, parsed, error)) return nullptr;
    return Resolve(*engine_, parsed);
}

bool TestWorld::Press(const std::string& selector) {
    SceneObject* object = Select(selector);
    if (!object) return false;
    Vec2 point = input().Locate(*object).point;
    // Kept in step with the pixel so that a following MoveTo starts from the pressed place.
    finger_ = OnTable(point);
    pixels_[0] = point;
    input().PressFinger(0, point);
    Frames(1);
    return true;
}

bool TestWorld::Tap(const std::string& selector) {
    if (!Press(selector)) return false;
    Release();
    return true;
}

void TestWorld::DragObject(const SceneObject& object, const std::vector<Vec3>& path, bool release,
                           int frames) {
    PressAt(object.GetTransform().Position());
    // Path points are absolute world places. Two points at 20 frames a leg take 1 + 40 + 1 = 42
    // frames with press and release.
    for (Vec3 point : path) MoveTo(point, frames);
    if (release) Release();
}

// ---- fingers in pixels ----

void TestWorld::PressPixels(Vec2 pixel, int finger) {
    pixels_[finger] = pixel;
    if (finger == 0) finger_ = OnTable(pixel);
    input().PressFinger(finger, pixel);
    Frames(1);
}

void TestWorld::MoveBy(Vec2 pixels, int finger) {
    pixels_[finger] = pixels_[finger] + pixels;
    Vec2 pixel = pixels_[finger];
    if (finger == 0) finger_ = OnTable(pixel);
    input().MoveFinger(finger, pixel);
    Frames(1);
}

void TestWorld::MoveBoth(Vec2 finger0, Vec2 finger1) {
    pixels_[0] = pixels_[0] + finger0;
    pixels_[1] = pixels_[1] + finger1;
    finger_ = OnTable(pixels_[0]);
    // Both moves go in before the single frame, so a pinch reaches the game as one change.
    input().MoveFinger(0, pixels_[0]);
    input().MoveFinger(1, pixels_[1]);
    Frames(1);
}

void TestWorld::ReleaseFinger(int finger) {
    input().ReleaseFinger(finger);
    Frames(1);
}

void TestWorld::RegisterEmptyScenes(std::initializer_list<const char*> names) {
    for (const char* name : names) engine_->Scenes().Register(name, [](Engine&) {});
}

int TestWorld::EventCount(const std::string& name, const std::string& channel) const {
    int count = 0;
    for (const AnalyticsEvent& event : engine_->System<AnalyticsLog>().Events())
        if (event.name == name && (channel.empty() || event.channel == channel)) ++count;
    return count;
}

}  // namespace cs
