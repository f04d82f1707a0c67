// The free style scene's controller, on the real "freeStyleGameplay" scene: the stored case
// and mode (and the ones the scene has no element for), the glitter mode's late first tool,
// the stages and the two ways out; and on a small fixture, the outline frame per case.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ads/AdsManager.h"
#include "freestyle/FreeStyle.h"
#include "freestyle/FreeStyleRig.h"
#include "gestures/Dragobj.h"
#include "level/collisionScript.h"
#include "menus/loadingScene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/services/AdLog.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "scenes/freestyle/FreeStyleScene.h"
#include "state/GameManager.h"
#include "testworld/TestWorld.h"

namespace cs {
namespace {

// Checks the free style controller from two sides. Played opens the registered scene with a stored
// case and mode and then calls the controller's button handlers directly, while Rig builds a small
// controller by hand, so that its fields can be altered before Start() switches it on. The stored
// numbers are read at start-up, so both write them first and no test changes them later. Results
// are read from active flags, colliders, the error list and the ad and event records. Delayed
// steps are tested just before and just after their moment by running world time.
int ErrorsWith(const TestWorld& world, const std::string& text) {
    return static_cast<int>(std::count_if(
        world.Errors().begin(), world.Errors().end(),
        [&](const std::string& error) { return error.find(text) != std::string::npos; }));
}

// The scene has to be open before the controller can be looked up in it. The pointer leads into
// the world held here, so it must not outlive this struct.
struct Played {
    TestWorld world;
    FreeStyle* controller = nullptr;

