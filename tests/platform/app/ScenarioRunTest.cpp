// Scripted runs on a small fixture scene: pointer commands, waits, the report and the
// exit codes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/app/Scenario.h"
#include "platform/core/Camera.h"
#include "platform/input/OperationBound.h"
#include "platform/input/SwipeStep.h"
#include "platform/input/ToolDrag.h"
#include "platform/services/AdNetworks.h"
#include "platform/services/AnalyticsLog.h"
#include "platform/services/DeviceQueries.h"
#include "platform/services/SimulationSettings.h"
#include "platform/services/UrlService.h"
#include "platform/services/WallClock.h"
#include "testworld/TestWorld.h"

using namespace cs;
using Json = nlohmann::json;

namespace {

// CS_SCENARIO_DIR must be defined at compile time. The bad-line test compares error text with this
// exact string, so the runner has to print the path as it was given.
std::string Fixture(const std::string& name) {
    return std::string(CS_SCENARIO_DIR) + "/platform/" + name;
}

// A folder per test: CTest runs the tests of this file in parallel processes.
std::string TempPath(const std::string& name) {
    // The test info is null outside a running test, so TempPath can only be called from a test
    // body or its fixture.
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    auto dir = std::filesystem::path(testing::TempDir()) /
               ("cs_scenario_test_" + std::to_string(getpid())) / test->name();
    std::filesystem::create_directories(dir);
    auto p = dir / name;
    // A file left by an earlier call goes away here, so a later existence check or read sees only
    // what the next run wrote. Asking twice for one name therefore deletes the first file; keep
    // the returned path instead.
    std::filesystem::remove(p);
    return p.string();
}

// A missing, empty or malformed report makes the parser throw, which gtest turns into a failure of
// the calling test.
Json ReadJson(const std::string& path) {
    std::ifstream in(path);
    return Json::parse(in);
}

// A tool dragged with the tools' drag model; remembers every hook and where it was.
struct DraggedTool : Behaviour {
    ToolDrag drag;
    int began = 0, released = 0;
    std::vector<Vec3> positions;  // after each drag
    void OnPressBegan() override {
        ++began;
        drag.Press(GetTransform());
    }
    // The position is stored after the drag model has moved the transform, one entry per hook
    // call. The tests use the length of the list as the number of drag frames.
    void OnPressDragged() override {
        drag.Drag(GetTransform());
        positions.push_back(GetTransform().Position());
    }
    void OnPressReleased() override {
        ++released;
        drag.Release();
    }
};

// Sends an analytics event and logs an error at start; sets "Ready" after half a second.
struct FixtureStart : Behaviour {
    // Both outputs have fixed texts that the report test looks for, and that test expects one of
    // each. Anything more sent from here would break its size checks.
    void OnStarted() override {
        Engine::Current().GetSystem<AnalyticsLog>()->Record("firebase", "Fixture_Start",
                                                            {{"level", "1"}});
        Log::Error("fixture: a logged error");
    }
    void OnFrame() override {
        // From half a second on this writes 1 in every frame, which is harmless because the value
        // stays the same. No other value is written, so a script waiting for Ready to be 2 must
        // time out.
        if (Engine::Current().Now() >= 0.5) SettingsStore::Current().SetInt("Ready", 1);
    }
};

// Reads the touches of the whole screen like the cutter's swipe input.
struct SwipeCounter : Behaviour {
    SwipeStep step;
    std::vector<SwipeDirection> steps;
    Vec2 first, last;
    // Began restarts the step and overwrites first, so after several swipes first and last
    // describe the latest one, while steps keeps the directions of them all.
    void OnFrame() override {
        Input& in = *Engine::Current().GetSystem<Input>();
        for (int i = 0; i < in.TouchCount(); ++i) {
            Touch t = in.GetTouch(i);
            // The assignment inside the call stores the start point and passes it on in one go.
            if (t.phase == TouchPhase::Began) step.Begin(first = t.position);
            // Ended is sampled as well as Moved, so the place where the finger lifts becomes last
            // and the final stretch of the swipe still counts.
            if (t.phase == TouchPhase::Moved || t.phase == TouchPhase::Ended) {
                step.Sample(last = t.position);
                if (auto d = step.Check(); d != SwipeDirection::None) steps.push_back(d);
            }
        }
    }
};

// Stands in for an interface button that the op: selector can find. The operation is returned by
// reference to the member, so it lives as long as the button does.
struct FakeButton : Behaviour, OperationBound {
    std::string op = "movetonext";
    int presses = 0;
    const std::string& BoundOperation() const override { return op; }
    void OnPressBegan() override { ++presses; }
};

// Half sizes: around the centre (0, 1) the area spans x from -1.5 to 1.5 and y from 0 to 2. The
// locator and the scrub limits both derive from these constants, so they change together.
constexpr float kAreaHalfWidth = 1.5f, kAreaHalfHeight = 1.0f;  // world units
const Vec3 kAreaCentre{0, 1, 0};

// The fixture scene: a tool low on screen, a target, a 3 x 2 area, a swipe reader.
void BuildFixture(Engine& e) {
    // Start carries both helper behaviours; the swipe test looks this object up by name to read
    // its counter.
    auto& start = e.CreateObject("Start");
    start.Add<FixtureStart>();
    start.Add<SwipeCounter>();
    e.CreateObject("Target").GetTransform().SetPosition({1.5f, 2.5f, 0});
    e.CreateObject("Area").GetTransform().SetPosition(kAreaCentre);
    auto& tool = e.CreateObject("Tool");
    tool.GetTransform().SetPosition({-2, -3, 0});
    tool.Add<DraggedTool>();
}

class ScenarioRun : public testing::Test {
protected:
    // Registers the scene without loading it, so each script has to load Fixture itself before it
    // can name the tool.
    void SetUp() override {
        w.engine().Scenes().Register("Fixture", BuildFixture);
        Input& in = w.input();
        // The world: the tool wherever its unit box is.
        in.AddHitTester(0, [this](Vec2 s) -> SceneObject* {
            // The tool is looked up at every hit test because it does not exist until the scene is
            // loaded and a later load builds another one. With no tool the press hits nothing
            // here.
            SceneObject* tool = w.engine().Find("Tool");
            return tool && w.input().Locate(*tool).bounds.Contains(s) ? tool : nullptr;
        });
        // The area object has nothing but a position, so this locator supplies its size. For other
        // objects it returns nullopt and gives no place.
        in.AddLocator(0, [](SceneObject& o) -> std::optional<ScreenPlace> {
            if (o.Name() != "Area") return std::nullopt;
            const Camera& c = Camera::Main();
            // Opposite corners, (-1.5, 0) and (1.5, 2), are projected separately to give the
            // screen rectangle that the scrub sweeps.
            Vec3 lo = kAreaCentre - Vec3{kAreaHalfWidth, kAreaHalfHeight, 0};
            Vec3 hi = kAreaCentre + Vec3{kAreaHalfWidth, kAreaHalfHeight, 0};
            return ScreenPlace{c.WorldToScreen(kAreaCentre).xy(),
                               {c.WorldToScreen(lo).xy(), c.WorldToScreen(hi).xy()}};
        });
    }
    // Returns the exit code: the tests expect 0 for success, 1 for a failure while running and 2
    // for a script that cannot be read or parsed. Tests that do not read a report pass an empty
    // path.
    int Run(const std::string& script, const std::string& report) {
        return RunScenario(w.engine(), ScenarioOptions{script, report});
    }
    // Runs a script given as text. The engine is kept between calls, so a second script without a
    // load goes on in the same scene with the same objects.
    int RunText(const std::string& text, const std::string& report) {
        std::string path = TempPath("inline.scenario");
        // The unnamed stream closes at the end of this statement, which puts the text on disk
        // before Run opens the file. A named stream would still be open at that point.
        std::ofstream(path) << text;
        return Run(path, report);
    }
    // Dereferences without a check, so the scene must be loaded first. Fetch the tool after the
    // run, since another load replaces it.
    DraggedTool& Tool() { return *w.engine().Find("Tool")->Get<DraggedTool>(); }

