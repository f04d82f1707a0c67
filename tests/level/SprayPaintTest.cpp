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
    LevelWorld w;
    Scene f(w);
    f.CellRow(kRowY, kRow);
    f.Press();
    ASSERT_TRUE(f.Spraying());
    for (int pass = 0; pass < 3; ++pass) {
        f.Sweep(kRowY, -2.2f, 2.2f);
        f.Sweep(kRowY, 2.2f, -2.2f);
    }
    w.Seconds(0.3);

    EXPECT_EQ(f.SpotCount(), kRow);
    EXPECT_NEAR(f.loading->FillAmount(), 0.01f * kRow, 1e-5f);
    EXPECT_EQ(f.paint->NextCellNumber(), kRow + 1);
    EXPECT_EQ(f.paint->colorClones.size(), static_cast<size_t>(kRow));
    // Each used cell shares its new name with the spot it made; both are switched off.
    std::vector<std::string> cellNames, spotNames;
    for (SceneObject* c : f.cells) {
        EXPECT_FALSE(c->Get<BoxCollider>()->Enabled()) << c->Name();
        cellNames.push_back(c->Name());
    }
    for (auto* t : f.spots->GetTransform().Children()) {
        SceneObject& s = t->Object();
        spotNames.push_back(s.Name());
        EXPECT_FALSE(s.Get<BoxCollider>()->Enabled()) << s.Name();
        EXPECT_EQ(s.Get<SpriteRenderer>()->color, f.paint->bottleColor) << s.Name();
    }
    std::sort(cellNames.begin(), cellNames.end());
    std::sort(spotNames.begin(), spotNames.end());
    EXPECT_EQ(cellNames, spotNames);
    EXPECT_NE(std::find(cellNames.begin(), cellNames.end(), "White1"), cellNames.end());
    EXPECT_TRUE(f.drag->IsActiveAndEnabled());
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
    for (const Case& c : cases) {
        LevelWorld w;
        Scene f(w);
        SceneObject& other = w.Create(c.name);
        other.SetTag(c.tag);
        other.GetTransform().SetPosition({0, kRowY, 0});
        other.Add<BoxCollider>().SetSize({0.05f, 0.05f});
        f.Press();
        f.NozzleTo({0, kRowY, 0}, 20);
        EXPECT_EQ(f.SpotCount(), c.makesSpot ? 1 : 0) << c.name << "/" << c.tag;
        EXPECT_EQ(other.Get<BoxCollider>()->Enabled(), !c.makesSpot) << c.name << "/" << c.tag;
    }
}

// Lays `n` spots straight away (the painter's public spawn), as if n cells had been used.
void LaySpots(collisionScript& paint, int n) {
    for (int i = 0; i < n; ++i) paint.startGeneratingSpots();
}

TEST(SprayPaint, The81stSpotEndsTheStepDuringTheDragAndTellsTheLevelOnce) {
    LevelWorld w;
    Scene f(w, "SprayBottle", true, 7);  // a level with nothing more to show after a bottle
    ASSERT_TRUE(LevelScene::instance);
    SceneObject& bar = *f.level.level->ProgressBar;
    bar.SetActive(true);
    auto& hides = bar.Add<HideCounter>();
    f.CellRow(kRowY, kRow);
    f.Press();
    LaySpots(*f.paint, 80);
    w.Frames(1);
    EXPECT_EQ(hides.hides, 0) << "80 spots do not pass 0.8";
    ASSERT_TRUE(f.bottle->Get<DragScript>());

    // The finger is still down: the first fresh cell makes the 81st spot.
    f.NozzleTo({-1.6f, kRowY, 0}, 20);
    EXPECT_EQ(f.bottle->Get<DragScript>(), nullptr);
    EXPECT_EQ(hides.hides, 1);
    EXPECT_FALSE(f.hint->ActiveSelf());
    EXPECT_FALSE(f.bottle->Get<BoxCollider>()->Enabled());
    EXPECT_FALSE(f.particles->IsEmitting());
    EXPECT_TRUE(f.Spraying()) << "the spray collider is left on";

    // The bottle flies off; the finger's later moves and release change nothing, and
    // the controller is not told again.
    for (int i = 0; i < 60; ++i) {
        bar.SetActive(true);
        f.NozzleTo({1.6f, kRowY + 1.0f, 0}, 1);
    }
    w.Release();
    bar.SetActive(true);
    w.Seconds(0.5);
    EXPECT_EQ(hides.hides, 1);
    EXPECT_EQ(f.bottle->GetTransform().LocalPosition(), DragScript::kLeavePosition);
    EXPECT_NEAR(f.bottle->Get<SpriteRenderer>()->color.a, collisionScript::kCanFadeAlpha, 1e-5f);
}

TEST(SprayPaint, WithNoBottleToFinishSpotsAreLaidWithoutEnd) {
    LevelWorld w;
    Scene f(w, "SprayBottle", /*withCan=*/false);
    f.paint->Loading = nullptr;  // free style has no progress bar
    for (int row = 0; row < 12; ++row) f.CellRow(-2.0f + row * 0.4f, kRow);
    f.Press();
    for (int row = 0; row < 12; ++row) f.Sweep(-2.0f + row * 0.4f, -2.2f, 2.2f);
    w.Release();
    w.Frames(1);

    EXPECT_EQ(f.SpotCount(), 12 * kRow);
    EXPECT_TRUE(f.bottle->Get<DragScript>());
    EXPECT_TRUE(f.hint->ActiveSelf());
    EXPECT_TRUE(f.bottle->Get<BoxCollider>()->Enabled());
    EXPECT_TRUE(w.Errors().empty()) << w.Errors().front();
}

TEST(SprayPaint, ANewColourRetintsTheSpotsAlreadyLaid) {
    LevelWorld w;
    Scene f(w, "SprayBottle", false);
    f.CellRow(kRowY, 3, -0.4f);
    f.Press();
    f.Sweep(kRowY, -1.0f, 1.0f);
    w.Seconds(0.3);
    ASSERT_EQ(f.SpotCount(), 3);

    const Color green{0, 1, 0, 1};
    f.paint->bottleColor = green;
    f.paint->enablePrefabsCollider();
    f.Sweep(kRowY, 1.0f, -1.0f);
    w.Seconds(0.3);
    EXPECT_EQ(f.SpotCount(), 3) << "spots are not cells";
    for (auto* t : f.spots->GetTransform().Children())
        EXPECT_EQ(t->Object().Get<SpriteRenderer>()->color, green) << t->Object().Name();
}

TEST(SprayPaint, ClosingTheSceneRunsTheTeardownAndReportsTheEnd) {
    LevelWorld w;
    w.RegisterEmptyScenes({"Empty"});
    SceneObject& services = w.Create("FirebaseInitialize");
    w.engine().KeepAcrossScenes(services);
    services.Add<FirebaseInitialize>();
    auto* log = w.engine().GetSystem<AnalyticsLog>();
    ASSERT_NE(log, nullptr);
    Scene f(w);
    f.bottle->GetTransform().SetParent(nullptr);

    w.engine().Scenes().Load("Empty");
    w.Frames(2);
    std::vector<std::string> seen;
    for (const AnalyticsEvent& e : log->Events())
        if (e.name.rfind("spray_", 0) == 0) seen.push_back(e.channel + ":" + e.name);
    const std::vector<std::string> expected = {
        "firebase:spray_start", "gameanalytics:spray_start",  // at start: in-house first
        "gameanalytics:spray_end", "firebase:spray_end",      // at the end: design first
    };
    EXPECT_EQ(seen, expected);
}

}  // namespace
}  // namespace cs
