// From the first scene to Home, and every pass through "Loading": the splash's two ways to
// Home, the loader's delay and its way out of a destination that does not exist, the banners
// it hides and the advert the loading screen picks.
#include <gtest/gtest.h>

#include <string>

#include "MenuWorld.h"
#include "ads/AdmobAdsManager.h"
#include "menus/LoadingPanal.h"
#include "menus/Splash.h"
#include "menus/StartingSplash.h"
#include "menus/loadingScene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "state/GameManager.h"

namespace cs {
namespace {

// Follows the way from start-up to Home and through the loading screen by watching which scene was
// loaded last, how many loads there were and which advert calls were recorded. The Open helpers
// here return without running a frame, so the waits in a test count from the opening of its scene.
// Delays are checked from both sides, here with 0.08 seconds as too early and 0.13 as late enough.
// State kept in statics, such as the loader's destination, is set before the scene that reads it
// opens.
TEST(StartingSplash, LoadsTheSplashATenthOfASecondAfterItStarts) {
    MenuWorld w;
    w.OpenScene("StartingSplash", [&] { w.Create("Start").Add<StartingSplash>(); });
    w.Seconds(0.08);
    EXPECT_EQ(w.LastLoad(), "StartingSplash");
    w.Seconds(0.05);
    EXPECT_EQ(w.LastLoad(), "Splash");
}

// Handles and not references, because both objects go away when Home replaces the splash; a test
// can then ask whether the bar still exists.
struct SplashScene {
    Handle<UiImage> bar;
    Handle<Splash> splash;
};

SplashScene OpenSplash(MenuWorld& w) {
    SplashScene scene;
    w.OpenScene("Splash", [&] {
        Engine& e = w.engine();
        Canvas& canvas = CreateCanvas(e, "Canvas");
        SceneObject& bar = CreateUiElement(e, canvas.Object(), {.name = "Bar"});
        UiImage& image = bar.Add<UiImage>();
        // A filled image with amount 0 is the empty bar; the splash raises the amount towards 1.
        image.type = ImageType::Filled;
        image.SetFillAmount(0);
        scene.bar = &image;
        Splash& splash = w.Create("Splash").Add<Splash>();
        splash.spleshImageClid = &image;
        scene.splash = &splash;
    });
    return scene;
}

TEST(Splash, EveryRunStartsUnmutedAndForgetsThatPlayWasPressed) {
    MenuWorld w;
    // All three values start opposite to what the splash must leave, so none of the checks can
    // pass by default. Here isGameSoundOn at 0 goes together with a master volume of 1.
    w.store().SetInt("isGameSoundOn", 1);
    w.store().SetInt("ShowLoading", 1);
    w.engine().System<AudioSystem>().SetMasterVolume(0);

    OpenSplash(w);
    w.Frames(1);

    EXPECT_EQ(w.store().GetInt("isGameSoundOn"), 0);
    EXPECT_FLOAT_EQ(w.engine().System<AudioSystem>().MasterVolume(), 1);
    EXPECT_EQ(w.store().GetInt("ShowLoading"), 0);
}

TEST(Splash, TheBarFillsEvenlyForThreeSecondsThenHomeOpens) {
    MenuWorld w;
    SplashScene scene = OpenSplash(w);

    // Half of three seconds gives 1.5 / 3 = 0.5; the tolerance of 0.03 allows about 0.09 seconds
    // of frame rounding. The later waits look at 2.9 seconds, still on the splash, and 3.1, when
    // Home is open.
    w.Seconds(1.5);
    EXPECT_NEAR(scene.bar->FillAmount(), 0.5f, 0.03f);
    w.Seconds(1.4);
    EXPECT_EQ(w.LastLoad(), "Splash");
    w.Seconds(0.2);
    EXPECT_EQ(w.LastLoad(), "Home");
    EXPECT_EQ(w.EventCount("Splash_End", "firebase"), 1);
    EXPECT_EQ(w.EventCount("splash_end", "gameanalytics"), 1);
    EXPECT_TRUE(w.Errors().empty()) << w.Errors().front();
}

TEST(Splash, AnAppOpenAdvertClosingEarlyGoesHomeAtOnceWithAFullBar) {
    MenuWorld w;
    SplashScene scene = OpenSplash(w);
    w.Seconds(1);

    // Called after one second, when the bar is about a third full, so a full bar in the next check
    // comes from the advert closing.
    AdmobAdsManager::OnAppOpenHide.Call();
    w.Frames(1);
    // Home may already have replaced the splash by this frame. An empty handle then counts as a
    // full bar, which avoids reading a destroyed image.
    EXPECT_FLOAT_EQ(scene.bar ? scene.bar->FillAmount() : 1.0f, 1.0f);
    w.Frames(2);
    EXPECT_EQ(w.LastLoad(), "Home");
    // Waits past the moment at which the bar would have filled by itself. The two loads counted
    // are Splash and Home.
    w.Seconds(3);
    EXPECT_EQ(w.loads.size(), 2u) << "the bar's own end must not load Home again";
}

TEST(Splash, AnAppOpenAdvertClosingAfterHomeOpenedChangesNothing) {
    MenuWorld w;
    OpenSplash(w);
    w.Seconds(3.2);
    ASSERT_EQ(w.LastLoad(), "Home");

    // The hook is static and outlives the splash, so calling it now must neither load Home a
    // second time nor raise an error.
    AdmobAdsManager::OnAppOpenHide.Call();
    w.Seconds(0.5);
    EXPECT_EQ(w.loads.size(), 2u);
    EXPECT_TRUE(w.Errors().empty()) << w.Errors().front();
}

// ---------------------------------------------------------------- the loader

Handle<loadingScene> OpenLoading(MenuWorld& w, const std::string& destination) {
    // The destination is a static of the loader, so it is set before the scene opens and the
    // loader finds it in place.
    loadingScene::sceneToBeLoad = destination;
    Handle<loadingScene> loader;
    w.OpenScene("Loading", [&] { loader = &w.Create("Loader").Add<loadingScene>(); });
    return loader;
}

TEST(Loader, TheDestinationOpensThreeTenthsOfASecondAfterThePresentationAsks) {
    MenuWorld w;
    Handle<loadingScene> loader = OpenLoading(w, "ModeSelection");
    loader->CallOperation("loadTheScene");
    // Checked at 0.25 and 0.35 seconds, on either side of the 0.3 second delay.
    w.Seconds(0.25);
    EXPECT_EQ(w.LastLoad(), "Loading");
    w.Seconds(0.1);
    EXPECT_EQ(w.LastLoad(), "ModeSelection");
    EXPECT_EQ(loadingScene::sceneToBeLoad, "ModeSelection") << "kept for the whole run";
}

TEST(Loader, ADestinationThatIsNoSceneIsNamedInAnErrorAndHomeOpensInstead) {
    MenuWorld w;
    Handle<loadingScene> loader = OpenLoading(w, "Selection");
    // Calls the delayed step directly, so one frame is enough. "Selection" is just part of a real
    // scene's name, which shows that the destination has to match in full.
    loader->loadTheSceneAferInvoek();
    w.Frames(1);

    EXPECT_EQ(w.LastLoad(), "Home");
    ASSERT_EQ(w.Errors().size(), 1u);
    EXPECT_NE(w.Errors()[0].find("'Selection'"), std::string::npos) << w.Errors()[0];
}

struct BottomBannerCase {
    const char* destination;
    bool hidden;
};

class LoaderBottomBanner : public ::testing::TestWithParam<BottomBannerCase> {};

TEST_P(LoaderBottomBanner, HidesOnlyOnTheWayIntoAPlayScene) {
    MenuWorld w;
    Handle<loadingScene> loader = OpenLoading(w, GetParam().destination);
    // Calls recorded while the scene opened are dropped, so the check sees what the operation
    // itself asks for.
    w.AdCalls().clear();
    loader->CallOperation("HieBottomBanner");
    EXPECT_EQ(w.AdCalled("HideBannerBottom"), GetParam().hidden);
}

// LevelCut is there beside LevelScene because they begin alike: a loader that tested for the
// prefix "Level" would wrongly hide the banner for it.
INSTANTIATE_TEST_SUITE_P(Destinations, LoaderBottomBanner,
                         ::testing::Values(BottomBannerCase{"LevelScene", true},
                                           BottomBannerCase{"PatCutScene", true},
                                           BottomBannerCase{"freeStyleGameplay", true},
                                           BottomBannerCase{"LevelCut", false},
                                           BottomBannerCase{"Home", false},
                                           BottomBannerCase{"Shop", false}),
                         [](const auto& info) { return std::string(info.param.destination); });

TEST(Loader, HidesTheBigBannersAndAsksNothingWithoutTheAdvertFacade) {
    MenuWorld w;
    Handle<loadingScene> loader = OpenLoading(w, "LevelScene");
    loader->CallOperation("HideBigBanner");
    EXPECT_TRUE(w.AdCalled("HideBigBannnerAll"));

    // Destroying the object and running a frame clears AdsManager::Instance, which the ASSERT
    // confirms before the two calls are repeated without it.
    w.engine().Destroy(w.engine().Find("AdsManager"));
    w.Frames(1);
    ASSERT_FALSE(AdsManager::Instance);
    loader->HideBigBanner();
    loader->HieBottomBanner();
    EXPECT_TRUE(w.Errors().empty()) << w.Errors().front();
}

// ---------------------------------------------------------------- the loading screen's advert

struct AdvertCase {
    const char* name;
    bool packaAdd;
    bool showAd;
    int firstTime;
};

// GoogleTest finds this overload by the argument's type and prints the case's name in its
// messages; without it the struct would appear as raw bytes.
void PrintTo(const AdvertCase& c, std::ostream* os) {
    *os << c.name;
}

class LoadingAdvert : public ::testing::TestWithParam<AdvertCase> {};

// No interstitial is ever loaded yet, so every path ends on the big banner, a tenth of a
// second in, and never on an interstitial; a pending PackaAdd is consumed either way.
TEST_P(LoadingAdvert, FallsBackToTheBigBannerAndConsumesThePlaySceneRequest) {
    const AdvertCase& c = GetParam();
    MenuWorld w;
    // These values are set before the scene opens, so LoadingPanal finds them when it picks its
    // advert.
    w.store().SetInt("FirstTime", c.firstTime);
    GameManager::Instance->PackaAdd = c.packaAdd;
    AdsManager::ShowAd = c.showAd;
    w.OpenScene("Loading", [&] { w.Create("Panel").Add<LoadingPanal>(); });
    w.AdCalls().clear();

    w.Seconds(0.05);
    EXPECT_FALSE(w.AdCalled("ShowBigBannnerAll")) << "the banner waits a tenth of a second";
    w.Seconds(0.1);
    int banners = 0;
    for (auto& call : w.AdCalls()) {
        // Searched as a substring, so an entry that carries more text than the call's name is
        // caught too. The banner is compared in full, and its matches are added up as 0 or 1 to
        // show that it is asked for once, not repeatedly.
        EXPECT_EQ(call.find("ShowVideoAdOnTimer"), std::string::npos) << call;
        banners += call == "ShowBigBannnerAll";
    }
    EXPECT_EQ(banners, 1);
    EXPECT_FALSE(GameManager::Instance->PackaAdd);
}

// The first two cases start with PackaAdd true and so prove that the request is consumed; in the
// timer cases it is false from the beginning and must stay so.
INSTANTIATE_TEST_SUITE_P(Requests, LoadingAdvert,
                         ::testing::Values(AdvertCase{"AfterAPlayScene", true, false, 1},
                                           AdvertCase{"AfterAPlaySceneOnTheFirstRun", true, true,
                                                      0},
                                           AdvertCase{"TimerNotRunOut", false, false, 1},
                                           AdvertCase{"TimerRunOut", false, true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LoadingAdvertWithoutFacade, StillConsumesThePlaySceneRequest) {
    MenuWorld w;
    w.engine().Destroy(w.engine().Find("AdsManager"));
    w.Frames(1);
    // Set after the facade is gone. The request has to be cleared even though no advert can be
    // asked for, or it would still be pending at the next loading screen.
    GameManager::Instance->PackaAdd = true;
    w.OpenScene("Loading", [&] { w.Create("Panel").Add<LoadingPanal>(); });
    w.Seconds(0.2);
    EXPECT_FALSE(GameManager::Instance->PackaAdd);
    EXPECT_TRUE(w.Errors().empty()) << w.Errors().front();
}

}  // namespace
}  // namespace cs
