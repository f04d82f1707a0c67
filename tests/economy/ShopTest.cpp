// The shop's catalogue and customise mode: what the first and later visits do, playing a
// cover, leaving once however often the way out is pressed, the customise slots coming back at
// their size after being shrunk away, the panel, and the bob of the last open cover.
#include <gtest/gtest.h>

#include "ShopRig.h"
#include "economy/Shop.h"
#include "effects/HeartBeatAnimationEffect.h"
#include "menus/CutScene.h"
#include "menus/LevelBob.h"
#include "menus/loadingScene.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/ScrollView.h"

namespace cs {
namespace {

// Each test builds a ShopWorld, lets OpenShop assemble a scene around one Shop and run its first
// frame, then calls the shop's operations and reads the outcome from the store, the singletons,
// the recorded events and the loaded scenes. Anything the shop reads while starting, such as saved
// keys or GameManager flags, has to be set before OpenShop. Timed effects are checked on both
// sides of their end by advancing the world in small steps, so the waits in the tests belong to
// the durations in the shop.
constexpr int kCovers = 5;
// The covers differ in x but share this height, so a bob shows as a cover rising above it.
constexpr float kCoverY = 40;

// Handles to what OpenShop built. Levels count from 1 but covers from 0, so covers[1] is "Level2".
// The customise and shopBtn handles reach the same object, and hint is both the customise panel
// and the carrier of hintTween.
struct ShopScene {
    Handle<Shop> shop;
    std::vector<Handle<SceneObject>> covers, slots;
    Handle<SceneObject> hint, customise, panal, panalbg;
    Handle<Button> shopBtn;
    Handle<ScrollView> scroll;
    Handle<TweenAnimation> hintTween;
};

// Wires every reference inside the builder given to OpenScene, then runs one frame, so a caller
// gets a shop whose start-up has already taken effect.
ShopScene OpenShop(ShopWorld& w) {
    ShopScene s;
    w.OpenScene("Shop", [&] {
        Shop& shop = w.Element("ShopRoot").Add<Shop>();
        s.shop = &shop;
        for (int level = 1; level <= kCovers; ++level) {
            SceneObject& cover = w.Element("Level" + std::to_string(level));
            cover.GetTransform().SetLocalPosition({level * 10.0f, kCoverY, 0});
            s.covers.push_back(&cover);
            shop.myLevels.push_back(&cover);
        }
        for (int i = 0; i < 3; ++i) {
            SceneObject& slot = w.Element("Slot" + std::to_string(i));
            // A size other than 1 lets the customise test tell a slot restored to its own scale
            // from one simply reset to full size.
            slot.GetTransform().SetLocalScale({0.9f, 0.9f, 1});
            slot.SetActive(false);
            s.slots.push_back(&slot);
            shop.Buttoms.push_back(&slot);
        }
        SceneObject& view = w.Element("Covers");
        s.scroll = &view.Add<ScrollView>();
        // Switched off here so that an enabled scroll view after opening can only be the shop's
        // doing; the pulse below starts off for the same reason.
        s.scroll->SetEnabled(false);
        shop.scroll = s.scroll;
        Button& customise = w.ButtonOn("Customise");
        customise.Object().Add<HeartBeatAnimationEffect>().SetEnabled(false);
        s.customise = &customise.Object();
        s.shopBtn = &customise;
        shop.CustumBtn = s.customise;
        shop.shopBtn = s.shopBtn;
        s.hint = &w.Element("Hint");
        TweenAnimation& tween = s.hint->Add<TweenAnimation>();
        tween.kind = TweenAnimationKind::LocalMove;
        tween.endValue = {0, 50, 0};
        // Without autoplay, a playing tween proves that the shop started it.
        tween.autoplay = false;
        tween.id = "playCustumAnimation";
        s.hintTween = &tween;
        shop.shopCustomAnim = &tween;
        shop.CustumizePanal = s.hint;
        s.panalbg = &w.Element("Backdrop");
        // The card is a child of the backdrop, so hiding the backdrop too early would cut off the
        // card's shrinking.
        s.panal = &w.Element("Card", s.panalbg.Get());
        shop.panal = s.panal;
        shop.panalbg = s.panalbg;
        // Indexed by the level number itself, not by level minus one: 24 entries serve covers 1 to
        // 23, and only cover 7 is rewarded.
        shop.isRward.assign(24, false);
        shop.isRward[7] = true;
    });
    w.Frames(1);
    return s;
}

bool Pulsing(const ShopScene& s) {
    return s.customise->Get<HeartBeatAnimationEffect>()->Enabled();
}

// A store without "shopToturial" makes this a first visit, and opening writes the key, so the next
// visit is a later one. Both GameManager flags are raised beforehand to show that the shop clears
// them.
TEST(Shop, TheFirstVisitPlaysTheCustomiseHintAndHoldsTheButtonBackForASecond) {
    ShopWorld w;
    GameManager::Instance->SpecialRetrun = GameManager::Instance->RewardedLvl = true;
    ShopScene s = OpenShop(w);
    EXPECT_EQ(w.store().GetInt("shopToturial"), 1);
    EXPECT_EQ(w.store().GetInt("UserFlowCanged"), 2);
    EXPECT_FALSE(GameManager::Instance->SpecialRetrun);
    EXPECT_FALSE(GameManager::Instance->RewardedLvl);
    EXPECT_FLOAT_EQ(SoundManager::instance->BG->Volume(), Shop::kMusicVolume);
    EXPECT_FALSE(s.shopBtn->Interactable());
    EXPECT_TRUE(Pulsing(s));
    EXPECT_TRUE(s.hintTween->GetTween().IsPlaying());
    EXPECT_FALSE(s.scroll->Enabled()) << "the first visit keeps the catalogue still";
    // 0.9 seconds stays short of the one-second hold; the further 0.2 brings the total to 1.1 and
    // passes it.
    w.Seconds(0.9);
    EXPECT_FALSE(s.shopBtn->Interactable());
    w.Seconds(0.2);
    EXPECT_TRUE(s.shopBtn->Interactable());
}

// The saved key alone turns this into a later visit; nothing else in the setup differs from the
// first-visit scene.
TEST(Shop, ALaterVisitLetsTheCatalogueScrollWithoutTheHint) {
    ShopWorld w;
    w.store().SetInt("shopToturial", 1);
    ShopScene s = OpenShop(w);
    EXPECT_TRUE(s.scroll->Enabled());
    EXPECT_TRUE(s.shopBtn->Interactable());
    EXPECT_FALSE(Pulsing(s));
    EXPECT_FALSE(s.hintTween->GetTween().IsPlaying());
    auto& calls = AdsManager::Instance->calls;
    EXPECT_NE(std::find(calls.begin(), calls.end(), "ShowBannerTop"), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "ShowBannerBottom"), calls.end());
}

// Levels 1, 2 and 4 are saved, so the unbroken run ends at 2 and the gap at 3 keeps level 4 from
// counting. Only covers[1], which is "Level2", may move.
TEST(Shop, TheLastCoverOfTheOpenRunBobsAsTheLevelListsDo) {
    ShopWorld w;
    for (int level : {1, 2, 4}) w.store().SetInt("Level" + std::to_string(level), 1);
    ShopScene s = OpenShop(w);
    float highest = kCoverY;
    // Samples every frame and keeps the peak, since the moment of the highest point is not known
    // in advance. The other covers are compared in each frame, so even a brief movement of a wrong
    // one fails.
    for (int frame = 0; frame < 40; ++frame) {
        w.Frames(1);
        highest = std::max(highest, s.covers[1]->GetTransform().LocalPosition().y);
        for (int other : {0, 2, 3, 4})
            EXPECT_FLOAT_EQ(s.covers[other]->GetTransform().LocalPosition().y, kCoverY);
    }
    EXPECT_NEAR(highest, kCoverY + level_bob::kHeight, 1e-3f);
}

struct CoverCase {
    int level;
    bool rewarded;
};

// GoogleTest finds this overload through the argument's namespace and prints the level instead of
// the raw bytes of the struct.
void PrintTo(const CoverCase& c, std::ostream* os) {
    *os << "level " << c.level;
}

class CoverChoice : public ::testing::TestWithParam<CoverCase> {};

TEST_P(CoverChoice, PlaysTheCoversLevelThroughTheCustomersArrival) {
    const CoverCase& c = GetParam();
    ShopWorld w;
    ShopScene s = OpenShop(w);
    // Loop is static and outlives a test's world, so it is lowered first; otherwise an earlier
    // case could make the later check pass.
    CutScene::Loop = false;
    ASSERT_TRUE(s.shop->CallOperation("ChoseLevel", c.level));
    EXPECT_EQ(w.store().GetInt("LevelNumber"), c.level);
    EXPECT_EQ(GameManager::Instance->RewardedLvl, c.rewarded);
    EXPECT_TRUE(CutScene::Loop);
    EXPECT_TRUE(SoundManager::instance->tapAudio->IsPlaying());
    const std::string n = std::to_string(c.level);
    EXPECT_EQ(w.EventCount("ShopPhoneCover_" + n + "_click", "firebase"), 1);
    EXPECT_EQ(w.EventCount("shopphonecover_" + n + "_click", "gameanalytics"), 1);
    // The load shows up after a frame. What loads is "Loading", while the real destination travels
    // in loadingScene::sceneToBeLoad.
    w.Frames(1);
    EXPECT_EQ(w.Loads("Loading"), 1);
    EXPECT_EQ(loadingScene::sceneToBeLoad, "LevelCut");
}

// Level 1 is the lowest cover, 7 the one rewarded entry, and 23 the highest index that a list of
// 24 holds.
INSTANTIATE_TEST_SUITE_P(Covers, CoverChoice,
                         ::testing::Values(CoverCase{1, false}, CoverCase{7, true},
                                           CoverCase{23, false}),
                         [](const auto& info) {
                             return "Level" + std::to_string(info.param.level);
                         });

// Levels 0 and 24 lie just outside 1 to 23: each adds one error and leaves the saved level at 3.
// After the list is cut to 5 entries, indexes 0 to 4, cover 9 still plays but logs a third error
// and counts as unrewarded. That it plays at all also shows that the refused calls did not put the
// shop into its leaving state.
TEST(Shop, ACoverThatIsNoLevelIsAnErrorAndAShortRewardListPlaysItUnrewarded) {
    ShopWorld w;
    ShopScene s = OpenShop(w);
    w.store().SetInt("LevelNumber", 3);
    for (int level : {0, 24}) s.shop->ChoseLevel(level);
    EXPECT_EQ(w.Errors().size(), 2u);
    EXPECT_EQ(w.store().GetInt("LevelNumber"), 3);

    s.shop->isRward.resize(5);
    s.shop->ChoseLevel(9);
    ASSERT_EQ(w.Errors().size(), 3u);
    EXPECT_NE(w.Errors()[2].find("isRward has no entry for cover 9"), std::string::npos)
        << w.Errors()[2];
    EXPECT_EQ(w.store().GetInt("LevelNumber"), 9);
    EXPECT_FALSE(GameManager::Instance->RewardedLvl);
}

struct LeaveCase {
    const char* operation;
    const char* destination;
    const char* event;
    const char* designEvent;
};

void PrintTo(const LeaveCase& c, std::ostream* os) {
    *os << c.operation;
}

class LeavingOnce : public ::testing::TestWithParam<LeaveCase> {};

// All three presses come before any frame runs, so the shop must remember at the first press that
// it is leaving. The cover press is dropped as well, which the absent "LevelNumber" key shows.
TEST_P(LeavingOnce, ASecondPressWhileLeavingLoadsNothingMore) {
    const LeaveCase& c = GetParam();
    ShopWorld w;
    ShopScene s = OpenShop(w);
    ASSERT_TRUE(s.shop->CallOperation(c.operation));
    s.shop->CallOperation(c.operation);
    s.shop->CallOperation("ChoseLevel", 2);
    EXPECT_EQ(w.EventCount(c.event, "firebase"), 1);
    EXPECT_EQ(w.EventCount(c.designEvent, "gameanalytics"), 1);
    EXPECT_FALSE(w.store().HasKey("LevelNumber"));
    // Three frames give a wrongly repeated load time to appear in the count.
    w.Frames(3);
    EXPECT_EQ(w.Loads("Loading"), 1);
    EXPECT_EQ(loadingScene::sceneToBeLoad, c.destination);
}

INSTANTIATE_TEST_SUITE_P(Buttons, LeavingOnce,
                         ::testing::Values(LeaveCase{"HomeBtn", "ModeSelection",
                                                     "Shophome_btn_click", "shophome_btn_click"},
                                           LeaveCase{"goToFreeStyleMode", "FreeStyleSelection",
                                                     "Shop_GotoFreStylMod_btn",
                                                     "shop_gotofrestylmod_btn"}),
                         [](const auto& info) { return std::string(info.param.operation); });

TEST(Shop, CustomiseShowsTheSlotsAtTheirSizeEvenRightAfterTheyWereShrunkAway) {
    ShopWorld w;
    ShopScene s = OpenShop(w);
    ASSERT_TRUE(s.shop->CallOperation("Customize"));
    EXPECT_FALSE(s.hint->ActiveSelf());
    EXPECT_FALSE(Pulsing(s));
    for (auto& slot : s.slots) EXPECT_TRUE(slot->ActiveSelf());

    // UnCustomize has to take this object away within the call, because the lookup below happens
    // before another frame.
    w.Create("ButtonCage");
    ASSERT_TRUE(s.shop->CallOperation("UnCustomize"));
    EXPECT_EQ(w.EventCount("Shop_Customize_btn_clic", "firebase"), 1);
    EXPECT_EQ(w.EventCount("shop_customize_btn_clic", "gameanalytics"), 1);
    EXPECT_FALSE(w.engine().Find("ButtonCage"));
    w.Seconds(0.45);
    for (auto& slot : s.slots) {
        EXPECT_FALSE(slot->ActiveSelf());
        // The hidden slots are left at scale 0, so the next Customize cannot take their current
        // scale as the target; it has to bring back the original 0.9.
        EXPECT_FLOAT_EQ(slot->GetTransform().LocalScale().x, 0);
    }

    s.shop->Customize();
    w.Seconds(0.5);
    for (auto& slot : s.slots) {
        EXPECT_TRUE(slot->ActiveSelf());
        EXPECT_FLOAT_EQ(slot->GetTransform().LocalScale().x, 0.9f);
    }

    // Customise again halfway through the shrink: the slots stay, at their size.
    s.shop->UnCustomize();
    w.Seconds(0.2);
    s.shop->Customize();
    // Long enough for the interrupted shrink to have finished, so a hide still pending from it
    // would be caught here.
    w.Seconds(0.5);
    for (auto& slot : s.slots) {
        EXPECT_TRUE(slot->ActiveSelf());
        EXPECT_FLOAT_EQ(slot->GetTransform().LocalScale().x, 0.9f);
    }
}

// At 0.2 seconds the backdrop is still up; at 0.35 the card has reached scale 0 and the backdrop
// is gone.
TEST(Shop, ThePanelShrinksThenItsBackdropHides) {
    ShopWorld w;
    ShopScene s = OpenShop(w);
    ASSERT_TRUE(s.shop->CallOperation("CloseBtn"));
    w.Seconds(0.2);
    EXPECT_TRUE(s.panalbg->ActiveSelf());
    w.Seconds(0.15);
    EXPECT_FLOAT_EQ(s.panal->GetTransform().LocalScale().x, 0);
    EXPECT_FALSE(s.panalbg->ActiveSelf());
}

TEST(Shop, AShopWithoutCoversOrItsButtonsIsReportedAndStillOpens) {
    ShopWorld w;
    w.OpenScene("Shop", [&] { w.Element("ShopRoot").Add<Shop>(); });
    // The shop has no references at all here, yet it must get through its start and store the
    // visit.
    w.Frames(2);
    ASSERT_EQ(w.Errors().size(), 6u);  // the five references, then the pulse it could not start
    EXPECT_NE(w.Errors()[0].find("Shop.myLevels"), std::string::npos) << w.Errors()[0];
    EXPECT_EQ(w.store().GetInt("shopToturial"), 1);
}

}  // namespace
}  // namespace cs