    // gtest builds a new fixture object for each test, so clock, input and scene start afresh
    // every time.
    TestWorld w;
};

}  // namespace

TEST_F(ScenarioRun, DragPressesTheToolAndDropsItOnTheTarget) {
    std::string report = TempPath("drag.json");
    ASSERT_EQ(Run(Fixture("drag.scenario"), report), 0);
    DraggedTool& tool = Tool();
    EXPECT_EQ(tool.began, 1);
    EXPECT_EQ(tool.released, 1);
    EXPECT_EQ(tool.positions.size(), 30u) << "0.5 s of moves at 60 frames a second";
    // The drag model offsets the tool from the finger by a number of pixels; multiplying by units
    // per pixel turns that into world units. The tool thus ends this much above the target's y of
    // 2.5.
    float lift = ToolDrag::kPressLowering * Camera::Main().UnitsPerPixel();
    Vec3 end = tool.GetTransform().Position();
    EXPECT_NEAR(end.x, 1.5f, 1e-3);
    EXPECT_NEAR(end.y, 2.5f + lift, 1e-3);
    Json j = ReadJson(report);
    EXPECT_TRUE(j["ok"].get<bool>());
    ASSERT_EQ(j["presses"].size(), 1u);
    // The target is the object the script aimed at, and the hit is the object that took the press.
    // They agree here because nothing lies over the tool.
    EXPECT_EQ(j["presses"][0]["target"], "Tool");
    EXPECT_EQ(j["presses"][0]["hit"], "Tool");
    EXPECT_EQ(j["presses"][0]["line"], 3);
}

