// The pattern cut scene's controller on a small scene of its own: the case it shows for each
// stored case number, a stored choice the scene has no element for, the start of the cut,
// the stages and their countdown adverts, and the two ways out (the shop and home), each once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AddTimerScripts.h"
#include "ads/AdsManager.h"
#include "freestyle/CutPatreanScene.h"
#include "freestyle/FreeStyle.h"
#include "gestures/Dragobj.h"
#include "level/ColorChange.h"
#include "menus/loadingScene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/spline/SplineFollower.h"
#include "platform/spline/SplinePath.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "scenes/PersistentSingletons.h"
#include "state/GameManager.h"
#include "testworld/TestWorld.h"

namespace cs {
namespace {

constexpr int kCases = 7;  // one more than the frame table: case 6 keeps its frame
// The size the frame is built with; it should survive the start only for case 6, which has no
// entry in the table.
constexpr Vec2 kEditorFrame{400, 500};
constexpr const char* kScene = "PatCutScene";

// Plain pointers into the loaded scene, filled by BuildRig when the scene is loaded. The points
// are kept for case 1 alone, so a test that looks at them has to play case 1.
struct Rig {
    CutPatreanScene* scene = nullptr;
    SceneObject* frame = nullptr;
    SceneObject* maskObject = nullptr;
    std::vector<SceneObject*> cases, cuts, shades, points;
    std::vector<SplinePath*> paths;
    std::vector<SceneObject*> panels;
    SplineFollower* follower = nullptr;
    SpriteRenderer* background = nullptr;
    SceneObject* particles = nullptr;
};

// Called by the scene loader, so the rig is empty until Load has run. Each list gets one entry per
// case, at the same index, because the controller uses the case number to pick from all of them.
void BuildRig(Engine& engine, Rig& rig, bool withPathColour) {
    auto& scene = engine.CreateObject("CutPatreanScene");
    scene.SetActive(false);  // wired first, then enabled
    CutPatreanScene& c = scene.Add<CutPatreanScene>();
    rig.scene = &c;

    SceneObject& canvas = CreateCanvas(engine, "Canvas").Object();
    UiElementDef frameDef;
    frameDef.name = "ScreenShot";
    frameDef.sizeDelta = kEditorFrame;
    rig.frame = &CreateUiElement(engine, canvas, frameDef);
    rig.frame->Add<UiImage>();
    c.ScreenShot = rig.frame;

    rig.maskObject = &engine.CreateObject("Mask");
    rig.maskObject->GetTransform().SetPosition({0.5f, 1.5f, 0});
    // Differs from the scale the case should end up with, so a case that copied the mask's scale
    // would be noticed.
    rig.maskObject->GetTransform().SetLocalScale({2, 2, 1});
    c.masktarget = &rig.maskObject->Add<SpriteMask>();

    for (int i = 0; i < kCases; ++i) {
        const std::string n = std::to_string(i);
        SceneObject& shown = engine.CreateObject("Case" + n);
        shown.Add<BoxCollider>();
        // Child order matters: the body is child 0 and the outline child 1, and the accessories
        // stage hides child 1 only.
        engine.CreateObject("Body", &shown.GetTransform());
        engine.CreateObject("Outline", &shown.GetTransform());
        shown.SetActive(false);
        rig.cases.push_back(&shown);
        c.Cases.emplace_back(&shown);

        SceneObject& cut = engine.CreateObject("Cut" + n);
        // The first child starts off, because starting the cut has to turn it on along with its
        // parent. The row that may carry the PathColor is child 1.
        SceneObject& dock = engine.CreateObject("Dock", &cut.GetTransform());
        dock.SetActive(false);
        SceneObject& row = engine.CreateObject("Row", &cut.GetTransform());
        if (withPathColour) row.Add<PathColor>();
        for (int p = 0; p < 3; ++p) {
            SceneObject& point = engine.CreateObject("P" + std::to_string(p), &row.GetTransform());
            // The points start in the reached colour, so that turning them white at the start of
            // the cut is visible.
            point.Add<SpriteRenderer>().SetColor(ColorChange::kReached);
            if (i == 1) rig.points.push_back(&point);
        }
        cut.SetActive(false);
        rig.cuts.push_back(&cut);
        c.Cuts.emplace_back(&cut);

        SceneObject& shade = engine.CreateObject("Shade" + n);
        rig.shades.push_back(&shade);
        c.Shades.emplace_back(&shade);

        SplinePath& path = engine.CreateObject("Path" + n).Add<SplinePath>();
        // Case i has its path at y = i, so no two paths are alike.
        path.SetPoints({{0, static_cast<float>(i), 0}, {1, static_cast<float>(i), 0}});
        rig.paths.push_back(&path);
        c.Paths.emplace_back(&path);

        auto outline = std::make_shared<Sprite>();
        outline->name = "outline" + n;
        c.CasesMasks.push_back(outline);
    }
    for (int i = 0; i < 5; ++i) {
        SceneObject& panel = engine.CreateObject("Panal" + std::to_string(i));
        // Only the pattern stage's panel is showing, as the stages begin from there.
        panel.SetActive(i == CutPatreanScene::kPatternPanel);
        rig.panels.push_back(&panel);
        c.Panals.emplace_back(&panel);
    }
    SceneObject& cutter = engine.CreateObject("Cutter");
    cutter.SetActive(false);
    rig.follower = &cutter.Add<SplineFollower>();
    // No path is set here: the follower gets the path of the case being played when the cut
    // starts.
    rig.follower->pathAtRunTime = true;
    c.Cutter = rig.follower;
    SceneObject& background = engine.CreateObject("PanalBG");
    rig.background = &background.Add<SpriteRenderer>();
    c.PanalBG = &background;
    rig.particles = &engine.CreateObject("Particals");
    rig.particles->SetActive(false);
    c.Particals = rig.particles;
    c.actualCutter = &engine.CreateObject("ActualComb");
    // The stage changes leave their advert request with this object through its Instance, so the
    // scene needs one.
    engine.CreateObject("AddTimerScripts").Add<AddTimerScripts>();
    scene.SetActive(true);
}

class CutPatreanSceneTest : public ::testing::Test {
protected:
    TestWorld w;
    Rig rig;

