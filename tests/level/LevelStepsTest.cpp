// The step operations the tools call: what LevelFun2 reveals after a bottle and after the
// pattern, per level; the panel fades of LevelFun3 and LevelStiker; and the completion.
#include <gtest/gtest.h>

#include "platform/services/AnalyticsLog.h"
#include "platform/tween/TweenAnimation.h"
#include "testworld/LevelWorld.h"

namespace cs {
namespace {

// One row is the full visible state expected after LevelFun2(2) on that level. Flags that are
// false are checked too, so a step that reveals too much fails as well.
struct AfterBottle {
    int level;
    // In order, these are the active states of panalObjs[2], Steps[0], panalObjs[4], Mask, uper
    // and panalObjs[0]. Rows are filled by position, so a changed field order silently changes
    // what each row means.
    bool glueGun, glueSpot, stickers, mask, uper, patternTool;
    int pattern;     // sprite index on the pattern tool, -1: untouched
    int fadedLayer;  // bgcolor faded to 1, -1: none
};

// clang-format off
const AfterBottle kAfterBottle[] = {
    {1,  true,  true,  false, true,  true,  false, -1, 0},
    {2,  true,  true,  false, false, true,  false, -1, 1},
    {8,  true,  true,  false, false, true,  false, -1, 2},
    {15, false, false, true,  false, true,  false, -1, 3},
    {4,  false, false, false, true,  true,  true,  21, 4},
    {22, false, false, false, true,  true,  true,  22, 6},
    {23, false, false, false, true,  true,  true,  23, 6},
    {3,  false, false, false, true,  true,  true,  3, -1},
};
// clang-format on

TEST(LevelFun2, AfterABottleEachLevelRevealsItsNextStep) {
    // Every row gets its own world, so no fade or shown object carries over from the level before.
    for (const AfterBottle& expected : kAfterBottle) {
        LevelWorld world;
        StandInLevel standIns(world);
        LevelScene& controller = standIns.Start(expected.level);
        // Layer 7 starts opaque on level 22. The loop over the layers expects 0 for all but layer
        // 6, so it also proves that the call takes layer 7 back to transparent.
        if (expected.level == 22) LevelWorld::Renderer(controller.bgcolor[7]).SetAlpha(1);
        // Layer 6 is switched off first so that switching it on can be seen. Levels 22 and 23 both
        // fade it to 1, but the check further down expects just level 22 to activate the object.
        controller.bgcolor[6]->SetActive(false);
        SCOPED_TRACE("level " + std::to_string(expected.level));

        controller.LevelFun2(2);
        // This outlasts the half-second fade, so the alphas read below are final values.
        world.Seconds(0.6);

        EXPECT_TRUE(world.Errors().empty()) << world.Errors().front();
        EXPECT_FALSE(controller.ProgressBar->ActiveSelf());
        EXPECT_EQ(controller.panalObjs[2]->ActiveSelf(), expected.glueGun);
        EXPECT_EQ(controller.Steps[0]->ActiveSelf(), expected.glueSpot);
        EXPECT_EQ(controller.panalObjs[4]->ActiveSelf(), expected.stickers);
        EXPECT_EQ(controller.Mask->ActiveSelf(), expected.mask);
        EXPECT_EQ(controller.uper->ActiveSelf(), expected.uper);
        EXPECT_EQ(controller.panalObjs[0]->ActiveSelf(), expected.patternTool);
        // The tool and the pattern panel must carry the same picture. It is usually the level's
        // own number, but level 4 expects Pattren_images21, so the index can't be derived from the
        // level. Rows with -1 skip the check.
        if (expected.pattern >= 0) {
            EXPECT_EQ(LevelWorld::SpriteName(controller.panalObjs[0]),
                      "Pattren_images" + std::to_string(expected.pattern));
            EXPECT_EQ(controller.PattranPanal->GetSprite()->name,
                      "Pattren_images" + std::to_string(expected.pattern));
        }
        for (int i = 0; i < 8; ++i)
            EXPECT_FLOAT_EQ(LevelWorld::Alpha(controller.bgcolor[static_cast<size_t>(i)]),
                            i == expected.fadedLayer ? 1.f : 0.f)
                << "bgcolor " << i;
        EXPECT_EQ(controller.bgcolor[6]->ActiveSelf(), expected.level == 22);
        // Level 23 also swaps the picture on the second child of uper, which the shared columns
        // can't express.
        if (expected.level == 23) {
            EXPECT_EQ(LevelWorld::SpriteName(controller.uper->Child(1)), "Color");
        }
    }
}

TEST(LevelFun2, LayersFadeOverHalfASecond) {
    LevelWorld world;
    StandInLevel standIns(world);
    LevelScene& controller = standIns.Start(8);
    controller.LevelFun2(2);
    // Halfway through, the alpha must lie strictly between 0 and 1, which rules out a jump. The
    // next wait brings the total to 0.55 s, just past the end of the fade.
    world.Seconds(0.25);
    float mid = LevelWorld::Alpha(controller.bgcolor[2]);
    EXPECT_GT(mid, 0.f);
    EXPECT_LT(mid, 1.f);
    world.Seconds(0.3);
    EXPECT_FLOAT_EQ(LevelWorld::Alpha(controller.bgcolor[2]), 1.f);
}

// All three levels fail at the same point, their layer fade, and in each the rest of the branch is
// abandoned. They differ in what becomes of the fault: levels 1 and 2 drop it silently, while
// level 8 lets it reach the error log.
TEST(LevelFun2, Level1And2SwallowAFaultOfTheirOwnBranch) {
    struct Case {
        int level;
        bool logged;
    };
    for (Case testCase : {Case{1, false}, Case{2, false}, Case{8, true}}) {
        LevelWorld world;
        StandInLevel standIns(world);
        LevelScene& controller = standIns.Start(testCase.level);
        // Emptying the list after the start leaves the opening of the level intact and makes just
        // the later fade fail.
        controller.bgcolor.clear();  // the fade of every one of these branches fails
        controller.LevelFun2(2);
        SCOPED_TRACE("level " + std::to_string(testCase.level));
        EXPECT_EQ(!world.Errors().empty(), testCase.logged);
        EXPECT_TRUE(controller.panalObjs[2]->ActiveSelf()) << "the step before the fault ran";
        EXPECT_FALSE(controller.Steps[0]->ActiveSelf()) << "the step after the fault did not";
    }
}

// The argument tells which step has finished: 2 after a bottle, 3 after the pattern. Both levels
// show the glue spot, and level 22 additionally trades the glue gun for the stickers.
TEST(LevelFun2, AfterThePatternTheGlueSpotShowsAndLevel22GoesToTheSticker) {
    for (int level : {3, 22}) {
        LevelWorld world;
        StandInLevel standIns(world);
        LevelScene& controller = standIns.Start(level);
        // The gun is shown beforehand, so the test can tell level 22 hiding it from level 3
        // leaving it alone.
        controller.panalObjs[2]->SetActive(true);
        controller.LevelFun2(3);
        SCOPED_TRACE("level " + std::to_string(level));
        EXPECT_TRUE(controller.Steps[0]->ActiveSelf());
        EXPECT_EQ(controller.panalObjs[2]->ActiveSelf(), level != 22);
        EXPECT_EQ(controller.panalObjs[4]->ActiveSelf(), level == 22);
    }
}

TEST(LevelFun2, ReadsTheLevelNumberWhenCalledNotWhenOpened) {
    LevelWorld world;
    StandInLevel standIns(world);
    LevelScene& controller = standIns.Start(3);
    // The level was opened as 3, whose row in kAfterBottle keeps the stickers hidden, while the
    // row for 15 shows them. Seeing the stickers therefore proves that the number came from the
    // store at the time of the call.
    world.store().SetInt("LevelNumber", 15);
    controller.LevelFun2(2);
    EXPECT_TRUE(controller.panalObjs[4]->ActiveSelf());
}

TEST(LevelFun3AndLevelStiker, FadeInTheirPanels) {
    LevelWorld world;
    StandInLevel standIns(world);
    LevelScene& controller = standIns.Start(2);
    // Both panels start transparent, so each call can be seen to fade its own panel and leave the
    // other at 0.
    LevelWorld::Renderer(controller.panalObjs[3]).SetAlpha(0);
    LevelWorld::Renderer(controller.panalObjs[4]).SetAlpha(0);
    controller.LevelFun3();
    world.Seconds(0.15);
    // The fade ends at 3, not 1, and the renderer keeps that value unclamped. A change of the
    // target to 1 would fail here.
    EXPECT_FLOAT_EQ(LevelWorld::Alpha(controller.panalObjs[3]), 3.f);
    EXPECT_FLOAT_EQ(LevelWorld::Alpha(controller.panalObjs[4]), 0.f);
    controller.CallOperation("LevelStiker");
    world.Seconds(0.15);
    EXPECT_FLOAT_EQ(LevelWorld::Alpha(controller.panalObjs[4]), 3.f);
}

TEST(playPartical, CelebratesThenOpensTheRewardPanelAfterOneAndAHalfSeconds) {
    LevelWorld world;
    StandInLevel standIns(world);
    LevelScene& controller = standIns.Start(2);
    // The case is moved and scaled so that attaching by local instead of world coordinates would
    // show. If the case's parent adds no offset, an accessory that kept (1, 2) as its local
    // position would land at y = -1 + 0.5 * 2 = 0 instead of 2. The x would still be 1, so the y
    // check is the one that catches it.
    controller.mobile->GetTransform().SetLocalPosition({0.5f, -1, 0});
    controller.mobile->GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    controller.accessory->GetTransform().SetPosition({1, 2, 0});
    auto& itemAnim = controller.mobile->Add<TweenAnimation>();
    itemAnim.kind = TweenAnimationKind::LocalMove;
    itemAnim.endValue = {3, 3, 0};
    itemAnim.duration = 1;
    itemAnim.id = "animateTheItem";
    // With autoplay off, the item moves only if playPartical starts this animation, so any
    // movement seen below comes from that call.
    itemAnim.autoplay = false;
    // The coin panel is hidden first so that its return together with the reward panel can be
    // observed.
    controller.CoinPanal->SetActive(false);
    world.Frames(1);

    controller.playPartical();
    world.Frames(1);

    EXPECT_EQ(world.store().GetInt("playVoiceOverFirtTime"), 1);
    for (auto& deco : {controller.spriteMask, controller.accessory, controller.stricker})
        EXPECT_EQ(deco->Parent(), controller.mobile) << deco->Name();
    // The decorations have a new parent now, yet their place in the world must not change, or they
    // would jump on screen.
    EXPECT_NEAR(controller.accessory->GetTransform().Position().x, 1, 1e-4);
    EXPECT_NEAR(controller.accessory->GetTransform().Position().y, 2, 1e-4);
    // One frame into a one-second move the item has just left its start, so the test asks for a
    // different position and not for the end value.
    EXPECT_NE(controller.mobile->GetTransform().LocalPosition(), (Vec3{0.5f, -1, 0}))
        << "the item animation was restarted";
    EXPECT_TRUE(controller.Particals->ActiveSelf());
    auto progression = world.engine().GetSystem<AnalyticsLog>()->OfChannel("gameanalytics");
    ASSERT_FALSE(progression.empty());
    EXPECT_EQ(progression.back().name, "Level2");
    EXPECT_EQ(progression.back().params,
              (EventParams{{"type", "progression"}, {"status", "Complete"}}));

    // The two waits bracket the delay: at about 1.4 s the panel is still closed, at about 1.55 s
    // it is open. LevelEnd2 is stored with the panel, so it lags behind the Complete event, which
    // is already logged after the first frame.
    world.Seconds(1.4);
    EXPECT_FALSE(controller.RewardPanal->ActiveSelf());
    EXPECT_EQ(world.store().GetInt("LevelEnd2"), 0);
    world.Seconds(0.15);
    EXPECT_TRUE(controller.RewardPanal->ActiveSelf());
    EXPECT_TRUE(controller.CoinPanal->ActiveSelf());
    EXPECT_EQ(world.store().GetInt("LevelEnd2"), 1);
}

TEST(playPartical, AMissingDecorationStillReachesTheRewardPanel) {
    LevelWorld world;
    StandInLevel standIns(world);
    LevelScene& controller = standIns.Start(1);
    // The null reference makes one attachment fail. The fault is logged, but the accessory is
    // still attached and the delayed reward panel still opens, so the player can finish the level.
    controller.stricker = nullptr;
    controller.playPartical();
    world.Seconds(1.6);
    EXPECT_FALSE(world.Errors().empty());
    EXPECT_EQ(controller.accessory->Parent(), controller.mobile);
    EXPECT_TRUE(controller.RewardPanal->ActiveSelf());
}

}  // namespace
}  // namespace cs