TEST_F(ScenarioRun, ScrubSweepsTheAreaEdgeToEdgeAndReleases) {
    ASSERT_EQ(Run(Fixture("scrub.scenario"), ""), 0);
    DraggedTool& tool = Tool();
    EXPECT_EQ(tool.began, 1);
    EXPECT_EQ(tool.released, 1);
    ASSERT_EQ(tool.positions.size(), 120u) << "2 s of moves at 60 frames a second";
    // The tool rides above the finger by the lift, so only the upper limit gets it. The extra 1e-3
    // is rounding tolerance, matching the other three edges.
    float lift = ToolDrag::kPressLowering * Camera::Main().UnitsPerPixel() + 1e-3f;
    float lo = kAreaCentre.x - kAreaHalfWidth, hi = kAreaCentre.x + kAreaHalfWidth;
    float bottom = kAreaCentre.y - kAreaHalfHeight, top = kAreaCentre.y + kAreaHalfHeight;
    // Converts the approach time to frames, with 0.5 added to round to the nearest. Those first
    // frames, while the finger travels to the area, are part of the 120 but lie outside the
    // limits.
    size_t approach = static_cast<size_t>(ScenarioPointer::kScrubApproachSeconds * 60 + 0.5f);
    float minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    int turns = 0;
    for (size_t i = approach; i < tool.positions.size(); ++i) {
        Vec3 p = tool.positions[i];
        EXPECT_GE(p.x, lo - 1e-3);
        EXPECT_LE(p.x, hi + 1e-3);
        EXPECT_GE(p.y, bottom - 1e-3);
        EXPECT_LE(p.y, top + lift);
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        // Two earlier samples are needed for two steps, and both must come after the approach, or
        // the way in could count as a turn.
        if (i >= approach + 2) {
            float a = tool.positions[i - 1].x - tool.positions[i - 2].x;
            float b = p.x - tool.positions[i - 1].x;
            // The product is negative only when two neighbouring steps go opposite ways: 0.1 and
            // then -0.1 gives -0.01, one turn. A step of zero counts as none.
            if (a * b < 0) ++turns;
        }
    }
    // The sweep has to come within 0.3 units of all four edges: x below -1.2 and above 1.2, y
    // below 0.3 and above 1.7.
    EXPECT_LT(minX, lo + 0.3f);
    EXPECT_GT(maxX, hi - 0.3f);
    EXPECT_LT(minY, bottom + 0.3f);
    EXPECT_GT(maxY, top - 0.3f);
    // Four reversals mean at least five passes across the area.
    EXPECT_GE(turns, 4) << "back and forth, not one pass";
}

TEST_F(ScenarioRun, SwipeMovesTheFingerByTheGivenPixels) {
    ASSERT_EQ(Run(Fixture("swipe.scenario"), ""), 0);
    auto& counter = *w.engine().Find("Start")->Get<SwipeCounter>();
    ASSERT_FALSE(counter.steps.empty());
    EXPECT_EQ(counter.steps.back(), SwipeDirection::Left);
    EXPECT_EQ(counter.steps.front(), SwipeDirection::Up);
    // The counter's first point was reset when the second swipe began, so this difference leaves
    // out the first swipe entirely.
    EXPECT_NEAR(counter.last.x - counter.first.x, -200, 1e-3) << "the second swipe";
    EXPECT_NEAR(counter.last.y - counter.first.y, 10, 1e-3);
}