    Played(int caseNumber, int mode) {
        OpenFreeStyleScene(world, RegisterFreeStyleScene, "freeStyleGameplay", caseNumber, mode);
        controller = world.engine().FindBehaviour<FreeStyle>();
    }
    // Indexes without a range check, so the caller keeps to cases the scene has; the tests here
    // use 0 to 5.
    SceneObject& Case(int i) { return *controller->Cases[static_cast<size_t>(i)]; }
    bool PanelShown(int i) { return controller->Panals[static_cast<size_t>(i)]->ActiveSelf(); }
};

// A stored pair beside the pair that must appear. The two differ where a stored number cannot be
// used, as with case 99, which must show case 0. The error is a fragment looked for inside the
// message, not the full text.
struct StoredChoice {
    int caseNumber, mode;
    int caseShown, modeShown;
    const char* error;  // nullptr: none
};

class FreeStyleStored : public ::testing::TestWithParam<StoredChoice> {};

// Compares the controller's own answer with what is really active, so a controller that reports
// the right case but shows another one fails.
TEST_P(FreeStyleStored, PlaysTheStoredCaseAndModeOrCaseAndModeZero) {
    const StoredChoice& choice = GetParam();
    Played play(choice.caseNumber, choice.mode);
    ASSERT_NE(play.controller, nullptr);
    EXPECT_EQ(play.controller->CaseShown(), choice.caseShown);
    EXPECT_EQ(play.controller->ModeShown(), choice.modeShown);
    // Goes over all six cases, because a fallback that switched case 0 on but left another one
    // showing would pass a check of case 0 alone.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(play.Case(i).ActiveSelf(), i == choice.caseShown) << "case " << i;
    EXPECT_TRUE(play.PanelShown(choice.modeShown));
    // The mask has to be picked with the case that is shown, not the one stored: with 99 stored,
    // the sprite expected is entry 0.
    EXPECT_EQ(play.controller->masktarget->sprite,
              play.controller->CasesMasks[static_cast<size_t>(choice.caseShown)]);
    // One match and one error in total: a bad number is reported once, and falling back must not
    // bring a second complaint.
    if (choice.error) {
        EXPECT_EQ(ErrorsWith(play.world, choice.error), 1) << choice.error;
        EXPECT_EQ(play.world.Errors().size(), 1u);
    } else {
        // The message after << is evaluated only when the check fails, so front() is not called on
        // an empty list.
        EXPECT_TRUE(play.world.Errors().empty()) << play.world.Errors().front();
    }
}

// Case and mode fall back separately: {2, 7} keeps case 2 and drops only the mode to 0. Each
// failing row has a single bad number, since the test accepts exactly one error.
INSTANTIATE_TEST_SUITE_P(
    Choices, FreeStyleStored,
    ::testing::Values(StoredChoice{3, 0, 3, 0, nullptr}, StoredChoice{5, 1, 5, 1, nullptr},
                      StoredChoice{99, 0, 0, 0, "\"CaseNumber\" 99"},
                      StoredChoice{-1, 0, 0, 0, "\"CaseNumber\" -1"},
                      StoredChoice{2, 7, 2, 0, "\"ModeNumber\" 7"},
                      // The accessory panel is a later stage, never a first one.
                      StoredChoice{2, 3, 2, 0, "\"ModeNumber\" 3"}));

TEST(FreeStyleModes, GlitterToolsAtOnceTheirFirstToolAfterAMoment) {
    Played play(1, FreeStyle::kGlitterMode);
    SceneObject& glitter = *play.controller->FirstSteps[1];
    EXPECT_TRUE(play.controller->GlittersPerant->ActiveSelf());
    EXPECT_FALSE(play.controller->FirstSteps[0]->ActiveSelf()) << "no spray bottle";
    // Stops 0.1 s short of the delay, where the tool must still be hidden; the 0.15 s that follow
    // end 0.05 s past it.
    play.world.Seconds(FreeStyle::kFirstGlitterToolDelay - 0.1);
    EXPECT_FALSE(glitter.ActiveSelf());
    play.world.Seconds(0.15);
    EXPECT_TRUE(glitter.ActiveSelf());
}

TEST(FreeStyleModes, SprayModeShowsTheBottleAndHidesTheGlitterTools) {
    Played play(0, FreeStyle::kSprayMode);
    EXPECT_TRUE(play.controller->FirstSteps[0]->ActiveSelf());
    EXPECT_FALSE(play.controller->GlittersPerant->ActiveSelf());
    // Looked at after a wait because the glitter tool comes late in its own mode; straight after
    // opening, it would be hidden in either mode.
    play.world.Seconds(2);
    EXPECT_FALSE(play.controller->FirstSteps[1]->ActiveSelf());
}

TEST(FreeStyleStages, NextGoesFromTheModeToAccessoriesToStickers) {
    Played play(2, FreeStyle::kSprayMode);
    FreeStyle& controller = *play.controller;
    controller.NextAsseccories();
    std::vector<AdRecord> records;  // the game's requests (the networks' loads left out)
    for (const AdRecord& r : play.world.engine().System<AdLog>().Records())
        if (r.action == "request") records.push_back(r);
    // One request for the whole step, its placement made of the handler's name, the advert's kind
    // and the scene's name.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].placement, "NextAsseccories_inter_freeStyleGameplay");
    EXPECT_EQ(records[0].kind, "interstitial");
    EXPECT_FALSE(controller.FirstSteps[0]->ActiveSelf());
    EXPECT_FALSE(play.PanelShown(0));
    EXPECT_TRUE(play.PanelShown(FreeStyle::kAccessoryPanel));
    // The collider and the second child are switched off on their own, because switching off the
    // whole case would take it from the screen along with them.
    EXPECT_FALSE(play.Case(2).Get<BoxCollider>()->Enabled());
    EXPECT_FALSE(play.Case(2).Child(1)->ActiveSelf()) << "the spray cells go";
    EXPECT_TRUE(play.Case(2).ActiveSelf());

    controller.NextStiker();
    EXPECT_FALSE(play.PanelShown(FreeStyle::kAccessoryPanel));
    EXPECT_TRUE(play.PanelShown(FreeStyle::kStickerPanel));
    EXPECT_EQ(records.size(), 1u) << "no advert before the stickers";
    EXPECT_TRUE(play.world.Errors().empty()) << play.world.Errors().front();
}

TEST(FreeStyleStages, GlitterNextSwitchesTheGlitterCollidersOff) {
    Played play(0, FreeStyle::kGlitterMode);
    SceneObject& tool = play.world.Create("GlitterTool");
    auto& box = tool.Add<BoxCollider>();
    // A collider the scene knows nothing of, added to the list by hand, shows that Next goes by
    // the list's entries.
    play.controller->GlitterObjs.push_back(&box);
    // Time runs before Next because the first tool comes late; without the wait, the check that it
    // is hidden could pass merely because it had not come yet.
    play.world.Seconds(1.5);
    play.controller->NextAsseccories();
    EXPECT_FALSE(box.Enabled());
    EXPECT_FALSE(play.controller->FirstSteps[1]->ActiveSelf());
    EXPECT_FALSE(play.PanelShown(FreeStyle::kGlitterMode));
}

// This mode has a panel but no tool to put away, so Next must change panels without reporting an
// error.
TEST(FreeStyleStages, PatternModeHereHasNoFirstToolAndNextSkipsIt) {
    Played play(4, FreeStyle::kPatternMode);
    EXPECT_EQ(play.controller->ModeShown(), FreeStyle::kPatternMode);
    EXPECT_TRUE(play.PanelShown(FreeStyle::kPatternMode));
    EXPECT_FALSE(play.controller->FirstSteps[0]->ActiveSelf());
    play.controller->NextAsseccories();
    EXPECT_FALSE(play.PanelShown(FreeStyle::kPatternMode));
    EXPECT_TRUE(play.PanelShown(FreeStyle::kAccessoryPanel));
    EXPECT_TRUE(play.world.Errors().empty()) << play.world.Errors().front();
}

TEST(FreeStyleLeaving, ShopCelebratesThenLeavesOnceWhateverIsPressed) {
    Played play(0, FreeStyle::kSprayMode);
    // Both are static and outlive a scene, so they are set to something other than 0 to make the
    // reset visible.
    Dragobj::a = 3;
    Dragobj::b = 2;
    play.controller->MovetoShop();
    EXPECT_EQ(Dragobj::a, 0);
    EXPECT_EQ(Dragobj::b, 0);
    EXPECT_TRUE(play.controller->Particals->ActiveSelf());
    // Presses made while the celebration runs must be ignored. The missing home event shows that
    // the second handler stopped early, and the Shop destination below that it did not replace the
    // first choice.
    play.controller->MovetoShop();
    play.controller->FreeStyleTypebutton();
    EXPECT_EQ(play.world.EventCount("freeStyleGameplay_home_btn_click"), 0);
    // Brackets the departure: 0.1 s before the delay the scene is still up, and 0.2 s later, 0.1 s
    // past it, Loading has taken over with the Shop as its destination.
    play.world.Seconds(FreeStyle::kShopDelay - 0.1);
    EXPECT_EQ(play.world.engine().Scenes().ActiveName(), "freeStyleGameplay");
    play.world.Seconds(0.2);
    EXPECT_EQ(play.world.engine().Scenes().ActiveName(), "Loading");
    EXPECT_EQ(loadingScene::sceneToBeLoad, "Shop");
    EXPECT_TRUE(GameManager::Instance->PackaAdd);
    EXPECT_TRUE(play.world.Errors().empty()) << play.world.Errors().front();
}

TEST(FreeStyleLeaving, HomeLeavesForTheSelectionOnceWithItsEventPair) {
    Played play(0, FreeStyle::kSprayMode);
    Dragobj::a = 1;
    // Leaves without the shop's delay, so the destination is read with no time run. The second
    // press must not double the events, and the shop press after it must not start the
    // celebration.
    play.controller->FreeStyleTypebutton();
    play.controller->FreeStyleTypebutton();
    play.controller->MovetoShop();
    EXPECT_EQ(Dragobj::a, 0);
    EXPECT_EQ(loadingScene::sceneToBeLoad, "FreeStyleSelection");
    EXPECT_TRUE(GameManager::Instance->PackaAdd);
    EXPECT_EQ(play.world.EventCount("freeStyleGameplay_home_btn_click"), 1);
    EXPECT_EQ(play.world.EventCount("freestylegameplay_home_btn_click"), 1);
    EXPECT_FALSE(play.controller->Particals->ActiveSelf()) << "the shop button did nothing";
    // Runs past the shop's delay, because a shop departure started by mistake would change the
    // destination only then.
    play.world.Seconds(FreeStyle::kShopDelay + 0.5);
    EXPECT_EQ(loadingScene::sceneToBeLoad, "FreeStyleSelection");
}

TEST(FreeStyleStart, BannersAndTheBodyColliders) {
    Played play(0, FreeStyle::kSprayMode);
    // The list must hold one collider for each child of the parent, so that switching all of them
    // on leaves no part of the body out.
    ASSERT_EQ(play.controller->colliders.size(),
              play.controller->collidersParent->GetTransform().Children().size());
    for (auto& box : play.controller->colliders) EXPECT_FALSE(box->Enabled());
    play.controller->enableAllColliders();
    for (auto& box : play.controller->colliders) EXPECT_TRUE(box->Enabled());

    // Some banner calls may come late, so the list is read after a wait. It is compared whole,
    // which fixes the order of the calls and the repeated last one.
    play.world.Seconds(1.1);
    const auto& calls = AdsManager::Instance->calls;
    EXPECT_EQ(calls, (std::vector<std::string>{"DisableLastActive", "ShowBannerTop",
                                               "HideBannerBottom", "HideBannerBottom"}));
    EXPECT_TRUE(AdsManager::Instance->CanBannerHideBottom());
}

// ---------------------------------------------------------------- a small fixture

// A controller over seven plain cases (the seventh has no frame size of its own), built by
// hand; `mode` is stored before it is enabled.
struct Rig {
    // Holds the objects that the pointers below lead to, so those are good only while this world
    // lives.
    TestWorld world;
    FreeStyle* controller = nullptr;
    RectTransform* frame = nullptr;

