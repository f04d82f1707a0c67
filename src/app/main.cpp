// casestudio: the game. With --headless it runs without a window at a fixed step, for
// tests, scripted play and benchmarks.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/app/AppOptions.h"
#include "platform/app/Boot.h"
#include "platform/core/Engine.h"
#include "scenes/Scenes.h"

using namespace cs;

namespace {

int RunHeadless(Engine& engine, const AppOptions& o) {
    if (o.frames >= 0) engine.RunFrames(o.frames);
    else if (o.seconds >= 0) engine.RunSeconds(o.seconds);
    else engine.RunFrames(1);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    AppOptions options;
    std::string err = ParseAppOptions(std::vector<std::string>(argv + 1, argv + argc), options);
    if (!err.empty()) {
        std::fprintf(stderr, "casestudio: %s\n%s", err.c_str(), AppUsage());
        return 2;
    }
    if (options.help) {
        std::fputs(AppUsage(), stdout);
        return 0;
    }
    Log::SetLevel(options.logLevel);

    Engine engine;
    BootOptions boot;
    boot.headless = options.headless || !options.screenshot.empty();
    boot.nullBackends = options.headless && options.screenshot.empty();
    boot.dataDir = options.dataDir;
    boot.seed = options.seed;
    InstallSystems(engine, boot);
    RegisterAllScenes(engine);

    std::string first = options.scene.empty() ? kStartScene : options.scene;
    if (!engine.Scenes().Has(first)) {
        std::fprintf(stderr, "casestudio: no scene named '%s'\n", first.c_str());
        return 2;
    }
    engine.Scenes().Load(first);
    return RunHeadless(engine, options);
}
