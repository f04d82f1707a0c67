// The cut scene: how it opens for an arriving customer and for one waiting for the cover, the
// customer's level it works out, and the operations its animations call.
#include <gtest/gtest.h>

#include "CutRig.h"
#include "ads/AdsManager.h"
#include "menus/CutScene.h"
#include "menus/loadingScene.h"
#include "state/GameManager.h"
#include "state/SoundManager.h"
#include "testworld/Expect.h"

namespace cs::cut_rig {
namespace {

bool Contains(const std::vector<std::string>& list, const std::string& item) {
    // The whole string has to match, so a logged call with anything added to its name is not
    // found.
    return std::find(list.begin(), list.end(), item) != list.end();
}

std::string ImageName(SceneObject& object) {
    // The object must have a UiImage, as the result of Get is used unchecked. An image without a
    // sprite gives an empty name.
    const SpritePtr& sprite = object.Get<UiImage>()->GetSprite();
    return sprite ? sprite->name : "";
}

class CutSceneStart : public ::testing::Test {
protected:
    // Declared before the rig, which builds its objects in this world and keeps a reference to it.
    // Members are destroyed in reverse order, so the rig goes first.
    LevelWorld world;
    // Building the rig starts nothing, because its root is inactive. Each test fills the store and
    // sets CutScene::Loop first, then calls Start.
    CutRig rig{world};
};

TEST_F(CutSceneStart, ArrivalShowsTheCustomerOfTheLevelWalkingInFaster) {
    world.store().SetInt("FirstTime", 1);
    world.store().SetInt("LevelNumber", 5);
    CutScene::Loop = true;
    rig.Start();

    // Comparing the whole list also proves that no other customer is shown.
    EXPECT_EQ(rig.Shown(), std::vector<int>{5});
    EXPECT_FLOAT_EQ(rig.AnimatorOf(5).Speed(), CutScene::kArrivalSpeed);
    EXPECT_TRUE(rig.AnimatorOf(5).Enabled());
    EXPECT_EQ(LevelWorld::SpriteName(rig.cut->target), "case5") << "the case asked for";
    // Tamp follows the level number less one, even on an arrival: level 5 shows customer 5 and
    // case 5, but Tamp is phone 4.
    EXPECT_EQ(rig.cut->Tamp.Get(), rig.Phone(4));
    EXPECT_FALSE(rig.cut->CompletePhone->ActiveSelf());
    EXPECT_TRUE(rig.Phone(5)->ActiveSelf()) << "the arriving customer holds a bare phone";
    EXPECT_EQ(world.store().GetInt("Level5"), 0) << "arrival unlocks nothing";
    EXPECT_FLOAT_EQ(SoundManager::instance->BG->Volume(), CutScene::kSceneMusicVolume);
    const auto& calls = AdsManager::Instance->calls;
    EXPECT_TRUE(Contains(calls, "ShowBannerBottom"));
    EXPECT_TRUE(Contains(calls, "ShowBannerTop"));
    EXPECT_FALSE(AdsManager::Instance->CanBannerHideBottom());
    EXPECT_TRUE(world.Errors().empty());
}

struct ReturnCase {
    const char* name;
    int levelNumber;  // as level completion left it: the finished level is one lower
    // One below the stored number, since completing a level has already moved that number on: 3 in
    // the store means customer 2 is waiting. Even indices are men in the rig, odd ones women.
    int customer;
    Vec3 counter;
};

class CutSceneReturn : public ::testing::TestWithParam<ReturnCase> {};

TEST_P(CutSceneReturn, TheFinishedLevelsCustomerWaitsAtTheCounterWithoutAPhone) {
    const ReturnCase& c = GetParam();
    LevelWorld world;
    CutRig rig(world);
    world.store().SetInt("FirstTime", 1);
    world.store().SetInt("LevelNumber", c.levelNumber);
    CutScene::Loop = false;
    rig.Start();

    EXPECT_EQ(rig.Shown(), std::vector<int>{c.customer});
    ExpectNear(rig.Customer(c.customer)->GetTransform().LocalPosition(), c.counter);
    EXPECT_FALSE(rig.AnimatorOf(c.customer).Enabled()) << "held still until the walk-out";
    EXPECT_FALSE(rig.Phone(c.customer)->ActiveSelf()) << "the phone shows once the cover is on";
    // Here Tamp is the phone of the customer on show, unlike on an arrival, where it belongs to
    // the one before.
    EXPECT_EQ(rig.cut->Tamp.Get(), rig.Phone(c.customer));
    EXPECT_TRUE(rig.cut->CompletePhone->ActiveSelf());
    EXPECT_EQ(ImageName(*rig.cut->CompletePhone), "case" + std::to_string(c.customer));
    // The key uses the stored number, not the customer's index: with 3 in the store, customer 2 is
    // served and "Level3" is set to 1, which unlocks the level after the finished one.
    EXPECT_EQ(world.store().GetInt("Level" + std::to_string(c.levelNumber)), 1);
    EXPECT_TRUE(world.Errors().empty());
}

INSTANTIATE_TEST_SUITE_P(Customers, CutSceneReturn,
                         ::testing::Values(ReturnCase{"Man", 3, 2, CutScene::kManAtCounter},
                                           ReturnCase{"Woman", 4, 3, CutScene::kWomanAtCounter}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CutSceneStart, ANewDeviceAlwaysGetsAnArrival) {
    // Written after the rig has created the singletons, so it replaces whatever they stored.
    world.store().SetInt("FirstTime", 0);  // as if no GameManager had marked the device yet
    world.store().SetInt("LevelNumber", 3);
    CutScene::Loop = false;
    rig.Start();
    // Start itself turned the flag on, although the test had set it to false. It also marks the
    // device as known, so the next opening will respect Loop.
    EXPECT_TRUE(CutScene::Loop);
    EXPECT_EQ(world.store().GetInt("FirstTime"), 1);
    EXPECT_EQ(rig.Shown(), std::vector<int>{3});
    EXPECT_FALSE(rig.cut->CompletePhone->ActiveSelf());
}

struct LevelCase {
    const char* name;
    int levelNumber;
    // Goes into GameManager's SpecialRetrun; this and oneTimeCaller are the two reasons to count
    // one level further.
    bool specialReturn;
    int oneTimeCaller;
    int customer;
    // Whether a warning must be logged. A quiet correction would fail the case, and so would a
    // warning for a valid level.
    bool warned;
};

class CustomerLevel : public ::testing::TestWithParam<LevelCase> {};

TEST_P(CustomerLevel, FollowsTheStoreAndTheRunFlagsWithinTheLevels) {
    const LevelCase& c = GetParam();
    LevelWorld world;
    // CustomerLevel is static and is called here without a rig, so the GameManager it reads has to
    // be created by hand.
    EnsurePersistentSingletons(world.engine());
    std::vector<std::string> warnings;
    // Added after the singletons exist, so nothing they log while being created is counted.
    int listener = Log::AddListener([&](LogLevel level, const std::string& message) {
        if (level == LogLevel::Warning) warnings.push_back(message);
    });
    world.store().SetInt("LevelNumber", c.levelNumber);
    world.store().SetInt("oneTimeCaller", c.oneTimeCaller);
    GameManager::Instance->SpecialRetrun = c.specialReturn;

    EXPECT_EQ(CutScene::CustomerLevel(), c.customer);
    EXPECT_EQ(!warnings.empty(), c.warned);
    EXPECT_TRUE(world.Errors().empty());
    // The listener writes into this test's local list by reference, so it must be gone before the
    // list is destroyed.
    Log::RemoveListener(listener);
}

// The two reasons do not add up: 7 with both set gives 8, not 9. The result is kept between 1 and
// 23: 23 stays 23 because the customers are numbered 0 to 23, and 0 becomes 1 with a warning.
INSTANTIATE_TEST_SUITE_P(Cases, CustomerLevel,
                         ::testing::Values(LevelCase{"Plain", 7, false, 0, 7, false},
                                           LevelCase{"AfterARewardedLevel", 7, true, 0, 8, false},
                                           LevelCase{"BackToTheModes", 7, false, 1, 8, false},
                                           LevelCase{"BothCountOnce", 7, true, 1, 8, false},
                                           LevelCase{"LastLevelStaysLast", 23, false, 1, 23, false},
                                           LevelCase{"NoLevelChosenYet", 0, false, 0, 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CutSceneStart, NoLevelChosenStillOpensOnTheFirstCustomer) {
    world.store().SetInt("FirstTime", 1);
    CutScene::Loop = false;
    rig.Start();
    EXPECT_EQ(rig.cut->LvlNumber, 1);
    // This is why the level is raised to at least 1: the phone index is the level less one, and a
    // level of 0 would point before the start of the list.
    EXPECT_EQ(rig.cut->Tamp.Get(), rig.Phone(0));
    EXPECT_TRUE(world.Errors().empty());
}

// ---------------------------------------------------------------- operations

class CutSceneOperations : public CutSceneStart {
protected:
    // The controller reads these values when it starts, so they must be in place before Start.
    // FirstTime is set to 1 so that the arrival argument is respected and not overridden as on a
    // new device.
    void Open(int levelNumber, bool arrival) {
        world.store().SetInt("FirstTime", 1);
        world.store().SetInt("LevelNumber", levelNumber);
        CutScene::Loop = arrival;
        rig.Start();
    }
};

TEST_F(CutSceneOperations, ThePanelShowsAndTwoSecondsLaterTheLevelLoads) {
    Open(4, true);
    rig.cut->CallOperation("MoveWithDely");
    EXPECT_TRUE(rig.cut->Panal->ActiveSelf());
    // Stops 0.1 s short of the delay; the 0.15 s below then ends 0.05 s past it. The load is thus
    // pinned to the delay with a little room for frame steps, and PackaAdd must change along with
    // it, not when the panel appears.
    world.Seconds(CutScene::kPanelToLevelSeconds - 0.1);
    EXPECT_EQ(world.engine().Scenes().ActiveName(), "");
    EXPECT_FALSE(GameManager::Instance->PackaAdd);
    world.Seconds(0.15);
    EXPECT_EQ(world.engine().Scenes().ActiveName(), "Loading");
    EXPECT_EQ(loadingScene::sceneToBeLoad, "LevelScene");
    EXPECT_TRUE(GameManager::Instance->PackaAdd) << "the loading screen may show an advert";
}

struct VoiceCase {
    const char* name;
    int levelNumber;
    const char* voice;
    // Must stay silent, so a controller that played both voices would fail.
    const char* otherVoice;
};

class CutSceneVoice : public ::testing::TestWithParam<VoiceCase> {};

TEST_P(CutSceneVoice, TheRequestIsSpokenInTheArrivingCustomersVoice) {
    const VoiceCase& c = GetParam();
    LevelWorld world;
    CutRig rig(world);
    world.store().SetInt("FirstTime", 1);
    world.store().SetInt("LevelNumber", c.levelNumber);
    CutScene::Loop = true;
    rig.Start();
    rig.cut->CallOperation("PlayVoiceOver");
    EXPECT_EQ(rig.PlaysOf(c.voice), 1);
    EXPECT_EQ(rig.PlaysOf(c.otherVoice), 0);
}

// An arriving customer has the level number as index, so level 4 is a man and level 5 a woman. For
// the walk-outs below it is the other way round, because the index there is one lower.
INSTANTIATE_TEST_SUITE_P(Customers, CutSceneVoice,
                         ::testing::Values(VoiceCase{"Man", 4, "Man", "Women"},
                                           VoiceCase{"Woman", 5, "Women", "Man"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct WalkOutCase {
    const char* name;
    int levelNumber;
    // The animator also holds "Idle" as its default pose, so being switched on is not enough; the
    // walk-out that fits the customer has to be playing.
    const char* state;
    const char* thanks;
    const char* otherThanks;
};

class CutSceneWalkOut : public ::testing::TestWithParam<WalkOutCase> {};

TEST_P(CutSceneWalkOut, ThanksInTheirVoiceThenTheWalkOutAfterTheHandOver) {
    const WalkOutCase& c = GetParam();
    LevelWorld world;
    CutRig rig(world);
    world.store().SetInt("FirstTime", 1);
    world.store().SetInt("LevelNumber", c.levelNumber);
    CutScene::Loop = false;
    rig.Start();
    // On a return the customer is the one of the finished level, one below the stored number.
    const int customer = c.levelNumber - 1;

    rig.cut->CallOperation("PlayThanks");
    EXPECT_EQ(rig.PlaysOf(c.thanks), 1);
    EXPECT_EQ(rig.PlaysOf(c.otherThanks), 0);

    rig.cut->CallOperation("ReturnAnimation");
    world.Seconds(CutScene::kThanksToWalkOutSeconds - 0.1);
    EXPECT_TRUE(rig.cut->tankUpPopup->ActiveSelf());
    // The customer is held still for as long as the thanks are up. When the delay ends, the pop-up
    // closes and the animator starts together.
    EXPECT_FALSE(rig.AnimatorOf(customer).Enabled());
    world.Seconds(0.15);
    EXPECT_FALSE(rig.cut->tankUpPopup->ActiveSelf());
    EXPECT_TRUE(rig.AnimatorOf(customer).Enabled());
    EXPECT_EQ(rig.AnimatorOf(customer).CurrentState(), c.state);
    EXPECT_TRUE(world.Errors().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Customers, CutSceneWalkOut,
    ::testing::Values(WalkOutCase{"Man", 3, CutScene::kManWalkOut, "ManThanks", "WomenThanks"},
                      WalkOutCase{"Woman", 4, CutScene::kWomanWalkOut, "WomenThanks", "ManThanks"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CutSceneOperations, TheNextButtonBringsTheNextCustomerThroughTheLoadingScreen) {
    Open(4, false);
    rig.cut->CallOperation("NextCustomer");
    // The scene change takes effect at the end of a frame, so one frame has to pass before the
    // active scene is read.
    world.Frames(1);
    // Open left the flag false, so the operation must have set it. It makes the reloaded
    // "LevelCut" open with an arrival instead of a return.
    EXPECT_TRUE(CutScene::Loop);
    EXPECT_EQ(loadingScene::sceneToBeLoad, "LevelCut");
    EXPECT_EQ(world.engine().Scenes().ActiveName(), "Loading");
}

TEST_F(CutSceneOperations, LeavingTheSceneTurnsTheMusicBackUp) {
    Open(4, true);
    // Makes sure the music was really turned down first; otherwise the last check could pass
    // without anything being restored.
    ASSERT_FLOAT_EQ(SoundManager::instance->BG->Volume(), CutScene::kSceneMusicVolume);
    // Switching off the root stands in for leaving the scene. The music source is not part of the
    // rig, so a volume left low would stay low afterwards.
    rig.root->SetActive(false);
    EXPECT_FLOAT_EQ(SoundManager::instance->BG->Volume(), CutScene::kMusicVolume);
}

}  // namespace
}  // namespace cs::cut_rig
