#include "platform/app/Scenario.h"

#include <cmath>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/app/AppOptions.h"
#include "platform/app/Report.h"
#include "platform/app/Screenshot.h"
#include "platform/app/Window.h"
#include "platform/base/Log.h"
#include "platform/core/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/services/AnalyticsLog.h"
#include "platform/services/DeviceQueries.h"
#include "platform/services/SimulationSettings.h"
#include "platform/services/WallClock.h"
#include "platform/store/SettingsStore.h"

namespace cs {
namespace {
constexpr double kTimeSlack = 1e-9;  // seconds; float steps never quite add up
constexpr double kLongestHold = 60;  // seconds an advert may hold an `until` beyond its time

// 0 -> 0, 1 -> 1, 2 -> 0, ...
float Triangle(float u) {
    float f = std::fmod(u, 2.0f);
    return f <= 1 ? f : 2 - f;
}

const char* SignalName(int signal) {
    return signal == SIGTERM ? "SIGTERM" : signal == SIGINT ? "SIGINT" : "a signal";
}

void PrintError(const std::string& m) {
    std::fprintf(stderr, "%s\n", m.c_str());
}

class Runner {
public:
    Runner(Engine& e, ScenarioReport& r, std::string file)
        : e_(e), r_(r), in_(e.System<Input>()), file_(std::move(file)) {}

    // False: the command failed and the run stops.
    bool Run(const Command& c) {
        switch (c.kind) {
            case CommandKind::Load:
                e_.Scenes().Load(c.name);
                Frame();
                return true;
            case CommandKind::Wait:
                e_.RunSeconds(c.seconds);
                return true;
            case CommandKind::UntilScene:
                return Until(
                    c, [&] { return e_.Scenes().ActiveName() == c.name; },
                    "scene '" + c.name + "'");
            case CommandKind::UntilActive:
                return Until(
                    c, [&] { return Resolve(e_, c.first) != nullptr; },
                    "an active " + c.first.ToString());
            case CommandKind::Absent:
                if (SceneObject* o = Resolve(e_, c.first))
                    return Fail(c, c.first.ToString() + " is active ('" + o->Name() + "')");
                return true;
            case CommandKind::UntilKey:
                return Until(
                    c, [&] { return KeyIs(c.name, c.value); },
                    "key '" + c.name + "' = " + c.value.ToString());
            case CommandKind::Tap: {
                SceneObject* o = nullptr;
                if (!Ready(c, false) || !Find(c, c.first, o)) return false;
                PressAt(c, in_.Locate(*o).point, c.first.ToString(), o);
                Release();
                return true;
            }
            case CommandKind::Press: {
                SceneObject* o = nullptr;
                if (!Ready(c, false) || !Find(c, c.first, o)) return false;
                PressAt(c, in_.Locate(*o).point, c.first.ToString(), o);
                return true;
            }
            case CommandKind::MoveToObject: {
                SceneObject* o = nullptr;
                if (!Ready(c, true) || !Find(c, c.first, o)) return false;
                MoveOver(in_.Locate(*o).point, c.seconds);
                return true;
            }
            case CommandKind::MoveToPoint: {
                if (!Ready(c, true)) return false;
                MoveOver(Camera::Main().WorldToScreen({c.vector.x, c.vector.y, 0}).xy(), c.seconds);
                return true;
            }
            case CommandKind::Release:
                if (!Ready(c, true)) return false;
                Release();
                return true;
            case CommandKind::Drag: {
                SceneObject *from = nullptr, *to = nullptr;
                if (!Ready(c, false) || !Find(c, c.first, from) || !Find(c, c.second, to))
                    return false;
                Vec2 target = in_.Locate(*to).point;
                PressAt(c, in_.Locate(*from).point, c.first.ToString(), from);
                MoveOver(target, c.seconds);
                Release();
                return true;
            }
            case CommandKind::Scrub:
                return Scrub(c);
            case CommandKind::Swipe: {
                if (!Ready(c, false)) return false;
                const Camera& cam = Camera::Main();
                Vec2 centre{cam.ViewX() + cam.ViewWidth() / 2, cam.ViewY() + cam.ViewHeight() / 2};
                Vec2 start = centre - c.vector * 0.5f;
                PressAt(c, start, "", nullptr);
                MoveOver(start + c.vector, c.seconds);
                Release();
                return true;
            }
            case CommandKind::Set: {
                SettingsStore& store = Store();
                if (c.value.isString)
                    store.SetString(c.name, c.value.text);
                else
                    store.SetInt(c.name, c.value.number);
                return true;
            }
            case CommandKind::Screenshot:
                return Screenshot(c);
            case CommandKind::Key:
                // Down at the next frame's input stage, up at the one after.
                if (c.name == "Space")
                    in_.PressSpace();
                else
                    in_.PressBack();
                Frame();
                Frame();
                return true;
            case CommandKind::Focus:
                // A phone sends both: the focus moves, and the app pauses or resumes.
                e_.SendFocus(c.value.number != 0);
                e_.SendPause(c.value.number == 0);
                return true;
            case CommandKind::WallClock:
                e_.System<WallClock>().Advance(c.seconds);
                return true;
            case CommandKind::UntilEvent:
                return Until(
                    c,
                    [&] {
                        for (const AnalyticsEvent& e : e_.System<AnalyticsLog>().Events())
                            if (e.name == c.name) return true;
                        return false;
                    },
                    "the analytics event '" + c.name + "'");
            case CommandKind::Device:
                e_.System<DeviceQueries>().SetInternetReachable(c.value.number != 0);
                return true;
            case CommandKind::Remote:
            case CommandKind::Ads: {
                auto& sim = e_.System<SimulationSettings>();
                if (c.kind == CommandKind::Remote)
                    sim.SetRemote(c.name, c.value.text);
                else
                    sim.SetAds(c.name, c.value.text);
                return true;
            }
        }
        return Fail(c, "command not handled");
    }