TEST_F(ScenarioRun, ReportHoldsScenesStoreEventsErrorsAndSettings) {
    std::string report = TempPath("report.json");
    ASSERT_EQ(Run(Fixture("report.scenario"), report), 0);
    Json j = ReadJson(report);
    EXPECT_TRUE(j["ok"].get<bool>());
    ASSERT_EQ(j["scenes"].size(), 1u);
    EXPECT_EQ(j["scenes"][0]["name"], "Fixture");
    EXPECT_GT(j["scenes"][0]["time"].get<double>(), 0);
    EXPECT_EQ(j["store"]["Ready"], 1);
    EXPECT_EQ(j["store"]["Coins"], 250);
    // The embedded quotes must survive the script, the store and the JSON file.
    EXPECT_EQ(j["store"]["Name"], "case \"one\"");
    ASSERT_EQ(j["events"].size(), 1u);
    EXPECT_EQ(j["events"][0]["channel"], "firebase");
    EXPECT_EQ(j["events"][0]["name"], "Fixture_Start");
    EXPECT_EQ(j["events"][0]["params"]["level"], "1");
    ASSERT_EQ(j["errors"].size(), 1u) << "logged while log output is off";
    EXPECT_EQ(j["errors"][0]["message"], "fixture: a logged error");
    EXPECT_EQ(j["remote"]["AdTimer"], "45");
    EXPECT_EQ(j["adsSettings"]["interstitial"], "fail");
    EXPECT_TRUE(j["ads"].is_array());
    EXPECT_TRUE(j["failures"].empty());
    double seconds = j["seconds"].get<double>();
    // 0.5 s plus 0.1 s gives 0.6 s. The upper bound of 0.7 leaves room for a few frames of 1/60 s
    // lost between commands, but not for six.
    EXPECT_GE(seconds, 0.6 - 1e-6) << "Ready comes at 0.5 s, then 0.1 s of waiting";
    EXPECT_LT(seconds, 0.7);
    // The two counts agree because this run alone has advanced the engine's clock since it was
    // created.
    EXPECT_EQ(j["frames"].get<int>(), static_cast<int>(w.engine().GetClock().Frame()));
}

TEST_F(ScenarioRun, TimedOutUntilWritesAFailedReportAndExitsOne) {
    std::string report = TempPath("timeout.json");
    // Capture must be ended by the matching Get call, also when the text is not needed, because
    // gtest allows one stderr capture at a time.
    testing::internal::CaptureStderr();
    int code = Run(Fixture("timeout.scenario"), report);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 1);
    EXPECT_NE(err.find("timeout.scenario:2:"), std::string::npos) << err;
    Json j = ReadJson(report);
    EXPECT_FALSE(j["ok"].get<bool>());
    ASSERT_EQ(j["failures"].size(), 1u);
    EXPECT_EQ(j["failures"][0]["line"], 2);
    EXPECT_NE(j["failures"][0]["message"].get<std::string>().find("timed out"), std::string::npos);
    // Uses contains because indexing a non-const JSON object with a missing key would insert that
    // key.
    EXPECT_FALSE(j["store"].contains("After")) << "the run stops at the failed line";
    // Centred on 0.5167 s with one frame either way, so the timeout may be noticed from 0.5 s up
    // to two frames later.
    EXPECT_NEAR(j["seconds"].get<double>(), 0.5 + 1.0 / 60, 1.0 / 60 + 1e-6);
}

TEST_F(ScenarioRun, BadLineExitsTwoNamingFileAndLineBeforeRunningAnything) {
    std::string report = TempPath("bad.json");
    testing::internal::CaptureStderr();
    int code = Run(Fixture("bad-line.scenario"), report);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 2);
    EXPECT_NE(err.find(Fixture("bad-line.scenario") + ":3: expected 'over', found 'in'"),
              std::string::npos)
        << err;
    EXPECT_EQ(w.engine().GetClock().Frame(), 0) << "nothing ran";
    EXPECT_FALSE(std::filesystem::exists(report));

    testing::internal::CaptureStderr();
    // TempPath only returns a name and removes any file there, so this script is certain not to
    // exist.
    EXPECT_EQ(Run(TempPath("missing.scenario"), report), 2);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot read"), std::string::npos);
}

