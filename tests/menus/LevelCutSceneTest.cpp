// The real "LevelCut" played to its ends: a customer walks in, asks for the case and the game
// goes on to the level; a customer waits for the cover, takes it, thanks the player, walks
// out, and the Next button brings the next customer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "CutRig.h"
#include "level/DragPhone.h"
#include "menus/loadingScene.h"
#include "platform/ui/UiText.h"
#include "scenes/cut/LevelCut.h"
#include "state/GameManager.h"
#include "testworld/Expect.h"

namespace cs::cut_rig {
namespace {

// Plays the real cut scene from start to finish and follows it through active objects, recorded
// sounds and the active scene. Open prepares the store and the static arrival flag before loading,
// then finds the CutScene that the tests read. With the flag true a customer walks in and asks;
// with it false a customer is already waiting for the cover. Steps of uncertain length go through
// RunUntil, which gives each one a time limit in place of an exact moment.
class LevelCutScene : public ::testing::Test {
protected:
    void Open(int levelNumber, bool arrival) {
        RegisterDestinations(world);
        RegisterLevelCutScene(world.engine());
        world.store().SetInt("FirstTime", 1);
        world.store().SetInt("UserFlowCanged", 2);
        world.store().SetInt("LevelNumber", levelNumber);
        world.store().SetInt("Level" + std::to_string(levelNumber), 1);
        // Loop is static and outlives a scene, so it is set on each opening, before the load, and
        // a value left by an earlier test cannot decide which scene plays.
        CutScene::Loop = arrival;
        world.engine().Scenes().Load(kLevelCutScene);
        // The scene has to be loaded and started before its CutScene can be found below.
        world.Frames(2);
        cut = world.engine().FindBehaviour<CutScene>();
        ASSERT_NE(cut, nullptr);
    }
    // The customer number is used directly as the index, and the wiring check starts at 1, not at
    // 0.
    SceneObject& Customer(int n) { return *cut->Characters[static_cast<size_t>(n)]; }
    // True when Find returns an object of that name, so a name that was never in the scene reads
    // the same as one that is not active.
    bool Active(const char* name) {
        SceneObject* object = world.engine().Find(name);
        return object != nullptr;
    }
    // Counts by the name of the playing object, not by clip, which is how a man's voice is told
    // from a woman's.
    int Plays(const char* source) {
        int count = 0;
        for (const auto& play : world.engine().System<AudioSystem>().Recorder()->Plays())
            if (play.source == source) ++count;
        return count;
    }
    // Runs until `done` holds or `seconds` pass; true if it held.
    template <class F>
    bool RunUntil(F done, double seconds) {
        // The condition is tested before each frame, so one that already holds costs no time. The
        // check after the loop covers the last frame run.
        for (double t = 0; t < seconds; t += kTestStep) {
            if (done()) return true;
            world.Frames(1);
        }
        return done();
    }
    const std::string& Scene() { return world.engine().Scenes().ActiveName(); }

