// The cover hand-over: the cover lands the moment it touches the phone's "Target" area, and
// only then; let go anywhere else and it slides back; the input gate holds presses and drags
// but not the release; and the case it puts on the phone is the customer's level's.
#include <gtest/gtest.h>

#include "ads/VideoPanals.h"
#include "level/DragPhone.h"
#include "menus/CutScene.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/ui/UiImage.h"
#include "scenes/PersistentSingletons.h"
#include "state/GameManager.h"
#include "testworld/Expect.h"
#include "testworld/LevelWorld.h"

namespace cs {
namespace {

constexpr Vec3 kCoverRest{0, -3, 0};
constexpr Vec3 kPhoneAt{0, 2, 0};
constexpr Vec3 kAway{2, -1, 0};
// The area spans y 1.5 to 2.5. With the cover at 0.8 the small trigger reaches up to 1.0, while
// the 1 x 2 press box reaches 1.8 and already overlaps. Staying unlanded here shows that the press
// box does not count as touching the phone.
constexpr Vec3 kBeforeThePhone{0, 0.8f, 0};  // the cover's trigger is still clear of the area

// The customer's phone (hidden) at kPhoneAt with a solid "Target" area over it, the cut scene
// holding it as Tamp (an inactive stand-in: only Tamp is read), and the cover resting at
// kCoverRest with a 1 x 2 press box and a 0.4 x 0.4 trigger, the thanks pop-up (hidden), the
// hint and the two sounds.
struct HandOver {
    // Builds everything but leaves the cover inactive, so DragPhone does not start yet. Until
    // Start() is called a test can still change the saved values, the GameManager flags or the cut
    // scene's Tamp. The singletons come first because tests use GameManager::Instance.
    explicit HandOver(LevelWorld& w, int levelNumber = 3) : world(w) {
        EnsurePersistentSingletons(world.engine());
        world.store().SetInt("LevelNumber", levelNumber);
        SceneObject& area = world.Create("PhoneArea");
        area.SetTag(DragPhone::kTargetTag);
        area.GetTransform().SetPosition(kPhoneAt);
        area.Add<BoxCollider>().SetSize({1, 1});
        phone = &world.Drawn("Phone");
        phone->GetTransform().SetPosition(kPhoneAt);
        phone->SetActive(false);
        SceneObject& cutHolder = world.Create("LevelCut");
        // Made inactive before CutScene is added, which keeps that component from running its own
        // start.
        cutHolder.SetActive(false);
        cut = &cutHolder.Add<CutScene>();
        cut->Tamp = phone;

        thanks = &world.Create("ThanksPop");
        thanks->SetActive(false);
        hint = &world.Create("Hand");
        SceneObject& sounds = world.Create("Sounds");
        auto& audio = world.engine().System<AudioSystem>();
        auto& apply = world.Create("Applying", &sounds).Add<AudioSource>();
        apply.clip = audio.LoadClip("sounds/sparkle.wav");
        auto& pick = world.Create("Pickup", &sounds).Add<AudioSource>();
        pick.clip = audio.LoadClip("sounds/pop.wav");

        cover = &world.Drawn("Cover");
        cover->SetActive(false);
        cover->GetTransform().SetPosition(kCoverRest);
        cover->Add<BoxCollider>().SetSize({1, 2});
        // The second box is the one that detects the area; the larger one above only has to catch
        // the finger.
        LevelWorld::TriggerBox(*cover, {0.4f, 0.4f});
        drag = &cover->Add<DragPhone>();
        drag->cut = cut;
        drag->ThanksPop = thanks;
        drag->Indicator = hint;
        drag->Applying = &apply;
        drag->pickup = &pick;
        drag->Cases = LevelWorld::Pictures("case", kLastLevel);
    }
    // Activating the cover and running one frame lets DragPhone read its level, store its rest
    // position and report the start.
    void Start() {
        cover->SetActive(true);
        world.Frames(1);
    }
    Vec3 CoverWorld() const { return cover->GetTransform().Position(); }
    // Moves the held cover toward `to` a frame at a time until it starts landing.
    void MoveUntilLanding(Vec3 from, Vec3 to) {
        // Gives up after 30 frames without reporting a failure, so callers must assert Landing()
        // themselves. From y = 0.8 to 2 each frame adds 0.04, and the trigger meets the area when
        // the cover is near y = 1.3, after about 13 frames.
        for (int i = 1; i <= 30 && !drag->Landing(); ++i)
            world.MoveTo(Lerp(from, to, static_cast<float>(i) / 30));
    }
    int Plays(const char* clip) {
        return world.engine().System<AudioSystem>().Recorder()->CountPlays(clip);
    }

