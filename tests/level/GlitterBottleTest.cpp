// The glitter bottle under the finger: a press sprays and it follows, a release sends it home
// and upright with presses refused all the way; the input gate on presses and drags (and the
// drag frames after a refused press); the choice buttons that load it.
#include <gtest/gtest.h>

#include <algorithm>

#include "ads/VideoPanals.h"
#include "level/GlitterRig.h"
#include "testworld/Expect.h"

namespace cs {
namespace {

using glitter::Rig;

TEST(GlitterBottle, PressSpraysReleaseFliesHomeThenStraightensBeforeItIsPressableAgain) {
    LevelWorld world;
    Rig rig(world);
    EXPECT_EQ(world.EventCount("Gliter_start", "firebase"), 1);
    EXPECT_EQ(world.EventCount("gliter_start", "gameanalytics"), 1);
    std::vector<std::string> events;
    Subscription down = rig.drag->AddActionDownEvent([&] { events.push_back("down"); });
    Subscription moved = rig.drag->AddActionMoveEvent([&] {
        if (events.back() != "move") events.push_back("move");
    });
    Subscription up = rig.drag->AddActionUpEvent([&] { events.push_back("up"); });

    rig.Press();
    EXPECT_TRUE(rig.next->ActiveSelf());
    EXPECT_TRUE(rig.gold.particles->IsEmitting());
    EXPECT_TRUE(rig.spraySpot->Object().ActiveSelf());
    const Vec3 finger{1.0f, 0.5f, 0};
    world.MoveTo(finger, 30);  // half a second: the spray spot is in
    ExpectNear(rig.BottleAt(), finger + Vec3{0, PixelsToWorld(3), 0}, "following");
    EXPECT_NEAR(rig.spraySpot->GetColor().a, 1, 1e-4f);

    rig.bottle->GetTransform().SetRotation(30);  // tilted, as a scene's own animation may leave it
    world.Release();
    EXPECT_FALSE(rig.gold.particles->IsEmitting());
    EXPECT_FALSE(rig.Pressable());
    world.Seconds(0.45);
    EXPECT_NEAR(rig.bottle->GetTransform().Rotation(), 30, 1e-3f) << "straightens only once home";
    world.Seconds(0.05);
    ExpectNear(rig.BottleAt(), glitter::kRest, "home");
    EXPECT_NEAR(rig.spraySpot->GetColor().a, 0, 1e-4f);
    EXPECT_FALSE(rig.Pressable());
    world.Seconds(0.55);
    EXPECT_NEAR(rig.bottle->GetTransform().Rotation(), 0, 1e-3f);
    EXPECT_TRUE(rig.Pressable());
    EXPECT_EQ(events, (std::vector<std::string>{"down", "move", "up"}));

    rig.bottle->SetActive(false);
    EXPECT_EQ(world.EventCount("Gliter_end", "firebase"), 1);
    EXPECT_EQ(world.EventCount("gliter_end", "gameanalytics"), 1);
    EXPECT_TRUE(world.Errors().empty()) << world.Errors().front();
}

TEST(GlitterBottle, CannotBePressedUntilItIsHomeAndUpright) {
    struct Case {
        double pressAfter;  // seconds after the release
        bool takes;
    };
    const Case cases[] = {
        {0.2, false},  // flying home
        {0.8, false},  // straightening
        {1.1, true},   // upright again
    };
    for (const Case& testCase : cases) {
        LevelWorld world;
        Rig rig(world);
        rig.Press();
        world.MoveTo({1.0f, 0, 0}, 10);
        world.Release();
        world.Seconds(testCase.pressAfter);
        // The finger goes down where the bottle is now, mid-flight or not.
        world.PressAt(rig.BottleAt());
        EXPECT_EQ(rig.drag->Held(), testCase.takes) << "after " << testCase.pressAfter;
        EXPECT_EQ(rig.gold.particles->IsEmitting(), testCase.takes)
            << "after " << testCase.pressAfter;
        world.Release();
    }
}

TEST(GlitterBottle, TheGateRefusesPressesAndDragsButNotTheRelease) {
    struct Case {
        const char* what;
        bool openAtPress;       // the gate as the finger goes down
        bool openWhileDragged;  // the gate for the drag frames that follow
    };
    const Case cases[] = {
        {"a refused press, then the gate opens", false, true},
        {"a refused press, the gate stays shut", false, false},
        {"a taken press, then a panel opens", true, false},
    };
    for (const Case& testCase : cases) {
        LevelWorld world;
        Rig rig(world);
        VideoPanals::touch = testCase.openAtPress;
        rig.Press();
        world.MoveTo({0.5f, -1.0f, 0}, 5);
        const Vec3 before = rig.BottleAt();
        VideoPanals::touch = testCase.openWhileDragged;
        world.MoveTo({-1.0f, 1.0f, 0}, 10);
        ExpectNear(rig.BottleAt(), before, std::string(testCase.what) + ": the drags leave it");
        EXPECT_EQ(rig.gold.particles->IsEmitting(), testCase.openAtPress) << testCase.what;

        world.Release();
        EXPECT_FALSE(rig.gold.particles->IsEmitting()) << testCase.what;
        world.Seconds(1.1);
        ExpectNear(rig.BottleAt(), glitter::kRest, std::string(testCase.what) + ": home");
        EXPECT_TRUE(rig.Pressable()) << testCase.what;
        VideoPanals::touch = true;
    }
}

TEST(GlitterBottle, AChoiceLoadsItsParticlesPictureAndGlitterAndPopsThePanel) {
    LevelWorld world;
    Rig rig(world);
    rig.silver.button->changeimage();
    EXPECT_TRUE(rig.silver.particles->Object().ActiveSelf());
    EXPECT_FALSE(rig.gold.particles->Object().ActiveSelf()) << "the other choices are off";
    EXPECT_EQ(rig.bottle->Get<SpriteRenderer>()->GetSprite(), rig.silver.bottlePicture);
    EXPECT_EQ(rig.glitter->Pic, rig.silver.glitter);
    EXPECT_TRUE(rig.silver.sound->IsPlaying());

    rig.Press();
    EXPECT_TRUE(rig.silver.particles->IsEmitting()) << "the bottle sprays the new particles";
    EXPECT_FALSE(rig.gold.particles->IsEmitting());
    world.Release();

    // The pop: from 0.322 of the panel's own size, linear over 0.25 s; a second press in the
    // middle of a pop starts again from the panel's own size, not from where the pop was.
    Transform& panel = rig.panel->GetTransform();
    rig.gold.button->ChangeScale();
    world.Frames(1);
    EXPECT_LT(panel.LocalScale().x, 0.4f);
    world.Seconds(0.1);
    rig.gold.button->ChangeScale();
    world.Seconds(0.125 - 1.0 / 60);
    EXPECT_NEAR(panel.LocalScale().x, (GliterClick::kPopFrom + glitter::kPanelScale.x) / 2, 0.04f)
        << "linear: half way at half time";
    world.Seconds(0.2);
    EXPECT_NEAR(panel.LocalScale().x, glitter::kPanelScale.x, 1e-4f);
    EXPECT_NEAR(panel.LocalScale().y, glitter::kPanelScale.y, 1e-4f);
}

}  // namespace
}  // namespace cs
