// Painting: the cells the spray touches become spots once each, the progress bar counts
// spots, the 81st spot ends the step during the drag and tells the level controller once,
// and with no bottle to finish (free style) spots are laid without end.
#include <gtest/gtest.h>

#include "ads/FirebaseInitialize.h"
#include "ads/GameAnalytics.h"
#include "platform/services/AnalyticsLog.h"
#include "testworld/ToolScenes.h"

namespace cs {
namespace {

using spray_paint::Scene;

// Counts how often its object is hidden (the progress bar hidden by LevelFun2(2)).
struct HideCounter : Behaviour {
    int hides = 0;
    void OnDisabled() override { ++hides; }
};

constexpr int kRow = 9;
constexpr float kRowY = 0;

TEST(SprayPaint, EachCellCountsOnceHoweverOftenItIsSwept) {
    LevelWorld world;
    Scene scene(world);
    scene.CellRow(kRowY, kRow);
    scene.Press();
    ASSERT_TRUE(scene.Spraying());
    for (int pass = 0; pass < 3; ++pass) {
        scene.Sweep(kRowY, -2.2f, 2.2f);
        scene.Sweep(kRowY, 2.2f, -2.2f);
    }
    world.Seconds(0.3);

    EXPECT_EQ(scene.SpotCount(), kRow);
    EXPECT_NEAR(scene.loading->FillAmount(), 0.01f * kRow, 1e-5f);
    EXPECT_EQ(scene.paint->NextCellNumber(), kRow + 1);
    EXPECT_EQ(scene.paint->colorClones.size(), static_cast<size_t>(kRow));
    // Each used cell shares its new name with the spot it made; both are switched off.
    std::vector<std::string> cellNames, spotNames;
    for (SceneObject* cell : scene.cells) {
        EXPECT_FALSE(cell->Get<BoxCollider>()->Enabled()) << cell->Name();
        cellNames.push_back(cell->Name());
    }
    for (auto* child : scene.spots->GetTransform().Children()) {
        SceneObject& spot = child->Object();
        spotNames.push_back(spot.Name());
        EXPECT_FALSE(spot.Get<BoxCollider>()->Enabled()) << spot.Name();
        EXPECT_EQ(spot.Get<SpriteRenderer>()->GetColor(), scene.paint->bottleColor) << spot.Name();
    }
    std::sort(cellNames.begin(), cellNames.end());
    std::sort(spotNames.begin(), spotNames.end());
    EXPECT_EQ(cellNames, spotNames);
    EXPECT_NE(std::find(cellNames.begin(), cellNames.end(), "White1"), cellNames.end());
    EXPECT_TRUE(scene.drag->IsActiveAndEnabled());
}

TEST(SprayPaint, CellsAndSpotsAreToldApartByTagAndName) {
    struct Case {
        const char* name;
        const char* tag;
        bool makesSpot;
    };
    const Case cases[] = {
        {"Cell", "colorCollider", true},
        {"White7", "colorCollider", false},  // already used
        {"Cell", "Paints", false},
        {"Cell", "Untagged", false},
    };
    for (const Case& testCase : cases) {
        LevelWorld world;
        Scene scene(world);
        SceneObject& other = world.Create(testCase.name);
        other.SetTag(testCase.tag);
        other.GetTransform().SetPosition({0, kRowY, 0});
        other.Add<BoxCollider>().SetSize({0.05f, 0.05f});
        scene.Press();
        scene.NozzleTo({0, kRowY, 0}, 20);
        EXPECT_EQ(scene.SpotCount(), testCase.makesSpot ? 1 : 0)
            << testCase.name << "/" << testCase.tag;
        EXPECT_EQ(other.Get<BoxCollider>()->Enabled(), !testCase.makesSpot)
            << testCase.name << "/" << testCase.tag;
    }
}

// Lays `count` spots straight away (the painter's public spawn), as if that many cells had
// been used.
void LaySpots(collisionScript& paint, int count) {
    for (int i = 0; i < count; ++i) paint.startGeneratingSpots();
}

TEST(SprayPaint, The81stSpotEndsTheStepDuringTheDragAndTellsTheLevelOnce) {
    LevelWorld world;
    Scene scene(world, "SprayBottle", true, 7);  // a level with nothing more to show after a bottle
    ASSERT_TRUE(LevelScene::instance);
    SceneObject& bar = *scene.level.level->ProgressBar;
    bar.SetActive(true);
    auto& hides = bar.Add<HideCounter>();
    scene.CellRow(kRowY, kRow);
    scene.Press();
    LaySpots(*scene.paint, 80);
    world.Frames(1);
    EXPECT_EQ(hides.hides, 0) << "80 spots do not pass 0.8";
    ASSERT_TRUE(scene.bottle->Get<DragScript>());

    // The finger is still down: the first fresh cell makes the 81st spot.
    scene.NozzleTo({-1.6f, kRowY, 0}, 20);
    EXPECT_EQ(scene.bottle->Get<DragScript>(), nullptr);
    EXPECT_EQ(hides.hides, 1);
    EXPECT_FALSE(scene.hint->ActiveSelf());
    EXPECT_FALSE(scene.bottle->Get<BoxCollider>()->Enabled());
    EXPECT_FALSE(scene.particles->IsEmitting());
    EXPECT_TRUE(scene.Spraying()) << "the spray collider is left on";

    // The bottle flies off; the finger's later moves and release change nothing, and
    // the controller is not told again.
    for (int i = 0; i < 60; ++i) {
        bar.SetActive(true);
        scene.NozzleTo({1.6f, kRowY + 1.0f, 0}, 1);
    }
    world.Release();
    bar.SetActive(true);
    world.Seconds(0.5);
    EXPECT_EQ(hides.hides, 1);
    EXPECT_EQ(scene.bottle->GetTransform().LocalPosition(), DragScript::kLeavePosition);
    EXPECT_NEAR(scene.bottle->Get<SpriteRenderer>()->GetColor().a, collisionScript::kCanFadeAlpha,
                1e-5f);
}

TEST(SprayPaint, WithNoBottleToFinishSpotsAreLaidWithoutEnd) {
    LevelWorld world;
    Scene scene(world, "SprayBottle", /*withCan=*/false);
    scene.paint->Loading = nullptr;  // free style has no progress bar
    for (int row = 0; row < 12; ++row) scene.CellRow(-2.0f + row * 0.4f, kRow);
    scene.Press();
    for (int row = 0; row < 12; ++row) scene.Sweep(-2.0f + row * 0.4f, -2.2f, 2.2f);
    world.Release();
    world.Frames(1);

    EXPECT_EQ(scene.SpotCount(), 12 * kRow);
    EXPECT_TRUE(scene.bottle->Get<DragScript>());
    EXPECT_TRUE(scene.hint->ActiveSelf());
    EXPECT_TRUE(scene.bottle->Get<BoxCollider>()->Enabled());
    EXPECT_TRUE(world.Errors().empty()) << world.Errors().front();
}

TEST(SprayPaint, ANewColourRetintsTheSpotsAlreadyLaid) {
    LevelWorld world;
    Scene scene(world, "SprayBottle", false);
    scene.CellRow(kRowY, 3, -0.4f);
    scene.Press();
    scene.Sweep(kRowY, -1.0f, 1.0f);
    world.Seconds(0.3);
    ASSERT_EQ(scene.SpotCount(), 3);

    const Color green{0, 1, 0, 1};
    scene.paint->bottleColor = green;
    scene.paint->enablePrefabsCollider();
    scene.Sweep(kRowY, 1.0f, -1.0f);
    world.Seconds(0.3);
    EXPECT_EQ(scene.SpotCount(), 3) << "spots are not cells";
    for (auto* child : scene.spots->GetTransform().Children())
        EXPECT_EQ(child->Object().Get<SpriteRenderer>()->GetColor(), green)
            << child->Object().Name();
}

TEST(SprayPaint, ClosingTheSceneRunsTheTeardownAndReportsTheEnd) {
    LevelWorld world;
    world.RegisterEmptyScenes({"Empty"});
    SceneObject& services = world.Create("FirebaseInitialize");
    world.engine().KeepAcrossScenes(services);
    services.Add<FirebaseInitialize>();
    auto* log = world.engine().GetSystem<AnalyticsLog>();
    ASSERT_NE(log, nullptr);
    Scene scene(world);
    scene.bottle->GetTransform().SetParent(nullptr);

    world.engine().Scenes().Load("Empty");
    world.Frames(2);
    std::vector<std::string> seen;
    for (const AnalyticsEvent& event : log->Events())
        if (event.name.rfind("spray_", 0) == 0) seen.push_back(event.channel + ":" + event.name);
    const std::vector<std::string> expected = {
        "firebase:spray_start", "gameanalytics:spray_start",  // at start: in-house first
        "gameanalytics:spray_end", "firebase:spray_end",      // at the end: design first
    };
    EXPECT_EQ(seen, expected);
}

}  // namespace
}  // namespace cs