TEST_F(ScenarioRun, RunTimeFailuresStopTheRunWithExitOne) {
    struct Case {
        const char* script;
        int line;
        const char* message;
    };
    const Case cases[] = {
        {"load Fixture\ntap name:Ghost\n", 2, "nothing matches name:Ghost"},
        {"load Fixture\nrelease\n", 2, "no press is held"},
        {"load Fixture\nmove 1 1\n", 2, "no press is held"},
        {"load Fixture\npress name:Tool\ntap name:Tool\n", 3, "still held since line 2"},
        {"load Fixture\nuntil key Ready 2 within 1\n", 2, "timed out"},
        {"load Fixture\nabsent name:Ghost\nabsent name:Tool\n", 3, "name:Tool is active"},
    };
    // The cases share one engine; loading Fixture again at the start of each gives it a new tool.
    for (auto& c : cases) {
        std::string report = TempPath("fail.json");
        testing::internal::CaptureStderr();
        EXPECT_EQ(RunText(c.script, report), 1) << c.script;
        // The text is dropped, but the call is needed to end the capture before the next round
        // starts another.
        testing::internal::GetCapturedStderr();
        Json j = ReadJson(report);
        ASSERT_EQ(j["failures"].size(), 1u) << c.script;
        EXPECT_EQ(j["failures"][0]["line"], c.line) << c.script;
        EXPECT_NE(j["failures"][0]["message"].get<std::string>().find(c.message), std::string::npos)
            << c.script << " gave " << j["failures"][0]["message"];
    }
}

TEST_F(ScenarioRun, InterfaceOverTheObjectTakesTheScriptedPress) {
    // A button laid over the tool, as the canvas would be.
    w.input().AddHitTester(100, [this](Vec2) { return w.engine().Find("Button"); });
    std::string report = TempPath("ui.json");
    ASSERT_EQ(RunText("load Fixture\ntap name:Tool\n", report), 0);
    EXPECT_EQ(ReadJson(report)["presses"][0]["hit"], "Tool") << "no button yet: the world gets it";
    // Loading again replaces the tool pressed by the first script, so its count is back to zero
    // for the check below. The button is made after this and the next script has no load, which
    // keeps it in the scene.
    ASSERT_EQ(RunText("load Fixture\n", ""), 0);
    w.engine().CreateObject("Button").Add<FakeButton>();
    ASSERT_EQ(RunText("tap name:Tool\ntap op:movetonext\n", report), 0);
    Json j = ReadJson(report);
    ASSERT_EQ(j["presses"].size(), 2u);
    EXPECT_EQ(j["presses"][0]["target"], "Tool");
    EXPECT_EQ(j["presses"][0]["hit"], "Button");
    EXPECT_EQ(j["presses"][1]["target"], "Button");
    EXPECT_EQ(Tool().began, 0);
    // One press was aimed at the tool and landed on the button over it; the other found the button
    // by its operation.
    EXPECT_EQ(w.engine().Find("Button")->Get<FakeButton>()->presses, 2);
}

// Reads the back key the way the game's screens do.
struct BackKeyReader : Behaviour {
    int downs = 0, ups = 0;
    void OnFrame() override {
        Input& in = Object().GetEngine().System<Input>();
        // Adding each frame's answer counts the frames in which the key went down or came up, so a
        // press seen for longer than one frame would show as a larger number.
        downs += in.BackPressed();
        ups += in.BackReleased();
    }
};

