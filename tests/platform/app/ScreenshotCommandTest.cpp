// The scenario driver's screenshot command: it parses, and without a drawing renderer it
// fails with a message that names the file instead of pretending to have saved it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/app/Scenario.h"
#include "platform/app/ScenarioScript.h"
#include "testworld/TestWorld.h"

using namespace cs;

// Drives the screenshot command first through ParseScript alone and then through a full RunScript
// on a TestWorld engine. The parse test reads the commands and errors it gets back, while the run
// test registers a scene first, because its script loads one, and then reads the outcome from the
// exit code and the JSON report on disk.
TEST(ScreenshotCommand, ParsesWithExactlyOneFile) {
    Script good = ParseScript("screenshot shots/level1.png\n", "s.txt");
    ASSERT_TRUE(good.errors.empty());
    ASSERT_EQ(good.commands.size(), 1u);
    EXPECT_EQ(good.commands[0].kind, CommandKind::Screenshot);
    EXPECT_EQ(good.commands[0].name, "shots/level1.png");
    for (const char* bad : {"screenshot\n", "screenshot a.png b.png\n"}) {
        Script s = ParseScript(bad, "s.txt");
        ASSERT_EQ(s.errors.size(), 1u) << bad;
        EXPECT_EQ(s.errors[0].line, 1) << bad;
    }
}

TEST(ScreenshotCommand, WithoutADrawingRendererTheRunFailsSayingItNeedsRender) {
    TestWorld w;
    w.engine().Scenes().Register("Empty", [](Engine& e) { e.CreateObject("thing"); });
    std::string png = testing::TempDir() + "/cs_no_render.png";
    std::string report = testing::TempDir() + "/cs_no_render_report.json";
    // A picture left in the temp folder by an earlier run would make the exists check below fail.
    std::filesystem::remove(png);
    int code =
        RunScript(w.engine(), ParseScript("load Empty\nscreenshot " + png + "\n", "s.txt"), report);
    EXPECT_EQ(code, 1);
    EXPECT_FALSE(std::filesystem::exists(png));
    std::ifstream in(report);
    auto j = nlohmann::json::parse(in);
    ASSERT_EQ(j["failures"].size(), 1u);
    EXPECT_EQ(j["failures"][0]["line"], 2);
    std::string why = j["failures"][0]["message"];
    EXPECT_NE(why.find(png), std::string::npos) << why;
    EXPECT_NE(why.find("--render"), std::string::npos) << "says what is missing: " << why;
}