    bool Fail(const Command& c, const std::string& message) {
        std::string m = Printable(message);
        r_.AddFailure(c.line, c.source, m);
        PrintError(Str(Printable(file_), ":", c.line, ": ", m));
        return false;
    }

private:
    void Frame() { e_.Frame(); }

    int FramesFor(float seconds) const {
        float step = e_.GetClock().Step();
        return std::max(1, static_cast<int>(std::lround(seconds / step)));
    }

    SettingsStore& Store() { return e_.System<SettingsStore>(); }

    bool Screenshot(const Command& c) {
        // A headless run draws with the null renderer unless it was started with --render.
        if (!e_.System<Renderer>().HasGpu())
            return Fail(c, "cannot save a screenshot to '" + c.name +
                               "': nothing is drawn in this run; screenshots need --render");
        if (!SaveScreenshot(e_, c.name))
            return Fail(c, "cannot save a screenshot to '" + c.name +
                               "': the frame could not be drawn or written (see the error before)");
        return true;
    }

    bool KeyIs(const std::string& key, const ScriptValue& v) {
        SettingsStore& s = Store();
        return v.isString ? s.GetString(key) == v.text : s.GetInt(key) == v.number;
    }

    // `held` says whether a press must be held or not.
    bool Ready(const Command& c, bool held) {
        if (held && !held_) return Fail(c, "no press is held");
        if (!held && held_) return Fail(c, Str("a press is still held since line ", pressLine_));
        return true;
    }

    bool Find(const Command& c, const Selector& s, SceneObject*& out) {
        out = Resolve(e_, s);
        return out || Fail(c, "nothing matches " + s.ToString());
    }

    void PressAt(const Command& c, Vec2 p, const std::string& selector, SceneObject* target) {
        finger_ = p;
        in_.PressFinger(ScenarioPointer::kFinger, p);
        Frame();
        held_ = true;
        pressLine_ = c.line;
        SceneObject* hit = in_.PressedObject();
        r_.AddPress(c.line, selector, target ? target->Name() : "", hit ? hit->Name() : "");
    }

    void MoveTo(Vec2 p) {
        finger_ = p;
        in_.MoveFinger(ScenarioPointer::kFinger, p);
        Frame();
    }

    void MoveOver(Vec2 to, float seconds) {
        Vec2 from = finger_;
        int n = FramesFor(seconds);
        for (int i = 1; i <= n && !e_.QuitRequested(); ++i)
            MoveTo(from + (to - from) * (static_cast<float>(i) / n));
    }

    void Release() {
        in_.ReleaseFinger(ScenarioPointer::kFinger);
        Frame();
        held_ = false;
    }

