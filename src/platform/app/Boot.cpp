#include "platform/app/Boot.h"

#include <cstdlib>

#include "platform/anim/AnimationSystem.h"
#include "platform/anim/draw/ParticleDrawing.h"
#include "platform/app/AdvertScreen.h"
#include "platform/audio/AudioSystem.h"
#include "platform/base/Log.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/input/WorldInput.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Renderer.h"
#include "platform/services/Services.h"
#include "platform/store/BrowserStorage.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/SettingsStore.h"
#include "platform/store/SqliteStore.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiText.h"

namespace cs {

std::string DefaultDataDir() {
#ifdef __EMSCRIPTEN__
    return kBrowserDataDir;  // the folder the page keeps in the browser's storage
#else
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x)
        return std::string(x) + "/casestudio";
    if (const char* h = std::getenv("HOME"); h && *h)
        return std::string(h) + "/.local/share/casestudio";
    return "casestudio-data";
#endif
}

BootErrors::BootErrors(Engine& engine) : engine_(engine) {
    listener_ = Log::AddListener([this](LogLevel level, const std::string& m) {
        if (level == LogLevel::Error) errors_.push_back({engine_.Now(), m});
    });
}

BootErrors::~BootErrors() {
    Stop();
}

void BootErrors::Stop() {
    if (listener_) Log::RemoveListener(listener_);
    listener_ = 0;
}

std::vector<BootErrors::Entry> BootErrors::Take() {
    Stop();
    return std::move(errors_);
}

void BootErrors::Step(FrameStage, float) {
    Stop();  // the boot is over; whoever wanted these has had them
}

namespace {
// "Progress could not be saved" at the top of the window, over every scene, from the first
// frame the store cannot keep the player's progress (see SettingsStore.h) until the game ends.
class SaveTroubleNotice : public EngineSystem {
public:
    explicit SaveTroubleNotice(Engine& engine) : engine_(engine) {}
    void Step(FrameStage, float) override {
        if (shown_ || !engine_.System<SettingsStore>().ProgressAtRisk()) return;
        shown_ = true;
        Canvas& canvas = CreateCanvas(engine_, "SaveTroubleNotice", kTopSortOrder);
        engine_.KeepAcrossScenes(canvas.Object());
        UiElementDef def;
        def.name = "Text";
        def.anchorMin = {0, 1};
        def.anchorMax = {1, 1};
        def.pivot = {0.5f, 1};
        def.anchoredPosition = {0, -8};
        def.sizeDelta = {-32, 56};
        auto& label = CreateUiElement(engine_, canvas.Object(), def).Add<UiText>(kText);
        label.fontSize = 32;
        label.SetColor(Color{1, 0.3f, 0.25f, 1});
    }
    static constexpr const char* kText = "Progress could not be saved";

private:
    static constexpr int kTopSortOrder = 30000;
    Engine& engine_;
    bool shown_ = false;
};
}  // namespace

void InstallSystems(Engine& engine, const BootOptions& options) {
    // First of all: errors of the boot (the store opening) reach the scenario report.
    engine.AddSystem<BootErrors>(std::make_unique<BootErrors>(engine), {FrameStage::Input});
    if (options.headless)
        engine.GetClock().UseFixedStep(options.fixedStep);
    else
        engine.GetClock().UseRealTime();
    Random::Seed(options.seed ? *options.seed : Random::FreshSeed());

    std::string dir = options.dataDir.empty() ? DefaultDataDir() : options.dataDir;
    if (options.memoryStore)
        engine.AddSystem<SettingsStore>(std::make_unique<MemoryStore>());
    else
        engine.AddSystem<SettingsStore>(std::make_unique<SqliteStore>(dir + "/settings.db"));
    SettingsStore& store = engine.System<SettingsStore>();
    for (const auto& [key, value] : options.storeValues) {
        if (const int* number = std::get_if<int>(&value))
            store.SetInt(key, *number);
        else
            store.SetString(key, std::get<std::string>(value));
    }

    // Each engine module adds its system here, in frame-stage order.
    engine.AddSystem<Input>(std::make_unique<Input>(), {FrameStage::Input});
    LinkWorldInput(engine);  // presses reach the topmost collider under the finger
    engine.AddSystem<Tweens>(std::make_unique<Tweens>(), {FrameStage::Tweens});
    engine.AddSystem<PhysicsWorld>(std::make_unique<PhysicsWorld>(), {FrameStage::Physics});
    InstallServices(engine, options.memoryStore ? "" : dir);
    auto renderer = options.nullBackends ? MakeNullRenderer() : MakeGlRenderer(options.headless);
    if (!options.nullBackends || options.drawWithNullBackends)
        engine.AddSystem<Renderer>(std::move(renderer), {FrameStage::Render});
    else
        engine.AddSystem<Renderer>(std::move(renderer));  // in place, but no frame is built
    InstallUi(engine);            // after the input and the renderer: links to both
    InstallAdvertScreen(engine);  // the adverts over every scene
    // Headless runs keep sound in simulated time: a clip plays for its length on the game's
    // clock, so what the game does when a sound ends is the same in every run of a script,
    // drawn (--render) or not. Only the window plays through a sound device.
    InstallAudio(engine, options.nullBackends || options.headless);
    InstallAnimation(engine);        // tween stage, after the tweens
    InstallParticleDrawing(engine);  // after the renderer and the animation system
    engine.AddSystem<SaveTroubleNotice>(std::make_unique<SaveTroubleNotice>(engine),
                                        {FrameStage::Tweens});
}

}  // namespace cs
