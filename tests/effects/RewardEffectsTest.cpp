/*
 * Checks three small behaviours for reward screens: one gives each animator its own speed, one
 * copies a local position onto a target, and one removes a burst shortly after it starts. Each
 * test builds a fresh world, lets frames or seconds pass so the behaviours can start, and then
 * looks at the objects or the log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "effects/RewardAnim.h"
#include "effects/RewardPositioning.h"
#include "effects/StopConfetti.h"
#include "platform/anim/Animator.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "testworld/TestWorld.h"

using namespace cs;

TEST(RewardAnim, EachAnimatorPlaysAtItsOwnSpeedWithoutTouchingTheGamesNumbers) {
    // The game's own draws after the reward pictures start are the same with or without them.
    std::vector<float> withRewards, without;
    std::vector<float> speeds;
    // The two rounds are comparable only because the random sequence begins at the same point in
    // each new world.
    for (bool rewards : {true, false}) {
        TestWorld w;
        if (rewards)
            for (int i = 0; i < 6; ++i) {
                SceneObject& key = w.Create("Key" + std::to_string(i));
                key.Add<Animator>();
                key.Add<RewardAnim>();
            }
        // The behaviours have to start, and pick their speeds, before the draws below are taken.
        w.Frames(2);
        if (rewards)
            for (int i = 0; i < 6; ++i)
                speeds.push_back(
                    w.Select("name:Key" + std::to_string(i))->Get<Animator>()->Speed());
        auto& draws = rewards ? withRewards : without;
        for (int i = 0; i < 4; ++i) draws.push_back(Random::Value());
    }
    // Exact equality is intended: a single extra draw from the shared sequence would shift the
    // four values that follow.
    EXPECT_EQ(withRewards, without);
    for (float s : speeds) {
        EXPECT_GE(s, RewardAnim::kSlowest);
        EXPECT_LE(s, RewardAnim::kFastest);
    }
    const auto [lo, hi] = std::minmax_element(speeds.begin(), speeds.end());
    // Six equal speeds would give a spread of 0 and still pass the range checks above.
    EXPECT_GT(*hi - *lo, 0.01f) << "out of step";
}

TEST(RewardAnim, AnObjectWithoutAnAnimatorIsLogged) {
    TestWorld w;
    w.Create("Chest").Add<RewardAnim>();
    w.Frames(2);
    ASSERT_EQ(w.Errors().size(), 1u);
    EXPECT_NE(w.Errors()[0].find("Chest"), std::string::npos);
}

TEST(RewardPositioning, TheTargetTakesThisLocalPosition) {
    TestWorld w;
    SceneObject& slot = w.Create("Slot");
    slot.GetTransform().SetLocalPosition({3, -2, 1});
    SceneObject& reward = w.Create("Reward");
    slot.Add<RewardPositioning>().target = &reward;
    w.Frames(2);
    EXPECT_EQ(reward.GetTransform().LocalPosition(), (Vec3{3, -2, 1}));
}

TEST(StopConfetti, TheBurstRemovesItselfHalfASecondAfterItStarts) {
    TestWorld w;
    SceneObject& burst = w.Create("Confetti");
    w.Create("Piece", &burst);
    burst.SetActive(false);
    burst.Add<StopConfetti>();
    // A second spent hidden shows that the half second counts from when the burst is shown, not
    // from when it was created.
    w.Seconds(1);
    // The handle turns false once the object is destroyed, whereas the plain reference `burst`
    // must not be used after that.
    Handle<SceneObject> alive = &burst;
    burst.SetActive(true);  // it starts with its first frame when shown
    w.Seconds(0.45);
    EXPECT_TRUE(alive);
    w.Seconds(0.1);
    EXPECT_FALSE(alive);
}
