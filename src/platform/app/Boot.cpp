#include "platform/app/Boot.h"

#include <cstdlib>

#include "platform/anim/AnimationSystem.h"
#include "platform/anim/draw/ParticleDrawing.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/input/WorldInput.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Renderer.h"
#include "platform/services/Services.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/SettingsStore.h"
#include "platform/store/SqliteStore.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiSystem.h"

namespace cs {

std::string DefaultDataDir() {
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x)
        return std::string(x) + "/casestudio";
    if (const char* h = std::getenv("HOME"); h && *h)
        return std::string(h) + "/.local/share/casestudio";
    return "casestudio-data";
}

void InstallSystems(Engine& engine, const BootOptions& options) {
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

    // Each engine module adds its system here, in frame-stage order.
    engine.AddSystem<Input>(std::make_unique<Input>(), {FrameStage::Input});
    LinkWorldInput(engine);  // presses reach the topmost collider under the finger
    engine.AddSystem<Tweens>(std::make_unique<Tweens>(), {FrameStage::Tweens});
    engine.AddSystem<PhysicsWorld>(std::make_unique<PhysicsWorld>(), {FrameStage::Physics});
    InstallServices(engine, options.memoryStore ? "" : dir);
    engine.AddSystem<Renderer>(
        options.nullBackends ? MakeNullRenderer() : MakeGlRenderer(options.headless),
        {FrameStage::Render});
    InstallUi(engine);  // after the input and the renderer: links to both
    InstallAudio(engine, options.nullBackends);
    InstallAnimation(engine);        // tween stage, after the tweens
    InstallParticleDrawing(engine);  // after the renderer and the animation system
}

}  // namespace cs
