// Laying glitter: a hidden cell takes the chosen glitter and is shown; a shown cell sprayed
// with another glitter changes picture without going dark, and with the same one stays as it
// was; GliterGen lays one spot per fresh cell however often the spray passes over it.
#include <gtest/gtest.h>

#include <algorithm>

#include "level/GlitterRig.h"

namespace cs {
namespace {

using glitter::Rig;

constexpr Vec3 kCellAt{0.5f, 0.5f, 0};
constexpr Vec3 kAside{-1.5f, 0.5f, 0};

TEST(GlitterCells, AHiddenCellTakesTheGlitterAndIsShown) {
    LevelWorld world;
    Rig rig(world);
    SceneObject& cell = rig.GlitterCell(kCellAt);
    SceneObject& elsewhere = rig.GlitterCell({1.5f, 2.5f, 0});
    rig.Press();
    rig.NozzleTo(kCellAt);
    world.Seconds(0.25);

    auto* shown = cell.Get<SpriteRenderer>();
    EXPECT_EQ(shown->GetSprite(), rig.gold.glitter);
    EXPECT_NEAR(shown->GetColor().a, 1, 1e-4f);
    EXPECT_EQ(cell.Name(), GliterBehave::kShownName);
    EXPECT_EQ(elsewhere.Name(), "Cell") << "a cell the spray never reached stays hidden";
    EXPECT_NEAR(elsewhere.Get<SpriteRenderer>()->GetColor().a, 0, 1e-4f);
    EXPECT_TRUE(world.Errors().empty()) << world.Errors().front();
}

TEST(GlitterCells, AShownCellSprayedAgainTakesTheGlitterNowChosen) {
    struct Case {
        const char* what;
        bool switchToSilver;
    };
    const Case cases[] = {{"another glitter", true}, {"the same glitter", false}};
    for (const Case& testCase : cases) {
        LevelWorld world;
        Rig rig(world);
        SceneObject& cell = rig.GlitterCell(kCellAt);
        auto* shown = cell.Get<SpriteRenderer>();
        rig.Press();
        rig.NozzleTo(kCellAt);
        world.Seconds(0.25);
        rig.NozzleTo(kAside);
        ASSERT_EQ(cell.Name(), GliterBehave::kShownName) << testCase.what;

        if (testCase.switchToSilver) rig.silver.button->changeimage();
        const SpritePtr want = testCase.switchToSilver ? rig.silver.glitter : rig.gold.glitter;
        rig.NozzleTo(kCellAt);
        float darkest = shown->GetColor().a;
        for (int frame = 0; frame < 20; ++frame) {
            world.Frames(1);
            darkest = std::min(darkest, shown->GetColor().a);
        }
        EXPECT_EQ(shown->GetSprite(), want) << testCase.what;
        EXPECT_NEAR(shown->GetColor().a, 1, 1e-4f) << testCase.what;
        EXPECT_GT(darkest, 0.5f) << testCase.what << ": the cell never goes dark";
        EXPECT_EQ(cell.Name(), GliterBehave::kShownName) << testCase.what;
    }
}

TEST(GlitterCells, EachFreshCellYieldsOneSpotHoweverOftenItIsSprayed) {
    LevelWorld world;
    Rig rig(world);
    std::vector<SceneObject*> cells;
    for (int i = 0; i < 3; ++i) cells.push_back(&rig.PaintCell({-0.8f + 0.8f * i, 1.0f, 0}));
    SceneObject& painted = rig.PaintCell({0, 2.0f, 0}, "White7");  // used before: no spot

    rig.Press();
    for (int pass = 0; pass < 3; ++pass) {
        rig.NozzleTo({-1.6f, 1.0f, 0}, 15);
        rig.NozzleTo({1.6f, 1.0f, 0}, 30);
        rig.NozzleTo({0, 2.0f, 0}, 15);
    }
    world.Frames(2);

    EXPECT_EQ(rig.SpotCount(), 3);
    EXPECT_EQ(rig.spotter->NextSpotNumber(), 4);
    for (SceneObject* cell : cells) {
        EXPECT_EQ(cell->Name(), "Cell") << "the cell keeps its name";
        EXPECT_FALSE(cell->Get<BoxCollider>()->Enabled());
    }
    EXPECT_TRUE(painted.Get<BoxCollider>()->Enabled());
    std::vector<std::string> names;
    for (auto* child : rig.spots->GetTransform().Children()) {
        SceneObject& spot = child->Object();
        names.push_back(spot.Name());
        EXPECT_TRUE(spot.ActiveSelf());
        // Laid under the spray point, the spot touched the spray at once and was switched off.
        EXPECT_FALSE(spot.Get<BoxCollider>()->Enabled()) << spot.Name();
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"White1", "White2", "White3"}));
}

}  // namespace
}  // namespace cs