TEST_F(ScenarioRun, KeyDeviceAndAdsCommandsReachTheirSystems) {
    auto& reader = w.Create("Reader").Add<BackKeyReader>();
    auto& device = w.engine().System<DeviceQueries>();
    // Checks the starting state, so that the later false can only come from the script.
    ASSERT_TRUE(device.InternetReachable());
    // Both pages are opened before the script starts and still have to appear in its report, in
    // the order of opening.
    w.engine().System<UrlService>().Open("https://example.com/privacy");
    w.engine().System<UrlService>().Open("https://example.com/store?id=1");
    std::string report = TempPath("devices.json");
    // Escape is another name for the back key, so the two key commands add up to two presses.
    ASSERT_EQ(RunText("key Escape\nkey Back\ndevice internet off\nads rewarded fail\n", report), 0);
    EXPECT_EQ(reader.downs, 2);
    EXPECT_EQ(reader.ups, 2) << "each key command presses and releases";
    EXPECT_FALSE(device.InternetReachable());
    EXPECT_EQ(w.engine().System<SimulationSettings>().AdsValue("rewarded"), "fail");
    // No report path is given, so the file from the first script stays as it was for the checks
    // below.
    ASSERT_EQ(RunText("device internet on\n", ""), 0);
    EXPECT_TRUE(device.InternetReachable());

    Json j = ReadJson(report);
    EXPECT_EQ(j["adsSettings"]["rewarded"], "fail");
    EXPECT_EQ(j["urls"],
              Json::array({"https://example.com/privacy", "https://example.com/store?id=1"}));
}

namespace {
// Counts the application hooks a script sends.
struct AppHooks : Behaviour {
    // Both hooks write to one list, which lets the test check their order relative to each other.
    std::vector<std::string> seen;
    void OnFocus(bool has) override { seen.push_back(has ? "focus" : "no focus"); }
    void OnPause(bool paused) override { seen.push_back(paused ? "paused" : "resumed"); }
};
}  // namespace

TEST_F(ScenarioRun, FocusClockAndEventCommandsReachTheGame) {
    auto& hooks = w.Create("Hooks").Add<AppHooks>();
    w.Frames(1);
    const double wall = w.engine().System<WallClock>().Now();
    // Records Ping 0.5 s from now, inside the 1 s that the script waits for it.
    w.engine().Calls().Schedule(
        nullptr, "later", [this] { w.engine().System<AnalyticsLog>().Record("test", "Ping"); },
        w.engine().Now(), 0.5);
    std::string report = TempPath("focus.json");
    ASSERT_EQ(
        RunText("focus lost\nfocus gained\nclock +14400\nuntil event Ping within 1\n", report), 0);
    EXPECT_EQ(hooks.seen, (std::vector<std::string>{"no focus", "paused", "focus", "resumed"}));
    // The jump of 14400 s plus the 0.5 s spent waiting for Ping makes 14400.5; the tolerance of
    // 0.1 covers a few frames.
    EXPECT_NEAR(w.engine().System<WallClock>().Now() - wall, 14400.5, 0.1);
    EXPECT_EQ(RunText("until event Pong within 0.5\n", report), 1);
    EXPECT_NE(ReadJson(report)["failures"][0]["message"].get<std::string>().find("'Pong'"),
              std::string::npos);
}

TEST_F(ScenarioRun, AnAdvertClosedByHandWaitsForItsCloseButton) {
    auto& networks = w.engine().System<AdNetworks>();
    networks.Admob().Load(AdFormat::Interstitial, "high", "Fixture_inter");
    std::string report = TempPath("card.json");
    // The manual setting is in force before the advert is shown, and the scene supplies the tool
    // that the covered press aims at.
    ASSERT_EQ(RunText("load Fixture\nads close manual\nwait 0.1\n", report), 0);
    ASSERT_TRUE(networks.Admob().Show(AdFormat::Interstitial, "high", "Fixture_inter", {}));
    // Long after its length the card is still up, and the press lands on it, not the tool.
    ASSERT_EQ(RunText("wait 6\ntap name:Tool\nuntil active op:CloseAd within 1\n", report), 0);
    EXPECT_EQ(Tool().began, 0);
    EXPECT_TRUE(networks.CardShowing());
    // The absent command follows the tap directly, so the card must be gone by the time the tap is
    // finished.
    ASSERT_EQ(RunText("tap op:CloseAd\nabsent op:CloseAd\n", report), 0);
    EXPECT_FALSE(networks.CardShowing());
    EXPECT_FALSE(w.engine().GameHeld());
    // This is the report of the last script, so the newest advert entry is the close made by the
    // tap.
    Json ads = ReadJson(report)["ads"];
    ASSERT_FALSE(ads.empty());
    EXPECT_EQ(ads.back()["action"], "close");
    EXPECT_EQ(ads.back()["network"], "admob");
    EXPECT_EQ(ads.back()["tier"], "high");
    EXPECT_EQ(ads.back()["kind"], "interstitial");
}
