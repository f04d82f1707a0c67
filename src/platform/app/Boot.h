// Puts the engine's systems in place before the first scene: the settings store, input,
// tweens, physics, rendering, audio and the outside services, in the stage order the
// Engine documents. Tests and the game both boot through here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/store/SettingsStore.h"

namespace cs {

struct BootOptions {
    bool headless = true;      // fixed step, no window
    bool memoryStore = false;  // tests: settings kept in memory only
    bool nullBackends = true;  // no GL, no sound device
    // With the null backends nothing is shown: false leaves the renderer out of the frame
    // (a headless game run without --render). Tests keep it, to check what would be drawn.
    bool drawWithNullBackends = true;
    std::string dataDir;  // where the store and logs live; empty: DefaultDataDir()
    // Random numbers: this seed replays a run exactly; unset, each boot draws a fresh one
    // (Random::FreshSeed), which Random::CurrentSeed and the scenario report then give.
    std::optional<uint64_t> seed;
    double fixedStep = 1.0 / 60;  // seconds, headless only
    // Written to the store as soon as it is open, in order (--set KEY=VALUE).
    std::vector<std::pair<std::string, SettingsStore::Value>> storeValues;
};

// $XDG_DATA_HOME/casestudio, else $HOME/.local/share/casestudio, else ./casestudio-data.
std::string DefaultDataDir();

void InstallSystems(Engine& engine, const BootOptions& options);

// The errors logged from the first line of InstallSystems (the settings store opening, say)
// until the first frame, kept for the scenario report, which is made after the boot.
class BootErrors : public EngineSystem {
public:
    struct Entry {
        double time;
        std::string message;
    };
    explicit BootErrors(Engine& engine);
    ~BootErrors() override;
    // What was kept; listening stops.
    std::vector<Entry> Take();
    void Step(FrameStage stage, float dt) override;

private:
    void Stop();
    Engine& engine_;
    int listener_ = 0;
    std::vector<Entry> errors_;
};

}  // namespace cs
