// The tutorial hand: when its hints come, what one hint does, and how it stops.
#include <gtest/gtest.h>

#include "menus/indicatorScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "testworld/Expect.h"
#include "testworld/LevelWorld.h"

namespace cs {
namespace {

// Plays the hand's hints on a simulated clock and watches three things: the sprite's alpha, the
// hand's position and the number of recorded sounds. SetUp wires the hand while it is hidden and
// shows it last, since showing it starts the schedule and fixes the place it returns to. Waits are
// built from the script's own time constants plus small margins, so they follow those constants if
// they change.
constexpr Vec3 kHandStart{-1, -2, 0};
constexpr Vec3 kPointAt{1, 2, 0};
constexpr float kRepeat = 8;  // seconds between hints

class Indicator : public ::testing::Test {
protected:
    void SetUp() override {
        SceneObject& goal = world.Create("Phone");
        goal.GetTransform().SetPosition(kPointAt);
        hand = &world.Drawn("Hand", nullptr, 0);
        // Must be hidden before the script is added: position, clip, target and repeat time have
        // to be in place when the hand is first shown.
        hand->SetActive(false);
        hand->GetTransform().SetPosition(kHandStart);
        auto& sound = hand->Add<AudioSource>();
        sound.clip = world.engine().System<AudioSystem>().LoadClip("sounds/pop.wav");
        indicator = &hand->Add<indicatorScript>();
        indicator->targetPosition = &goal;
        indicator->repeatTime = kRepeat;
        // Time zero for each test: the wait for the first hint counts from here.
        hand->SetActive(true);
    }
    float Alpha() const { return hand->Get<SpriteRenderer>()->GetColor().a; }
    Vec3 Where() const { return hand->GetTransform().Position(); }
    // Counts plays by the clip's name, which comes from the pop.wav loaded in SetUp.
    int Sounds() { return world.engine().System<AudioSystem>().Recorder()->CountPlays("pop"); }

    LevelWorld world;
    SceneObject* hand = nullptr;
    indicatorScript* indicator = nullptr;
};

TEST_F(Indicator, FirstHintAfterTwoSecondsThenOneEveryRepeatTime) {
    world.Seconds(indicatorScript::kFirstHintSeconds - 0.05);
    EXPECT_FLOAT_EQ(Alpha(), 0);
    // The 0.05 s completes the wait and the 0.02 s goes just past the fade, so the glide has begun
    // but has hardly moved the hand. That is why the position check below allows 0.15.
    world.Seconds(0.05 + indicatorScript::kFadeInSeconds + 0.02);
    EXPECT_FLOAT_EQ(Alpha(), 1) << "faded in";
    EXPECT_EQ(Sounds(), 1) << "the sound comes with the glide";
    ExpectNear(Where(), kHandStart, "the glide has only just begun", 0.15f);

    world.Seconds(indicatorScript::kGlideSeconds);
    ExpectNear(Where(), kPointAt);
    world.Seconds(indicatorScript::kFadeOutSeconds);
    EXPECT_FLOAT_EQ(Alpha(), 0);
    ExpectNear(Where(), kHandStart, "back where it was enabled");

    // 2 s + 4 s of the first hint have passed; the second starts at 2 s + repeatTime.
    world.Seconds(kRepeat - 4 - 0.1);
    // About 9.92 s have passed here: 2 + 4 + 0.02 + 3.9. The second hint is due at 2 + 8 = 10 s,
    // so the count must still be 1.
    EXPECT_EQ(Sounds(), 1);
    EXPECT_FLOAT_EQ(Alpha(), 0);
    world.Seconds(0.1 + indicatorScript::kFadeInSeconds + 0.02);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    EXPECT_EQ(Sounds(), 2);
}

TEST_F(Indicator, StoppingFadesTheHandOutAndNoMoreHintsCome) {
    world.Seconds(indicatorScript::kFirstHintSeconds + indicatorScript::kFadeInSeconds + 1);
    ASSERT_FLOAT_EQ(Alpha(), 1);
    indicator->CallOperation("stopTheTutorial");
    world.Seconds(indicatorScript::kStopFadeSeconds + 0.02);
    EXPECT_FLOAT_EQ(Alpha(), 0);
    // Three repeat times, 24 s, would bring more hints if the schedule were still alive.
    world.Seconds(3 * kRepeat);
    EXPECT_FLOAT_EQ(Alpha(), 0);
    EXPECT_EQ(Sounds(), 1);
}

TEST_F(Indicator, HidingTheHandEndsTheHintsAndShowingItStartsThemOver) {
    // One second is short of the first hint at two, so hiding the hand now must leave no sound at
    // all.
    world.Seconds(1);
    hand->SetActive(false);
    world.Seconds(3 * kRepeat);
    // Moved while hidden, so the final check can tell the new starting place from the one used in
    // SetUp.
    hand->GetTransform().SetPosition(kHandStart + Vec3{0.5f, 0, 0});
    hand->SetActive(true);
    EXPECT_EQ(Sounds(), 0) << "a hidden hand gives no hints";
    EXPECT_TRUE(world.Errors().empty());

    world.Seconds(indicatorScript::kFirstHintSeconds + indicatorScript::kFadeInSeconds + 0.1);
    EXPECT_EQ(Sounds(), 1) << "one schedule, however often the hand was shown";
    world.Seconds(indicatorScript::kGlideSeconds + indicatorScript::kFadeOutSeconds);
    ExpectNear(Where(), kHandStart + Vec3{0.5f, 0, 0}, "returns to where it was shown last");
}

}  // namespace
}  // namespace cs
