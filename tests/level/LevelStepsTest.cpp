// The step operations the tools call: what LevelFun2 reveals after a bottle and after the
// pattern, per level; the panel fades of LevelFun3 and LevelStiker; and the completion.
#include <gtest/gtest.h>

#include "platform/services/AnalyticsLog.h"
#include "platform/tween/TweenAnimation.h"
#include "testworld/LevelWorld.h"

namespace cs {
namespace {

struct AfterBottle {
    int level;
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
    for (const AfterBottle& e : kAfterBottle) {
        LevelWorld w;
        StandInLevel f(w);
        LevelScene& s = f.Start(e.level);
        if (e.level == 22) LevelWorld::Renderer(s.bgcolor[7]).color.a = 1;
        s.bgcolor[6]->SetActive(false);
        SCOPED_TRACE("level " + std::to_string(e.level));

        s.LevelFun2(2);
        w.Seconds(0.6);

        EXPECT_TRUE(w.Errors().empty()) << w.Errors().front();
        EXPECT_FALSE(s.ProgressBar->ActiveSelf());
        EXPECT_EQ(s.panalObjs[2]->ActiveSelf(), e.glueGun);
        EXPECT_EQ(s.Steps[0]->ActiveSelf(), e.glueSpot);
        EXPECT_EQ(s.panalObjs[4]->ActiveSelf(), e.stickers);
        EXPECT_EQ(s.Mask->ActiveSelf(), e.mask);
        EXPECT_EQ(s.uper->ActiveSelf(), e.uper);
        EXPECT_EQ(s.panalObjs[0]->ActiveSelf(), e.patternTool);
        if (e.pattern >= 0) {
            EXPECT_EQ(LevelWorld::SpriteName(s.panalObjs[0]),
                      "Pattren_images" + std::to_string(e.pattern));
            EXPECT_EQ(s.PattranPanal->sprite->name, "Pattren_images" + std::to_string(e.pattern));
        }
        for (int i = 0; i < 8; ++i)
            EXPECT_FLOAT_EQ(LevelWorld::Alpha(s.bgcolor[static_cast<size_t>(i)]),
                            i == e.fadedLayer ? 1.f : 0.f)
                << "bgcolor " << i;
        EXPECT_EQ(s.bgcolor[6]->ActiveSelf(), e.level == 22);
        if (e.level == 23) {
            EXPECT_EQ(LevelWorld::SpriteName(s.uper->Child(1)), "Color");
        }
    }
}

TEST(LevelFun2, LayersFadeOverHalfASecond) {
    LevelWorld w;
    StandInLevel f(w);
    LevelScene& s = f.Start(8);
    s.LevelFun2(2);
    w.Seconds(0.25);
    float mid = LevelWorld::Alpha(s.bgcolor[2]);
    EXPECT_GT(mid, 0.f);
    EXPECT_LT(mid, 1.f);
    w.Seconds(0.3);
    EXPECT_FLOAT_EQ(LevelWorld::Alpha(s.bgcolor[2]), 1.f);
}

TEST(LevelFun2, Level1And2SwallowAFaultOfTheirOwnBranch) {
    struct Case {
        int level;
        bool logged;
    };
    for (Case c : {Case{1, false}, Case{2, false}, Case{8, true}}) {
        LevelWorld w;
        StandInLevel f(w);
        LevelScene& s = f.Start(c.level);
        s.bgcolor.clear();  // the fade of every one of these branches fails
        s.LevelFun2(2);
        SCOPED_TRACE("level " + std::to_string(c.level));
        EXPECT_EQ(!w.Errors().empty(), c.logged);
        EXPECT_TRUE(s.panalObjs[2]->ActiveSelf()) << "the step before the fault ran";
        EXPECT_FALSE(s.Steps[0]->ActiveSelf()) << "the step after the fault did not";
    }
}

TEST(LevelFun2, AfterThePatternTheGlueSpotShowsAndLevel22GoesToTheSticker) {
    for (int level : {3, 22}) {
        LevelWorld w;
        StandInLevel f(w);
        LevelScene& s = f.Start(level);
        s.panalObjs[2]->SetActive(true);
        s.LevelFun2(3);
        SCOPED_TRACE("level " + std::to_string(level));
        EXPECT_TRUE(s.Steps[0]->ActiveSelf());
        EXPECT_EQ(s.panalObjs[2]->ActiveSelf(), level != 22);
        EXPECT_EQ(s.panalObjs[4]->ActiveSelf(), level == 22);
    }
}

TEST(LevelFun2, ReadsTheLevelNumberWhenCalledNotWhenOpened) {
    LevelWorld w;
    StandInLevel f(w);
    LevelScene& s = f.Start(3);
    w.store().SetInt("LevelNumber", 15);
    s.LevelFun2(2);
    EXPECT_TRUE(s.panalObjs[4]->ActiveSelf());
}

TEST(LevelFun3AndLevelStiker, FadeInTheirPanels) {
    LevelWorld w;
    StandInLevel f(w);
    LevelScene& s = f.Start(2);
    LevelWorld::Renderer(s.panalObjs[3]).color.a = 0;
    LevelWorld::Renderer(s.panalObjs[4]).color.a = 0;
    s.LevelFun3();
    w.Seconds(0.15);
    EXPECT_FLOAT_EQ(LevelWorld::Alpha(s.panalObjs[3]), 3.f);
    EXPECT_FLOAT_EQ(LevelWorld::Alpha(s.panalObjs[4]), 0.f);
    s.CallOperation("LevelStiker");
    w.Seconds(0.15);
    EXPECT_FLOAT_EQ(LevelWorld::Alpha(s.panalObjs[4]), 3.f);
}

TEST(playPartical, CelebratesThenOpensTheRewardPanelAfterOneAndAHalfSeconds) {
    LevelWorld w;
    StandInLevel f(w);
    LevelScene& s = f.Start(2);
    s.mobile->GetTransform().SetLocalPosition({0.5f, -1, 0});
    s.mobile->GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    s.accessory->GetTransform().SetPosition({1, 2, 0});
    auto& itemAnim = s.mobile->Add<TweenAnimation>();
    itemAnim.kind = TweenAnimationKind::LocalMove;
    itemAnim.endValue = {3, 3, 0};
    itemAnim.duration = 1;
    itemAnim.id = "animateTheItem";
    itemAnim.autoplay = false;
    s.CoinPanal->SetActive(false);
    w.Frames(1);

    s.playPartical();
    w.Frames(1);

    EXPECT_EQ(w.store().GetInt("playVoiceOverFirtTime"), 1);
    for (auto& deco : {s.spriteMask, s.accessory, s.stricker})
        EXPECT_EQ(deco->Parent(), s.mobile) << deco->Name();
    EXPECT_NEAR(s.accessory->GetTransform().Position().x, 1, 1e-4);
    EXPECT_NEAR(s.accessory->GetTransform().Position().y, 2, 1e-4);
    EXPECT_NE(s.mobile->GetTransform().LocalPosition(), (Vec3{0.5f, -1, 0}))
        << "the item animation was restarted";
    EXPECT_TRUE(s.Particals->ActiveSelf());
    auto progression = w.engine().GetSystem<AnalyticsLog>()->OfChannel("gameanalytics");
    ASSERT_FALSE(progression.empty());
    EXPECT_EQ(progression.back().name, "Level2");
    EXPECT_EQ(progression.back().params,
              (EventParams{{"type", "progression"}, {"status", "Complete"}}));

    w.Seconds(1.4);
    EXPECT_FALSE(s.RewardPanal->ActiveSelf());
    EXPECT_EQ(w.store().GetInt("LevelEnd2"), 0);
    w.Seconds(0.15);
    EXPECT_TRUE(s.RewardPanal->ActiveSelf());
    EXPECT_TRUE(s.CoinPanal->ActiveSelf());
    EXPECT_EQ(w.store().GetInt("LevelEnd2"), 1);
}

TEST(playPartical, AMissingDecorationStillReachesTheRewardPanel) {
    LevelWorld w;
    StandInLevel f(w);
    LevelScene& s = f.Start(1);
    s.stricker = nullptr;
    s.playPartical();
    w.Seconds(1.6);
    EXPECT_FALSE(w.Errors().empty());
    EXPECT_EQ(s.accessory->Parent(), s.mobile);
    EXPECT_TRUE(s.RewardPanal->ActiveSelf());
}

}  // namespace
}  // namespace cs
