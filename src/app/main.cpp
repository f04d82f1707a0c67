// casestudio: the game. With --headless it runs without a window at a fixed step, for
// tests, scripted play and benchmarks.
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/app/AppOptions.h"
#include "platform/app/Boot.h"
#include "platform/app/Scenario.h"
#include "platform/app/Screenshot.h"
#include "platform/app/Window.h"
#include "platform/core/Engine.h"
#include "scenes/Scenes.h"

using namespace cs;

namespace {

// A run a signal ended exits as a shell reports a signal: 128 + its number.
int ExitCode(int code) {
    if (!QuitSignal()) return code;
    std::fprintf(stderr, "casestudio: stopped by %s\n",
                 QuitSignal() == SIGTERM  ? "SIGTERM"
                 : QuitSignal() == SIGINT ? "SIGINT"
                                          : "a signal");
    return 128 + QuitSignal();
}

int RunHeadless(Engine& engine, const AppOptions& o) {
    if (o.frames >= 0)
        engine.RunFrames(o.frames);
    else if (o.seconds >= 0)
        engine.RunSeconds(o.seconds);
    else
        engine.RunFrames(1);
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
    err = CheckAppPaths(options);
    if (!err.empty()) {
        std::fprintf(stderr, "casestudio: %s\n", err.c_str());
        return 2;
    }
    Log::SetLevel(options.logLevel);
    Log::KeepOutputOn(options.keepLog);

    Engine engine;
    InstallQuitSignals(engine);
    BootOptions boot;
    boot.headless = options.headless || !options.screenshot.empty();
    boot.nullBackends = options.headless && options.screenshot.empty() && !options.render;
    boot.drawWithNullBackends = false;  // such a run shows nothing: no frame is built
    boot.dataDir = options.dataDir;
    boot.seed = options.seed;  // unset: a fresh one, which the scenario report gives
    boot.storeValues = options.storeValues;
    InstallSystems(engine, boot);
    RegisterAllScenes(engine);
    CreatePersistentObjects(engine);

    std::string first = options.scene.empty() ? kStartScene : options.scene;
    if (!engine.Scenes().Has(first)) {
        std::fprintf(stderr, "casestudio: --scene: no scene named '%s'\n",
                     Printable(first).c_str());
        return 2;
    }
    if (!options.script.empty()) {
        ScenarioOptions scenario;
        scenario.scriptPath = options.script;
        scenario.reportPath = options.report;
        if (!options.scene.empty()) engine.Scenes().Load(first);
        return ExitCode(RunScenario(engine, scenario));
    }
    engine.Scenes().Load(first);
    if (!options.screenshot.empty()) {
        engine.RunFrames(1);  // the load happens at the end of the first frame
        if (options.after > 0) engine.RunSeconds(options.after);
        if (QuitSignal()) return ExitCode(0);  // the frame asked for was never reached
        if (!SaveScreenshot(engine, options.screenshot)) {
            std::fprintf(stderr, "casestudio: --screenshot: cannot save '%s' (see the log)\n",
                         Printable(options.screenshot).c_str());
            return 1;
        }
        return 0;
    }
    if (options.headless) return ExitCode(RunHeadless(engine, options));
    if (options.seconds >= 0)  // a timed window run, for checks under a virtual display
        engine.Calls().Schedule(
            &engine, "quit", [&engine] { engine.RequestQuit(); }, engine.Now(), options.seconds);
    return ExitCode(RunWindow(engine));
}