    // Only referenced, and the pointers below refer to objects inside it, so the world must
    // outlive this struct.
    LevelWorld& world;
    SceneObject* phone = nullptr;
    CutScene* cut = nullptr;
    SceneObject* thanks = nullptr;
    SceneObject* hint = nullptr;
    SceneObject* cover = nullptr;
    DragPhone* drag = nullptr;
};

class CoverHandOver : public ::testing::Test {
protected:
    void SetUp() override { scene.Start(); }
    // Declared before the scene because members are built in this order and destroyed in reverse:
    // the scene's constructor already needs the world.
    LevelWorld world;
    HandOver scene{world};
};

TEST_F(CoverHandOver, StartsAtRestAndReportsTheStart) {
    ExpectNear(scene.drag->startposition, kCoverRest);
    EXPECT_EQ(scene.drag->LvlNumber, 3);
    // The two channels use different spellings of the same event, mixed case for firebase and
    // lower case for gameanalytics, so each is looked up by its own name.
    EXPECT_EQ(world.EventCount("DragPhoneCover_start", "firebase"), 1);
    EXPECT_EQ(world.EventCount("dragphonecover_start", "gameanalytics"), 1);
    EXPECT_TRUE(world.Errors().empty());
}

TEST_F(CoverHandOver, TouchingThePhoneLandsTheCoverWhileTheFingerIsStillDown) {
    // The final false keeps the finger down at the end of the drag, so the landing that follows
    // cannot be caused by a release.
    world.DragObject(*scene.cover, {kBeforeThePhone}, false);
    EXPECT_FALSE(scene.drag->Landing());
    EXPECT_FALSE(scene.hint->ActiveSelf()) << "the hint goes at the press";
    EXPECT_EQ(scene.Plays("pop"), 1);
    // Level 3 shows case2, as the pictures count from 0. The picture and the scale are already set
    // while the phone is hidden, before any landing.
    EXPECT_EQ(LevelWorld::SpriteName(scene.phone), "case2") << "the finished case, on the phone";
    EXPECT_FLOAT_EQ(scene.phone->GetTransform().LocalScale().x, DragPhone::kPhoneScale);

    scene.MoveUntilLanding(kBeforeThePhone, kPhoneAt);
    ASSERT_TRUE(scene.drag->Landing());
    world.MoveTo(kAway, 5);  // the finger goes on; the cover does not follow it
    // The five moves above have used 5 steps of the landing time. Subtracting them and 0.05 stops
    // just short of the end, and the next 0.1 s carries the clock 0.05 s past it.
    world.Seconds(DragPhone::kLandSeconds - 5 * kTestStep - 0.05);
    EXPECT_TRUE(scene.cover->ActiveSelf());
    EXPECT_FALSE(scene.phone->ActiveSelf());
    world.Seconds(0.1);

    EXPECT_FALSE(scene.cover->ActiveSelf()) << "the cover is on the phone now";
    ExpectNear(scene.CoverWorld(), kPhoneAt);
    EXPECT_TRUE(scene.phone->ActiveSelf());
    EXPECT_TRUE(scene.thanks->ActiveSelf());
    EXPECT_EQ(scene.Plays("sparkle"), 1);
    EXPECT_EQ(world.EventCount("DragPhoneCover_end", "firebase"), 1);
    EXPECT_EQ(world.EventCount("dragphonecover_end", "gameanalytics"), 1);

    world.Release();  // the later release changes nothing
    world.Seconds(0.5);
    ExpectNear(scene.CoverWorld(), kPhoneAt);
    EXPECT_EQ(world.EventCount("DragPhoneCover_end"), 1);
    EXPECT_TRUE(world.Errors().empty());
}

TEST_F(CoverHandOver, LettingGoBeforeThePhoneSendsItBackAndItCanTryAgain) {
    // Both ends are tried in turn: far from the phone, and just below its area. The second pass
    // also shows that a cover sent home can be picked up again.
    for (Vec3 letGo : {kAway, kBeforeThePhone}) {
        world.DragObject(*scene.cover, {letGo});
        EXPECT_FALSE(scene.drag->Landing());
        world.Seconds(DragPhone::kHomeSeconds + 0.02);
        ExpectNear(scene.CoverWorld(), kCoverRest);
    }
    EXPECT_FALSE(scene.phone->ActiveSelf());
    // Here the drag ends with a release on the phone, and the landing must carry on rather than
    // turn into a slide home.
    world.DragObject(*scene.cover, {kPhoneAt});
    EXPECT_TRUE(scene.drag->Landing());
    world.Seconds(DragPhone::kLandSeconds + 0.05);
    EXPECT_TRUE(scene.phone->ActiveSelf());
}

TEST_F(CoverHandOver, ClosedGateHoldsPressesAndDragsButNotTheRelease) {
    VideoPanals::touch = false;
    world.DragObject(*scene.cover, {kPhoneAt}, false);
    ExpectNear(scene.CoverWorld(), kCoverRest, "no press, no drag");
    EXPECT_TRUE(scene.hint->ActiveSelf());
    world.Release();

    VideoPanals::touch = true;
    world.DragObject(*scene.cover, {kAway}, false);
    // The gate closes in the middle of an accepted drag. The moves go all the way to the phone, so
    // a single one getting through would shift the cover from kAway; the release after it still
    // has to send the cover home.
    VideoPanals::touch = false;
    world.MoveTo(kPhoneAt, 10);
    ExpectNear(scene.CoverWorld(), kAway, 0.02f);
    world.Release();
    world.Seconds(DragPhone::kHomeSeconds + 0.02);
    ExpectNear(scene.CoverWorld(), kCoverRest);
    EXPECT_FALSE(scene.drag->Landing());
}

TEST_F(CoverHandOver, ASecondContactDuringTheLandingChangesNothing) {
    // A second "Target" area the cover crosses on its way onto the phone.
    SceneObject& second = world.Create("SecondArea");
    second.SetTag(DragPhone::kTargetTag);
    second.GetTransform().SetPosition({1.8f, 2, 0});
    second.Add<BoxCollider>().SetSize({0.6f, 1});
    // The second area covers x 1.5 to 2.1 and y 1.5 to 2.5. At (1.8, 1.2) the trigger's top is at
    // 1.4, still 0.1 below it, so the landing starts only in the moves that follow.
    world.DragObject(*scene.cover, {{1.8f, 0, 0}, {1.8f, 1.2f, 0}}, false);
    ASSERT_FALSE(scene.drag->Landing());
    scene.MoveUntilLanding({1.8f, 1.2f, 0}, {1.8f, 2, 0});
    ASSERT_TRUE(scene.drag->Landing()) << "the second area is touched first";
    // Halfway through, the cover is still travelling left towards x = 0. The phone's own area
    // begins at x = 0.5, so the trigger enters it while the landing is already running.
    world.Seconds(DragPhone::kLandSeconds / 2);
    ASSERT_LT(scene.CoverWorld().x, 1.0f) << "on its way over the phone's own area";
    world.Seconds(DragPhone::kLandSeconds + 0.05);
    EXPECT_FALSE(scene.cover->ActiveSelf()) << "the landing was not started over";
    EXPECT_EQ(world.EventCount("DragPhoneCover_end"), 1);
    EXPECT_EQ(scene.Plays("sparkle"), 1);
    // Calls the release handler directly on a cover that has landed and is hidden, then waits a
    // full landing time in which a second end event would show up.
    scene.drag->OnMouseUpCallingFun();
    world.Seconds(DragPhone::kLandSeconds + 0.05);
    EXPECT_EQ(world.EventCount("DragPhoneCover_end"), 1);
}

TEST_F(CoverHandOver, AnAreaOfAnotherTagDoesNothing) {
    SceneObject& other = world.Create("Counter");
    other.SetTag("body");
    other.GetTransform().SetPosition(kAway);
    other.Add<BoxCollider>().SetSize({1, 1});
    world.DragObject(*scene.cover, {kAway});
    EXPECT_FALSE(scene.drag->Landing());
    // Contact with another tag must not even be remembered as a hit, otherwise the release could
    // treat the cover as delivered.
    EXPECT_FALSE(scene.drag->Hit());
    world.Seconds(DragPhone::kHomeSeconds + 0.02);
    ExpectNear(scene.CoverWorld(), kCoverRest);
}

TEST(CoverOnAnInterfacePhone, TheCaseGoesOnTheImageAndTheScaleStays) {
    LevelWorld world;
    HandOver scene(world);
    SceneObject& shown = world.Create("PhoneImage");
    shown.Add<UiImage>();
    shown.SetActive(false);
    // Tamp is swapped before Start(), which is why this test builds the scene itself instead of
    // using the fixture that starts it in SetUp.
    scene.cut->Tamp = &shown;
    scene.Start();
    world.DragObject(*scene.cover, {kAway});
    const SpritePtr& picture = shown.Get<UiImage>()->GetSprite();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->name, "case2");
    // The drawn phone is set to kPhoneScale, but a phone shown through a UiImage keeps its scale
    // of 1.
    EXPECT_FLOAT_EQ(shown.GetTransform().LocalScale().x, 1);
}

struct CaseShownCase {
    const char* name;
    // With neither flag set the picture is one below the level number, and level 0 stays at case0.
    // With oneTimeCaller at 1 or specialReturn set it carries the level number itself, up to the
    // last picture, so 23 gives case22.
    int levelNumber;
    int oneTimeCaller;
    bool specialReturn;
    const char* picture;
};

class CaseShown : public ::testing::TestWithParam<CaseShownCase> {};

TEST_P(CaseShown, IsThatOfTheCutScenesCustomer) {
    const CaseShownCase& c = GetParam();
    LevelWorld world;
    HandOver scene(world, c.levelNumber);
    // Both flags are written after the scene is built and before Start(), so they are in place
    // when DragPhone works out the customer's level.
    world.store().SetInt("oneTimeCaller", c.oneTimeCaller);
    GameManager::Instance->SpecialRetrun = c.specialReturn;
    scene.Start();
    // Dragging to a spot away from the phone is enough, because the picture is chosen without a
    // landing.
    world.DragObject(*scene.cover, {kAway});
    EXPECT_EQ(LevelWorld::SpriteName(scene.phone), c.picture);
    EXPECT_EQ(scene.drag->LvlNumber, CutScene::CustomerLevel());
    EXPECT_TRUE(world.Errors().empty());
}

// The name field becomes the test's suffix, so each must be unique and use only letters, digits or
// underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Levels, CaseShown,
                         ::testing::Values(CaseShownCase{"Plain", 3, 0, false, "case2"},
                                           CaseShownCase{"BackToTheModes", 16, 1, false, "case16"},
                                           CaseShownCase{"AfterARewardedLevel", 9, 0, true,
                                                         "case9"},
                                           CaseShownCase{"LastLevelCapped", 23, 1, false, "case22"},
                                           CaseShownCase{"NoLevelChosen", 0, 0, false, "case0"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cs
