// What the player sees of the adverts and system dialogs: the card and its close button, the
// banners in their places, and in a window the consent form waiting for the player's answer.
#include <gtest/gtest.h>

#include "platform/services/AdNetworks.h"
#include "platform/services/SimulationSettings.h"
#include "platform/services/SystemDialogs.h"
#include "platform/ui/UiText.h"
#include "testworld/TestWorld.h"

namespace cs {
namespace {

TEST(AdvertScreen, NothingIsBuiltInARunWithoutAdverts) {
    TestWorld world;
    // A few frames give the canvas the chance to appear, so finding none is not just a matter of
    // looking too early.
    world.Frames(3);
    EXPECT_EQ(world.engine().Find("AdvertCanvas"), nullptr);
}

TEST(AdvertScreen, TheCardCoversTheSceneWhileItPlaysAndItsButtonClosesIt) {
    TestWorld world;
    world.engine().System<SimulationSettings>().SetAds("close", "manual");
    auto& networks = world.engine().System<AdNetworks>();
    networks.Admob().Load(AdFormat::Interstitial, "high", "p");
    // A frame has to pass between Load and Show, and the assert on Show requires the advert to be
    // ready by then.
    world.Frames(1);
    ASSERT_TRUE(networks.Admob().Show(AdFormat::Interstitial, "high", "p", {}));
    world.Frames(1);
    SceneObject* card = world.Select("name:AdvertCard");
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->ActiveInHierarchy());
    ASSERT_TRUE(world.Tap("op:CloseAd"));
    world.Frames(1);
    // The network's own state and the object on the screen are checked separately, since the card
    // is gone for the player only when both have ended.
    EXPECT_FALSE(networks.CardShowing());
    EXPECT_EQ(world.Select("name:AdvertCard"), nullptr);
    EXPECT_TRUE(world.Errors().empty());
}

TEST(AdvertScreen, BannersShowInTheirOwnPlaces) {
    TestWorld world;
    AdNetwork& admob = world.engine().System<AdNetworks>().Admob();
    admob.Load(AdFormat::BigBanner, "all", "big");
    world.Frames(1);
    ASSERT_TRUE(admob.ShowBanner(AdFormat::BigBanner, "all", "big", BannerPlace::BigRectangle));
    world.Frames(1);
    // Each place has an object of its own, so showing the big banner must not bring up the top or
    // bottom one, or the card.
    EXPECT_NE(world.Select("name:AdvertBigBanner"), nullptr);
    EXPECT_EQ(world.Select("name:AdvertBannerTop"), nullptr);
    EXPECT_EQ(world.Select("name:AdvertBannerBottom"), nullptr);
    EXPECT_EQ(world.Select("name:AdvertCard"), nullptr);
}

TEST(AdvertScreen, InAWindowTheConsentFormWaitsForThePlayersAnswer) {
    TestWorld world;
    // The real-time clock is what makes this run count as one in a window, where the form has to
    // wait for a person.
    world.engine().GetClock().UseRealTime();
    auto& dialogs = world.engine().System<SystemDialogs>();
    // Collecting the answers in a list shows how often the callback ran as well as what it was
    // given.
    std::vector<bool> answers;
    dialogs.RequestConsent([&](bool yes) { answers.push_back(yes); });
    world.Frames(3);
    // Three frames have passed without input, so the form does not answer by itself.
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(dialogs.Open(), SystemDialogs::Kind::Consent);
    SceneObject* text = world.Select("name:SystemDialogText");
    ASSERT_NE(text, nullptr);
    EXPECT_NE(text->Get<UiText>()->Text().find("adverts"), std::string::npos);
    ASSERT_TRUE(world.Tap("op:AnswerNo"));
    // Exactly one answer, and it is there right after the tap; the dialog's object is looked for
    // one frame later.
    EXPECT_EQ(answers, (std::vector<bool>{false}));
    world.Frames(1);
    EXPECT_EQ(world.Select("name:SystemDialog"), nullptr);
}

}  // namespace
}  // namespace cs
