// The run's random seed: a fresh one on every boot that is given none (so that no two devices
// draw the same picture file name), the given one replays a run exactly, and the scenario
// report names the seed in use so that any run can be replayed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "platform/app/Boot.h"
#include "platform/app/Scenario.h"
#include "platform/core/Random.h"
#include "testworld/TestWorld.h"

using namespace cs;

namespace {

constexpr int kDraws = 4;  // 96 random bits: two fresh boots agree only by a fault

struct Boot {
    uint64_t seed = 0;         // what the boot seeded with
    std::vector<float> draws;  // the first numbers drawn after it
    nlohmann::json report;     // of a one-line script run right after the boot
};

Boot BootAndDraw(std::optional<uint64_t> seed) {
    Log::SetOutputEnabled(false);
    Boot b;
    {
        Engine e;
        BootOptions o;
        o.memoryStore = true;
        o.seed = seed;
        InstallSystems(e, o);
        b.seed = Random::CurrentSeed();
        for (int i = 0; i < kDraws; ++i) b.draws.push_back(Random::Value());
        auto dir = std::filesystem::path(testing::TempDir()) /
                   ("cs_seed_test_" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        std::string path = (dir / "report.json").string();
        EXPECT_EQ(RunScript(e, ParseScript("wait 0.1\n", "seed.txt"), path), 0);
        std::ifstream in(path);
        b.report = nlohmann::json::parse(in);
    }
    Log::SetOutputEnabled(true);
    return b;
}

}  // namespace

TEST(Seed, FreshBootsDrawDifferentNumbersAndTheReportedSeedReplaysThem) {
    Boot first = BootAndDraw(std::nullopt);
    Boot second = BootAndDraw(std::nullopt);
    EXPECT_NE(first.seed, second.seed);
    EXPECT_NE(first.draws, second.draws);

    ASSERT_TRUE(first.report.contains("seed"));
    EXPECT_EQ(first.report["seed"].get<uint64_t>(), first.seed);
    Boot replay = BootAndDraw(first.report["seed"].get<uint64_t>());
    EXPECT_EQ(replay.draws, first.draws) << "--seed with the reported seed replays the run";
}

TEST(Seed, AGivenSeedDrawsTheSameNumbersOnEveryBoot) {
    for (uint64_t seed : {uint64_t{0}, uint64_t{7}, ~uint64_t{0}}) {
        Boot a = BootAndDraw(seed);
        Boot b = BootAndDraw(seed);
        EXPECT_EQ(a.seed, seed);
        EXPECT_EQ(a.draws, b.draws) << "seed " << seed;
        EXPECT_EQ(a.report["seed"].get<uint64_t>(), seed);
    }
    EXPECT_NE(BootAndDraw(7).draws, BootAndDraw(8).draws);
}

TEST(Seed, TestWorldsAllDrawFromTheSameSeed) {
    std::vector<float> first, second;
    {
        TestWorld w;
        first.push_back(Random::Value());
    }
    {
        TestWorld w;
        second.push_back(Random::Value());
    }
    EXPECT_EQ(Random::CurrentSeed(), TestWorld::kSeed);
    EXPECT_EQ(first, second) << "a failing test fails the same way again";
}