    // The singletons and the stored choice have to be in place before Load, since the controller
    // reads them as it starts. The two frames then let it finish starting.
    void Play(int caseNumber, int mode = 2, bool withPathColour = true) {
        EnsurePersistentSingletons(w.engine());
        w.RegisterEmptyScenes({"Loading", "Shop", "FreeStyleSelection"});
        w.store().SetInt("CaseNumber", caseNumber);
        w.store().SetInt("ModeNumber", mode);
        w.engine().Scenes().Register(
            kScene, [this, withPathColour](Engine& e) { BuildRig(e, rig, withPathColour); });
        w.engine().Scenes().Load(kScene);
        w.Frames(2);
    }
};

TEST(CutPatreanSceneCasesTest, EachCaseGetsItsFrameMaskPlaceAndScale) {
    for (int c = 0; c < kCases; ++c) {
        SCOPED_TRACE(c);
        // A fresh world for each case, so neither the stored numbers nor an earlier scene carries
        // over to the next.
        TestWorld w;
        Rig rig;
        EnsurePersistentSingletons(w.engine());
        w.store().SetInt("CaseNumber", c);
        w.store().SetInt("ModeNumber", 2);
        w.engine().Scenes().Register(kScene, [&rig](Engine& e) { BuildRig(e, rig, true); });
        w.engine().Scenes().Load(kScene);
        w.Frames(1);

        Vec2 frame = rig.frame->Get<RectTransform>()->SizeDelta();
        // Cases 0 to 5 take their size from the table; case 6 lies past its end and keeps 400 by
        // 500.
        Vec2 expected = c < 6 ? FreeStyle::kFrameSizes[c] : kEditorFrame;
        EXPECT_EQ(frame, expected);
        EXPECT_EQ(rig.frame->Get<UiImage>()->GetSprite(), rig.scene->CasesMasks[c]);
        EXPECT_EQ(rig.maskObject->Get<SpriteMask>()->sprite, rig.scene->CasesMasks[c]);
        for (int other = 0; other < kCases; ++other)
            EXPECT_EQ(rig.cases[other]->ActiveSelf(), other == c) << other;
        Transform& shown = rig.cases[c]->GetTransform();
        EXPECT_EQ(shown.Position(), (Vec3{0.5f, 1.5f, 0}));
        EXPECT_EQ(shown.LocalScale(), FreeStyle::kCaseScale) << "not the mask's (2, 2)";
        // The mask itself is rescaled too, from (2, 2) to the same scale as the case.
        EXPECT_EQ(rig.maskObject->GetTransform().LocalScale(), FreeStyle::kCaseScale);
        EXPECT_EQ(rig.scene->CaseShown(), c);
        EXPECT_TRUE(w.Errors().empty()) << w.Errors()[0];
    }
}

TEST(CutPatreanSceneCasesTest, AStoredChoiceTheSceneLacksPlaysZeroAndSaysSo) {
    struct Stored {
        int caseNumber, mode;
        const char* logged;
    };
    // The scene has cases 0 to 6, so 9 and -1 miss on either side. Each row has one bad number
    // beside one good one: mode 2 or case 3.
    for (Stored s : {Stored{9, 2, "\"CaseNumber\" 9"}, Stored{-1, 2, "\"CaseNumber\" -1"},
                     Stored{3, 3, "\"ModeNumber\" 3"}, Stored{3, 12, "\"ModeNumber\" 12"}}) {
        SCOPED_TRACE(s.logged);
        TestWorld w;
        Rig rig;
        EnsurePersistentSingletons(w.engine());
        w.store().SetInt("CaseNumber", s.caseNumber);
        w.store().SetInt("ModeNumber", s.mode);
        w.engine().Scenes().Register(kScene, [&rig](Engine& e) { BuildRig(e, rig, true); });
        w.engine().Scenes().Load(kScene);
        w.Frames(1);
        ASSERT_EQ(w.Errors().size(), 1u);
        EXPECT_NE(w.Errors()[0].find(s.logged), std::string::npos) << w.Errors()[0];
        // Only the bad number falls back to 0. A stored case 9 with mode 2 plays case 0 in mode 2,
        // and case 3 with mode 12 plays case 3 in mode 0.
        bool caseWrong = s.caseNumber != 3;
        EXPECT_EQ(rig.scene->CaseShown(), caseWrong ? 0 : 3);
        EXPECT_EQ(rig.scene->ModeShown(), caseWrong ? 2 : 0);
        EXPECT_TRUE(rig.cases[caseWrong ? 0 : 3]->ActiveSelf());
    }
}

TEST_F(CutPatreanSceneTest, CuttingShowsTheCaseCutSetPutsTheCutterOnItsPathAndWhitensThePath) {
    Play(1);
    rig.scene->CutObjects();
    EXPECT_TRUE(rig.cuts[1]->ActiveSelf());
    EXPECT_TRUE(rig.cuts[1]->Child(0)->ActiveSelf()) << "the first child comes on with it";
    EXPECT_FALSE(rig.cuts[0]->ActiveSelf());
    EXPECT_FALSE(rig.shades[1]->ActiveSelf());
    EXPECT_TRUE(rig.shades[0]->ActiveSelf());
    EXPECT_EQ(rig.follower->path.Get(), rig.paths[1]);
    EXPECT_TRUE(rig.follower->Object().ActiveSelf());
    // The controller finds the path object by its PathColor among the cut set's children, here the
    // row.
    EXPECT_EQ(rig.scene->pathObject.Get(), rig.cuts[1]->Child(1));
    for (SceneObject* point : rig.points)
        EXPECT_EQ(point->Get<SpriteRenderer>()->GetColor(), (Color{1, 1, 1, 1}));
    // The background fades out over time, so its alpha is read only after 0.6 seconds.
    w.Seconds(0.6);
    EXPECT_NEAR(rig.background->GetColor().a, 0, 1e-5f);

    // Once only: a second call changes nothing.
    rig.shades[1]->SetActive(true);
    // The first call hid this shade and the test has just shown it again; a second call that did
    // any work would hide it once more.
    rig.scene->CutObjects();
    EXPECT_TRUE(rig.shades[1]->ActiveSelf());
    EXPECT_TRUE(w.Errors().empty()) << w.Errors()[0];
}

TEST_F(CutPatreanSceneTest, ACutSetWithoutAPathColourIsLoggedAndTheCutStillStarts) {
    Play(1, 2, false);
    rig.scene->CutObjects();
    // With no PathColor the path object stays null and one error names the cut set, but the cutter
    // is still switched on.
    EXPECT_EQ(rig.scene->pathObject.Get(), nullptr);
    EXPECT_TRUE(rig.follower->Object().ActiveSelf());
    ASSERT_EQ(w.Errors().size(), 1u);
    EXPECT_NE(w.Errors()[0].find("'Cut1' has no PathColor"), std::string::npos) << w.Errors()[0];
}

TEST(CutPatreanSceneStagesTest, TheStagesChangeEitherWayAndAskForTheCountdownOnlyWithInGameAds) {
    for (bool adsOn : {false, true}) {
        SCOPED_TRACE(adsOn);
        TestWorld fresh;
        Rig r;
        EnsurePersistentSingletons(fresh.engine());
        fresh.store().SetInt("CaseNumber", 2);
        fresh.store().SetInt("ModeNumber", 2);
        fresh.engine().Scenes().Register(kScene, [&r](Engine& e) { BuildRig(e, r, true); });
        fresh.engine().Scenes().Load(kScene);
        fresh.Frames(1);
        // Set after the scene has started, so the switch must be read at each stage change and not
        // remembered from the start.
        GameManager::Instance->SetIsInGameAdsOn(adsOn);

        r.scene->NextAsseccories();
        EXPECT_EQ(AddTimerScripts::Instance->AdPlacemnt,
                  adsOn ? "NextAccesories_inter_PatCutScene" : "");
        // The panels go from 2 to 3 and then to 4, one hidden as the next is shown, with or
        // without adverts.
        EXPECT_FALSE(r.panels[2]->ActiveSelf());
        EXPECT_TRUE(r.panels[3]->ActiveSelf());
        // Leaving the pattern stage turns off the case's collider and its outline, while its body
        // stays in view.
        EXPECT_FALSE(r.cases[2]->Get<BoxCollider>()->Enabled());
        EXPECT_FALSE(r.cases[2]->Child(1)->ActiveSelf());
        EXPECT_TRUE(r.cases[2]->Child(0)->ActiveSelf());

        r.scene->NextStiker();
        EXPECT_EQ(AddTimerScripts::Instance->AdPlacemnt,
                  adsOn ? "NextStriker_inter_PatCutScene" : "");
        EXPECT_FALSE(r.panels[3]->ActiveSelf());
        EXPECT_TRUE(r.panels[4]->ActiveSelf());
    }
}

TEST_F(CutPatreanSceneTest, TheShopComesTwoAndAHalfSecondsAfterTheEndOnce) {
    Play(0);
    // Set to other values by hand, so that the return to 0 can be seen.
    Dragobj::a = 3;
    Dragobj::b = 2;
    rig.scene->MovetoShop();
    // The second call must neither start another wait nor log an error.
    rig.scene->MovetoShop();
    EXPECT_EQ(Dragobj::a, 0);
    EXPECT_EQ(Dragobj::b, 0);
    EXPECT_TRUE(rig.particles->ActiveSelf());
    // 2.4 seconds is just short of the 2.5 second wait, and 0.2 more takes it past.
    w.Seconds(2.4);
    EXPECT_EQ(w.engine().Scenes().ActiveName(), kScene);
    w.Seconds(0.2);
    EXPECT_EQ(w.engine().Scenes().ActiveName(), "Loading");
    // The scene is left by way of "Loading", which is told here where to go next.
    EXPECT_EQ(loadingScene::sceneToBeLoad, "Shop");
    EXPECT_TRUE(GameManager::Instance->PackaAdd);
    EXPECT_TRUE(w.Errors().empty()) << w.Errors()[0];
}

TEST_F(CutPatreanSceneTest, HomeLeavesForTheSelectionWithThisScenesEventsOnce) {
    Play(0);
    Dragobj::a = 4;
    rig.scene->FreeStyleTypebutton();
    rig.scene->FreeStyleTypebutton();
    rig.scene->MovetoShop();  // already leaving
    EXPECT_EQ(Dragobj::a, 0);
    // The particles come on when leaving for the shop, so their staying off shows that the late
    // MovetoShop did nothing.
    EXPECT_FALSE(rig.particles->ActiveSelf());
    EXPECT_EQ(loadingScene::sceneToBeLoad, "FreeStyleSelection");
    EXPECT_TRUE(GameManager::Instance->PackaAdd);
    // One frame is enough here, since going home has no wait as the way to the shop has.
    w.Frames(1);
    EXPECT_EQ(w.engine().Scenes().ActiveName(), "Loading");
    // The same click is reported under two spellings, with the scene's capitals for one service
    // and in lower case for the other. A count of 1 shows that the second press sent nothing.
    EXPECT_EQ(w.EventCount("PatCutScene_home_btn_click", "firebase"), 1);
    EXPECT_EQ(w.EventCount("patcutscene_home_btn_click", "gameanalytics"), 1);
}

TEST_F(CutPatreanSceneTest, TheBannersChangeAtTheStartThenAfterAFifthAndAfterASecond) {
    Play(0);
    // A reference, so the checks below see calls added later.
    const auto& calls = AdsManager::Instance->calls;
    EXPECT_EQ(calls, (std::vector<std::string>{"DisableLastActive"}));
    EXPECT_FALSE(AdsManager::Instance->CanBannerHideBottom());
    // The waits add up to 0.15, 0.25, 0.95 and 1.05 seconds, besides the two frames in Play, and
    // so fall on either side of the changes at 0.2 and 1 second.
    w.Seconds(0.15);
    EXPECT_EQ(calls.size(), 1u);
    w.Seconds(0.1);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"DisableLastActive", "ShowBannerTop", "HideBannerBottom"}));
    EXPECT_TRUE(AdsManager::Instance->CanBannerHideBottom());
    w.Seconds(0.7);
    EXPECT_EQ(calls.size(), 3u);
    w.Seconds(0.1);
    EXPECT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls.back(), "HideBannerBottom");
}

TEST_F(CutPatreanSceneTest, TheDragToolReadsTheVisibleCutterFromTheScene) {
    Play(0);
    CutterSource* source = FindCutterSource(w.engine());
    // The controller is itself the source that the search finds, so the drag tool can ask for the
    // visible cutter without knowing this scene's type.
    ASSERT_EQ(source, rig.scene);
    EXPECT_EQ(source->ActualCutter(), rig.scene->actualCutter.Get());
}

}  // namespace
}  // namespace cs