    // S counts the game's own time: an advert holding the game does not use it up, so a
    // script stays right whatever the adverts' length. A card nobody closes (`ads close
    // manual`) cannot hold the wait for more than kLongestHold beyond S.
    bool Until(const Command& c, const std::function<bool()>& done, const std::string& what) {
        const double end = e_.Now() + c.seconds;
        const double runEnd = e_.RunTime() + c.seconds + kLongestHold;
        while (!done()) {
            if (e_.Now() >= end - kTimeSlack || e_.RunTime() >= runEnd)
                return Fail(c, Str("timed out after ", c.seconds, " s waiting for ", what,
                                   e_.GameHeld() ? " (an advert is on screen)" : ""));
            if (e_.QuitRequested()) return Fail(c, "the game quit while waiting for " + what);
            Frame();
        }
        return true;
    }

    bool Scrub(const Command& c) {
        SceneObject *tool = nullptr, *area = nullptr;
        if (!Ready(c, false) || !Find(c, c.first, tool) || !Find(c, c.second, area)) return false;
        ScreenRect bounds = in_.Locate(*area).bounds;
        float approach = std::min(ScenarioPointer::kScrubApproachSeconds, c.seconds * 0.25f);
        float step = e_.GetClock().Step();
        PressAt(c, in_.Locate(*tool).point, c.first.ToString(), tool);
        MoveOver(ScrubPoint(bounds, 0), approach);
        int frames = static_cast<int>(std::lround((c.seconds - approach) / step));
        for (int i = 1; i <= frames && !e_.QuitRequested(); ++i)
            MoveTo(ScrubPoint(bounds, i * step));
        Release();
        return true;
    }

    Engine& e_;
    ScenarioReport& r_;
    Input& in_;
    std::string file_;
    Vec2 finger_;
    bool held_ = false;
    int pressLine_ = 0;
};

bool CanWrite(const std::string& path, std::string& error) {
    std::error_code ec;
    auto dir = std::filesystem::path(path).parent_path();
    if (!dir.empty()) std::filesystem::create_directories(dir, ec);
    std::string probe = path + ".part";
    bool ok = static_cast<bool>(std::ofstream(probe, std::ios::binary | std::ios::trunc));
    std::filesystem::remove(probe, ec);
    if (!ok) error = "cannot write report '" + Printable(path) + "'";
    return ok;
}
}  // namespace

Vec2 ScrubPoint(const ScreenRect& area, float seconds) {
    using P = ScenarioPointer;
    float across = Triangle(seconds / P::kScrubPassSeconds);
    float down = Triangle(seconds / (P::kScrubPassSeconds * P::kScrubRows));
    return {area.min.x + area.Width() * across, area.max.y - area.Height() * down};
}

int RunScript(Engine& engine, Script script, const std::string& reportPath) {
    if (script.Ok()) CheckScenes(script, engine);
    if (!script.Ok()) {
        for (auto& e : script.errors) PrintError(e.ToString());
        return 2;
    }
    std::string error;
    if (!reportPath.empty() && !CanWrite(reportPath, error)) {
        PrintError(error);
        return 2;
    }

    ScenarioReport report(engine, script.file);
    Runner runner(engine, report, script.file);
    const Command* last = nullptr;
    bool stopped = false;
    for (auto& c : script.commands) {
        if (engine.QuitRequested()) {
            runner.Fail(c, QuitSignal() ? Str("interrupted by ", SignalName(QuitSignal()),
                                              " before this line")
                                        : std::string("the game quit before this line"));
            stopped = true;
            break;
        }
        last = &c;
        if (!runner.Run(c)) {
            stopped = true;
            break;
        }
    }
    // A signal during the last command: the run did not finish, whatever the command did.
    if (QuitSignal() && !stopped && last)
        runner.Fail(*last, Str("interrupted by ", SignalName(QuitSignal())));
    report.SetQuit(engine.QuitRequested());

    if (!reportPath.empty() && !report.Write(reportPath, error)) {
        PrintError(Printable(error));
        return 1;
    }
    return report.Ok() ? 0 : 1;
}

int RunScenario(Engine& engine, const ScenarioOptions& options) {
    if (options.scriptPath.empty()) {
        PrintError("no script given");
        return 2;
    }
    return RunScript(engine, LoadScript(options.scriptPath), options.reportPath);
}

}  // namespace cs