    LevelWorld world;
    CutScene* cut = nullptr;
};

TEST_F(LevelCutScene, TheBuiltSceneHasEveryReferenceWired) {
    Open(5, true);
    EXPECT_TRUE(world.Errors().empty()) << world.Errors().front();
    EXPECT_EQ(cut->Characters.size(), static_cast<size_t>(CutScene::kListSize));
    // Even numbers are men and odd ones women, so customer 5 speaks through "Women" below and
    // customer 2 through "ManThanks".
    for (int n = 1; n < CutScene::kListSize; ++n)
        EXPECT_EQ(Customer(n).Get<AfterCharacterAni>()->Male, n % 2 == 0) << n;
}

TEST_F(LevelCutScene, ACustomerWalksInAsksForTheCaseAndTheLevelFollows) {
    Open(5, true);
    SceneObject& customer = Customer(5);
    ASSERT_TRUE(customer.ActiveSelf());
    // The customer has to begin well to the left, otherwise reaching the counter would not prove a
    // walk.
    const float startX = customer.GetTransform().Position().x;
    EXPECT_LT(startX, -2.8f) << "starts off the screen";
    world.Frames(2);
    EXPECT_TRUE(world.engine().Find("Steps")->Get<AudioSource>()->IsPlaying());

    ASSERT_TRUE(RunUntil([&] { return Active("Thought"); }, 3));
    // The counter position is given in scene pixels relative to the customer's parent, so it is
    // scaled by kPixel and added to the parent's place before comparing.
    ExpectNear(
        customer.GetTransform().Position(),
        customer.GetTransform().Parent()->Position() + CutScene::kWomanAtCounter * levelcut::kPixel,
        "stopped at the counter", 0.05f);
    EXPECT_TRUE(Active("Dialogue"));
    EXPECT_FALSE(world.engine().Find("Steps")->Get<AudioSource>()->IsPlaying());

    ASSERT_TRUE(RunUntil([&] { return Plays("Women") == 1; }, 1)) << "a woman asks";
    EXPECT_EQ(Plays("Man"), 0);
    ASSERT_TRUE(RunUntil([&] { return Active("Panal"); }, 4));
    // The panel opens while the cut scene is still active; the move to the loading screen follows
    // after kPanelToLevelSeconds, with 0.1 s to spare.
    EXPECT_EQ(Scene(), kLevelCutScene);
    ASSERT_TRUE(
        RunUntil([&] { return Scene() == "Loading"; }, CutScene::kPanelToLevelSeconds + 0.1));
    EXPECT_EQ(loadingScene::sceneToBeLoad, "LevelScene");
    EXPECT_TRUE(GameManager::Instance->PackaAdd);
    EXPECT_TRUE(world.Errors().empty()) << world.Errors().front();
}

TEST_F(LevelCutScene, TheCustomerBlinksAndHerRequestTypesItself) {
    Open(5, true);
    SceneObject* shut = Customer(5).FindChild("Blink");
    ASSERT_NE(shut, nullptr);
    ASSERT_TRUE(RunUntil([&] { return Active("Thought"); }, 3));
    SceneObject* line = world.engine().Find("Dialogue")->FindChild("Line");
    ASSERT_NE(line, nullptr);
    const UiText& text = *line->Get<UiText>();
    const std::string request = "Can you decorate my phone case?";

    // The words come one character a frame, each frame a longer start of the request.
    size_t longest = 0;
    // shows counts the frames on which the text grew but was still incomplete; changes counts each
    // opening or shutting of the eyes.
    int shows = 0, changes = 0;
    bool wasShut = shut->ActiveSelf();
    for (double t = 0; t < 2.5; t += kTestStep) {
        world.Frames(1);
        const std::string& now = text.Text();
        // Compares the shown text with the same number of leading characters of the request. An
        // empty text passes too, which covers the frames before typing starts.
        ASSERT_EQ(request.compare(0, now.size(), now), 0) << "'" << now << "'";
        EXPECT_GE(now.size(), longest);
        if (now.size() > longest && !now.empty() && now.size() < request.size()) ++shows;
        longest = std::max(longest, now.size());
        if (shut->ActiveSelf() != wasShut) ++changes;
        wasShut = shut->ActiveSelf();
    }
    EXPECT_EQ(text.Text(), request);
    // The request has 31 characters, so typing one a frame passes through 30 incomplete lengths.
    // The check asks for 29 and so tolerates one missed step.
    EXPECT_GE(shows, static_cast<int>(request.size()) - 2) << "typed, not shown all at once";
    EXPECT_GE(changes, 3) << "the eyes open and shut while she waits";
}

TEST_F(LevelCutScene, TheCoverIsHandedOverAndTheCustomerWalksOutToTheNextButton) {
    Open(3, false);  // level 2 finished: a man waits
    SceneObject& customer = Customer(2);
    ASSERT_TRUE(customer.ActiveSelf());
    SceneObject* cover = world.engine().Find("CompletePhone");
    ASSERT_NE(cover, nullptr);
    SceneObject* spot = world.Select("tag:Target");
    ASSERT_NE(spot, nullptr);
    // The cover on the counter must start hidden, because its appearance is the sign that the
    // dragged one has landed.
    EXPECT_FALSE(cut->Tamp->ActiveSelf());
    const Vec3 atCounter = customer.GetTransform().Position();

    // The drag ends with the cover still held over the target, so Landing can be read before
    // Release lets go.
    world.DragObject(*cover, {spot->GetTransform().Position()}, false);
    ASSERT_TRUE(cover->Get<DragPhone>()->Landing());
    world.Release();
    ASSERT_TRUE(RunUntil([&] { return cut->Tamp->ActiveSelf(); }, DragPhone::kLandSeconds + 0.1));
    EXPECT_FALSE(cover->ActiveSelf());
    // The picture belongs to the customer who waits, number 2, and not to the stored level 3.
    EXPECT_EQ(LevelWorld::SpriteName(cut->Tamp), "front/cases/case_02.svg");
    ASSERT_TRUE(RunUntil([&] { return Plays("ManThanks") == 1; }, 1));
    EXPECT_TRUE(Active("ThanksPop"));

    ASSERT_TRUE(RunUntil([&] { return Active("Next"); }, 8)) << "the customer walked out";
    // Measured from the place at the counter, so it proves both the distance and the direction of
    // the walk.
    EXPECT_GT(customer.GetTransform().Position().x, atCounter.x + 2.8f) << "off to the right";
    EXPECT_FALSE(Active("ThanksPop"));
    EXPECT_EQ(Scene(), kLevelCutScene);

    ASSERT_TRUE(world.Tap("op:NextCustomer"));
    world.Frames(1);
    EXPECT_EQ(Scene(), "Loading");
    // Next leads back to this same scene, but with Loop now true, so the next opening is an
    // arrival.
    EXPECT_EQ(loadingScene::sceneToBeLoad, kLevelCutScene);
    EXPECT_TRUE(CutScene::Loop);
    EXPECT_TRUE(world.Errors().empty()) << world.Errors().front();
}

TEST_F(LevelCutScene, TheBackKeyOpensTheExitPanel) {
    Open(3, false);
    ASSERT_FALSE(Active("Exit"));
    world.input().PressBack();
    world.Frames(3);
    EXPECT_TRUE(Active("Exit"));
}

}  // namespace
}  // namespace cs::cut_rig