    // Fills the fields the controller needs but does not start it, so a test can still add a
    // component or shorten a list before calling Start().
    explicit Rig(int caseNumber, int mode = 0) {
        world.store().SetInt("CaseNumber", caseNumber);
        world.store().SetInt("ModeNumber", mode);
        SceneObject& holder = world.Create("Controller");
        // Switched off before the controller is added, so that it does not start with its fields
        // still empty.
        holder.SetActive(false);
        auto& c = holder.Add<FreeStyle>();
        SceneObject& canvas = CreateCanvas(world.engine(), "Canvas").Object();
        UiElementDef def;
        def.name = "ScreenShot";
        // A size that no listed case sets, so a case without a size of its own can be told by the
        // frame keeping 10 by 20.
        def.sizeDelta = {10, 20};
        SceneObject& shot = CreateUiElement(world.engine(), canvas, def);
        shot.Add<UiImage>();
        frame = shot.Get<RectTransform>();
        c.ScreenShot = &shot;
        SceneObject& maskObject = world.Create("Mask");
        // Away from the origin, so that a case moved onto the mask differs from one left where it
        // was created.
        maskObject.GetTransform().SetPosition({0.5f, 1, 0});
        c.masktarget = &maskObject.Add<SpriteMask>();
        // Cases start hidden and with their colliders off, so whatever is on after Start() was
        // switched on by the controller. CasesMasks gets an entry for each case to keep the two
        // lists the same length.
        for (int i = 0; i < 7; ++i) {
            SceneObject& phone = world.Create("Case" + std::to_string(i));
            world.Create("Top", &phone);
            world.Create("Cells", &phone);
            phone.Add<BoxCollider>().SetEnabled(false);
            phone.SetActive(false);
            c.Cases.push_back(&phone);
            c.CasesMasks.push_back(nullptr);
        }
        for (const char* name : {"Bottle", "Glitter"}) {
            SceneObject& tool = world.Create(name);
            tool.SetActive(false);
            c.FirstSteps.push_back(&tool);
        }
        // Five is the number the controller asks for; the last test cuts the list to three to see
        // it refuse.
        for (int i = 0; i < 5; ++i) {
            SceneObject& panel = world.Create("Panel" + std::to_string(i));
            panel.SetActive(false);
            c.Panals.push_back(&panel);
        }
        c.GlittersPerant = &world.Create("Glitters");
        c.prefab = &world.Create("Prefab");
        c.prefab->Add<SpriteRenderer>();
        c.paintcolor = Color{0.2f, 0.4f, 0.6f, 1};
        c.collidersParent = &world.Create("Body");
        c.Particals = &world.Create("Particals");
        controller = &c;
    }
    void Start() {
        // Switching the holder on lets the controller start, and the frame gives that start-up
        // time to run before anything is checked.
        controller->Object().SetActive(true);
        world.Frames(1);
    }
};

struct FrameCase {
    int caseNumber;
    Vec2 size;
};

class FreeStyleFrame : public ::testing::TestWithParam<FrameCase> {};

TEST_P(FreeStyleFrame, TheOutlineFrameTakesTheSizeOfItsCase) {
    Rig rig(GetParam().caseNumber);
    rig.Start();
    EXPECT_FLOAT_EQ(rig.frame->SizeDelta().x, GetParam().size.x);
    EXPECT_FLOAT_EQ(rig.frame->SizeDelta().y, GetParam().size.y);
    SceneObject& shown = *rig.controller->Cases[static_cast<size_t>(GetParam().caseNumber)];
    EXPECT_TRUE(shown.ActiveSelf());
    Vec3 at = shown.GetTransform().Position();
    EXPECT_FLOAT_EQ(at.x, 0.5f);
    EXPECT_FLOAT_EQ(at.y, 1);
    // Case and mask must share one scale as well as one place, or the mask's outline would not fit
    // the case.
    EXPECT_EQ(shown.GetTransform().LocalScale(), FreeStyle::kCaseScale);
    EXPECT_EQ(rig.controller->masktarget->GetTransform().LocalScale(), FreeStyle::kCaseScale);
    EXPECT_EQ(rig.controller->prefab->Get<SpriteRenderer>()->GetColor(),
              rig.controller->paintcolor);
    EXPECT_TRUE(rig.world.Errors().empty()) << rig.world.Errors().front();
}

// Cases 0 and 2 share a width and differ in height, so both sides of the frame count. Case 6 has
// no size of its own and must leave the frame as built.
INSTANTIATE_TEST_SUITE_P(Cases, FreeStyleFrame,
                         ::testing::Values(FrameCase{0, {543, 931.5f}},
                                           FrameCase{2, {543, 1202.653f}},
                                           FrameCase{3, {780.5f, 991.7f}},
                                           FrameCase{5, {592.3418f, 958}},
                                           FrameCase{6, {10, 20}}));  // the scene's own size

TEST(FreeStyleCase, ASprayContactOnTheCaseIsSwitchedOnInTheSprayModeOnly) {
    for (int mode : {FreeStyle::kSprayMode, FreeStyle::kGlitterMode}) {
        // A new rig for each mode, because the mode is stored before the controller starts and the
        // component must begin switched off both times.
        Rig rig(1, mode);
        SceneObject& phone = *rig.controller->Cases[1];
        auto& paint = phone.Add<collisionScript>();
        paint.SetEnabled(false);
        rig.Start();
        EXPECT_EQ(paint.Enabled(), mode == FreeStyle::kSprayMode) << "mode " << mode;
        EXPECT_EQ(phone.Get<BoxCollider>()->Enabled(), mode == FreeStyle::kSprayMode);
    }
}

TEST(FreeStyleCase, WithoutItsPanelsTheControllerDoesNothing) {
    Rig rig(1);
    // Three entries are too few for the controller but still leave entry 0 to look at afterwards.
    rig.controller->Panals.resize(3);
    rig.Start();
    EXPECT_FALSE(rig.controller->Cases[1]->ActiveSelf());
    EXPECT_FALSE(rig.controller->FirstSteps[0]->ActiveSelf());
    EXPECT_GE(ErrorsWith(rig.world, "Panals (needs 5 entries, has 3)"), 1);
    // Pressing Next on a controller that refused to start must change nothing, so the first panel
    // stays hidden.
    rig.controller->NextAsseccories();
    EXPECT_FALSE(rig.controller->Panals[0]->ActiveSelf());
}

}  // namespace
}  // namespace cs
