// Items unlocked for good with coins (BuyitemsFromCoins) or a rewarded video
// (RewardedVideoAdCaller), and items kept out of sight until won (UnlockRewaredItem): what a
// locked item looks like, what a purchase or a watched video does, and that an item already
// unlocked when its scene starts neither charges, nor celebrates, nor presses itself again.
#include <gtest/gtest.h>

#include <functional>

#include "ShopRig.h"
#include "ads/RewardedVideoAdCaller.h"
#include "ads/VideoPanals.h"
#include "ads/WatchVideo.h"
#include "economy/BuyitemsFromCoins.h"
#include "economy/UnlockRewaredItem.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Particles.h"
#include "platform/services/AdLog.h"
#include "platform/services/DeviceQueries.h"
#include "platform/services/SimulationSettings.h"

namespace cs {
namespace {

// OpenItem builds a scene with one locked item, a test unlocks it through VideoWatches, a purchase
// or a simulated video, and the results are read from the store, the item's parts and the click
// counter. The saved key is the item's object name, "Item7", so opening the scene again in the
// same ShopWorld acts as the next visit. Keys and balances meant to exist at start-up must be
// written before OpenItem.
constexpr int kPrice = 50;

// One item "Item7" with its own button (bound to a click counter) and box collider, a child 0
// (its cover), a tick, a burst particle with its sound, and either unlock on it.
struct ItemScene {
    // Handles turn false once their object is destroyed, which is how tests tell a destroyed badge
    // or cover from a hidden one. childDrag stays empty unless asked for.
    Handle<SceneObject> item, cover, icon, tick, burst, childDrag;
    Handle<Button> button;
    Handle<ClickCounter> counter;
    Handle<UiText> price;
    // Only the chosen lock's handle is set: coins, or video together with panels.
    Handle<BuyitemsFromCoins> coins;
    Handle<RewardedVideoAdCaller> video;
    Handle<VideoPanals> panels;
};

enum class Lock { Coins, Video };

// The defaults give a coin lock without tick or dragged child, the form whose unlock presses the
// item itself.
struct ItemOptions {
    Lock lock = Lock::Coins;
    bool tick = false;
    bool withChildDrag = false;
    std::string scene = "Shop";
};

// Puts either lock on an otherwise identical item, so the shared tests can run over both, and runs
// one frame so that the lock's start has taken effect.
ItemScene OpenItem(ShopWorld& w, const ItemOptions& o) {
    ItemScene s;
    w.OpenScene(o.scene, [&] {
        s.counter = &w.Create("Counter").Add<ClickCounter>();
        Button& button = w.ButtonOn("Item7");
        // Turns each press of the item into a number the tests can compare.
        button.Bind(*s.counter, "Count");
        s.button = &button;
        s.item = &button.Object();
        s.item->Add<BoxCollider>();
        // Has to stay the first child created: an unlock treats child 0 as the cover, revealing it
        // in free style and destroying it when there is a dragged child.
        s.cover = &w.Element("Cover", s.item.Get());
        s.icon = &w.Element("Icon", s.item.Get());
        // The "?" shows whether the lock wrote its price. Being a child of the icon, the price
        // disappears along with it.
        s.price = &w.Element("Price", s.icon.Get()).Add<UiText>("?");
        s.tick = &w.Element("Tick", s.item.Get());
        SceneObject& burst = w.Element("Burst", s.item.Get());
        // Neither playing by itself nor active, so a burst seen or heard later comes from the
        // unlock.
        burst.Add<ParticleSystem>().playOnAwake = false;
        burst.Add<AudioSource>().clip = w.Clip();
        burst.SetActive(false);
        s.burst = &burst;
        if (o.withChildDrag) {
            // Created outside the item, so its collider is separate from the item's own and has to
            // be switched by the lock.
            s.childDrag = &w.Create("Drag");
            s.childDrag->Add<BoxCollider>();
        }
        if (o.lock == Lock::Coins) {
            auto& lock = s.item->Add<BuyitemsFromCoins>();
            lock.RequiredCoins = kPrice;
            lock.CoinsText = s.price;
            lock.CoinsIcon = s.icon;
            lock.IsTick = o.tick;
            lock.tickBtn = s.tick;
            lock.Particle = burst.Get<ParticleSystem>();
            lock.childDrag = s.childDrag;
            s.coins = &lock;
        } else {
            auto& lock = s.item->Add<RewardedVideoAdCaller>();
            lock.videoicon = s.icon;
            lock.IsTick = o.tick;
            lock.tickBtn = s.tick;
            lock.Particle = burst.Get<ParticleSystem>();
            lock.childDrag = s.childDrag;
            s.video = &lock;
            w.Create("WatchVideo").Add<WatchVideo>();
            auto& panels = w.Create("Panels").Add<VideoPanals>();
            panels.no_internet = &w.Create("NoInternet");
            // Hidden at first so that the failure cases can see whether a missing connection
            // brings it up.
            panels.no_internet->SetActive(false);
            s.panels = &panels;
        }
    });
    w.Frames(1);
    return s;
}

// Calls what runs once an unlock is earned, skipping the price check and the advert. Only one of
// the two handles is set, so one branch runs.
void Unlock(ItemScene& s) {
    if (s.coins) s.coins->VideoWatches();
    if (s.video) s.video->VideoWatches();
}

// Both parts must be on: a lock switches the button and the box collider, and checking one alone
// would miss a half-unlocked item.
bool Interactive(const ItemScene& s) {
    return s.button->Enabled() && s.item->Get<BoxCollider>()->Enabled();
}

const char* Name(Lock lock) {
    return lock == Lock::Coins ? "Coins" : "Video";
}

void PrintTo(Lock lock, std::ostream* os) {
    *os << Name(lock);
}

// ---------------------------------------------------------------- both unlocks

class EitherLock : public ::testing::TestWithParam<Lock> {};

// Asks for both a tick and a dragged child, so that everything a lock has to hold back is present
// at once.
TEST_P(EitherLock, ALockedItemTakesNoPressesAndHidesItsTick) {
    ShopWorld w;
    ItemScene s = OpenItem(w, {GetParam(), true, true});
    EXPECT_FALSE(s.button->Enabled());
    EXPECT_FALSE(s.item->Get<BoxCollider>()->Enabled());
    EXPECT_FALSE(s.childDrag->Get<BoxCollider>()->Enabled());
    EXPECT_FALSE(s.tick->ActiveSelf());
    EXPECT_TRUE(s.cover->ActiveSelf());
    if (s.coins) {
        EXPECT_EQ(s.price->Text(), "50");
    }
    // The message after the check is evaluated only on failure, when the list has an entry to
    // read.
    EXPECT_TRUE(w.Errors().empty()) << w.Errors()[0];
}

TEST_P(EitherLock, AFreshUnlockPressesTheItemOnceAndKeepsIt) {
    ShopWorld w;
    ItemScene s = OpenItem(w, {GetParam()});
    Unlock(s);
    // Leaves a frame for work that is put off until after the call, such as destroying the badge.
    w.Frames(1);
    EXPECT_EQ(s.counter->clicks, 1) << "the player gets what they unlocked";
    EXPECT_TRUE(Interactive(s));
    EXPECT_EQ(w.store().GetInt("Item7"), 1);
    // The two locks clear their badge differently: the coin icon is only hidden and its handle
    // stays valid, while the video badge is destroyed.
    if (s.coins) {
        EXPECT_FALSE(s.icon->ActiveSelf());
    }
    if (s.video) {
        EXPECT_FALSE(s.icon) << "the video badge is destroyed";
    }
}

// The key is saved before the scene exists, so the lock finds it while starting. It must then take
// on the unlocked look without the press that a fresh unlock makes.
TEST_P(EitherLock, AnItemUnlockedBeforeItsSceneStartsOnlyLooksUnlocked) {
    ShopWorld w;
    w.store().SetInt("Item7", 1);
    ItemScene s = OpenItem(w, {GetParam()});
    w.Frames(2);
    EXPECT_EQ(s.counter->clicks, 0) << "a scene that starts must not press the item";
    EXPECT_TRUE(Interactive(s));
    if (s.coins) {
        EXPECT_FALSE(s.icon->ActiveSelf());
    }
    if (s.video) {
        EXPECT_FALSE(s.icon);
    }
}

// The tick, the burst and its sound are checked straight after the unlock with no frame in
// between, so they have to start within the call. Opening the scene again in the same world keeps
// the saved key and must show the tick alone.
TEST_P(EitherLock, OnlyTheFirstUnlockOfATickedItemCelebrates) {
    ShopWorld w;
    ItemScene s = OpenItem(w, {GetParam(), true});
    Unlock(s);
    EXPECT_TRUE(s.tick->ActiveSelf());
    EXPECT_TRUE(s.burst->ActiveSelf());
    EXPECT_TRUE(s.burst->Get<ParticleSystem>()->IsPlaying());
    EXPECT_TRUE(s.burst->Get<AudioSource>()->IsPlaying());
    EXPECT_EQ(s.counter->clicks, 0) << "a ticked item is chosen with its tick";

    // The next visit: unlocked from the start, the tick shows and nothing plays.
    ItemScene again = OpenItem(w, {GetParam(), true});
    w.Frames(1);
    EXPECT_TRUE(again.tick->ActiveSelf());
    EXPECT_FALSE(again.burst->ActiveSelf());
    EXPECT_EQ(again.counter->clicks, 0);
}

// A dragged child changes what the unlock removes: the cover goes and the icon stays, the reverse
// of the plain item.
TEST_P(EitherLock, WithADraggedChildTheUnlockSwitchesItsColliderAndDropsTheCover) {
    ShopWorld w;
    ItemScene s = OpenItem(w, {GetParam(), false, true});
    Unlock(s);
    w.Frames(1);
    EXPECT_TRUE(s.childDrag->Get<BoxCollider>()->Enabled());
    EXPECT_FALSE(s.cover) << "child 0, the lock cover, is destroyed";
    EXPECT_TRUE(s.icon) << "the badge or price stays when a cover is dropped instead";
}

// The scene's name decides this behaviour. The cover is hidden by hand first, so finding it active
// shows that the unlock revealed it; the unlock is still saved.
TEST_P(EitherLock, InFreeStyleAnUnlockRevealsTheFirstChildAndPressesNothing) {
    ShopWorld w;
    ItemOptions o{GetParam()};
    o.scene = "FreeStyleSelection";
    ItemScene s = OpenItem(w, o);
    s.cover->SetActive(false);
    Unlock(s);
    w.Frames(1);
    EXPECT_TRUE(s.cover->ActiveSelf());
    EXPECT_EQ(s.counter->clicks, 0);
    EXPECT_EQ(w.store().GetInt("Item7"), 1);
}

// GoogleTest builds test names from this suffix, which must be unique and use only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Unlocks, EitherLock, ::testing::Values(Lock::Coins, Lock::Video),
                         [](const auto& info) { return std::string(Name(info.param)); });

// ---------------------------------------------------------------- coins

struct BuyCase {
    const char* name;
    int coins;
    // Whether the purchase goes through; the key, tick, icon and not-enough sound are all checked
    // against this one flag.
    bool bought;
    // The balance expected afterwards, both in the store and in GameManager.
    int left;
};

void PrintTo(const BuyCase& c, std::ostream* os) {
    *os << c.name;
}

class Buying : public ::testing::TestWithParam<BuyCase> {};

// The item is ticked so that a purchase shows in the tick as well as in the saved key. A refused
// purchase must leave the balance and the icon alone and play the sound instead.
TEST_P(Buying, TakesThePriceFromTheBalanceOrPlaysNotEnough) {
    const BuyCase& c = GetParam();
    ShopWorld w;
    w.SetCoins(c.coins);
    ItemScene s = OpenItem(w, {Lock::Coins, true});
    s.coins->CallOperation("BuyItemThroughCoins");
    EXPECT_EQ(w.store().GetInt("coins"), c.left);
    EXPECT_EQ(GameManager::Instance->Coins(), c.left);
    EXPECT_EQ(w.store().HasKey("Item7"), c.bought);
    EXPECT_EQ(s.tick->ActiveSelf(), c.bought);
    EXPECT_EQ(s.icon->ActiveSelf(), !c.bought);
    EXPECT_EQ(SoundManager::instance->EnouhCoins->IsPlaying(), !c.bought);
}

// The edge is at the price itself: 50 coins buy and leave 0, 80 leave 30, while 49 and 0 are
// refused and stay as they were.
INSTANTIATE_TEST_SUITE_P(Balances, Buying,
                         ::testing::Values(BuyCase{"Exactly", kPrice, true, 0},
                                           BuyCase{"MoreThanEnough", kPrice + 30, true, 30},
                                           BuyCase{"OneShort", kPrice - 1, false, kPrice - 1},
                                           BuyCase{"Nothing", 0, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// 150 coins less one price of 50 leave 100, however many calls follow. The second tap meets an
// item bought a moment ago, the last call one that was already unlocked when its scene opened.
TEST(BuyitemsFromCoins, ASecondTapOrAnEarlierPurchaseIsNeverChargedAgain) {
    ShopWorld w;
    w.SetCoins(3 * kPrice);
    ItemScene s = OpenItem(w, {Lock::Coins});
    s.coins->BuyItemThroughCoins();
    s.coins->BuyItemThroughCoins();
    EXPECT_EQ(w.store().GetInt("coins"), 2 * kPrice);
    EXPECT_EQ(s.counter->clicks, 1);

    // Bought in an earlier run: the price is gone, but a stray call must not charge.
    ItemScene again = OpenItem(w, {Lock::Coins});
    again.coins->BuyItemThroughCoins();
    EXPECT_EQ(w.store().GetInt("coins"), 2 * kPrice);
}

// GameManager holds 0 while the store holds 55, so the purchase succeeds only if it goes by the
// store. The 5 left over must then reach both, or the two balances would drift apart.
TEST(BuyitemsFromCoins, SpendsTheSavedBalanceEvenWhenItWasWrittenAfterTheGameStarted) {
    ShopWorld w;
    ItemScene s = OpenItem(w, {Lock::Coins});
    GameManager::Instance->SetCoins(0);
    w.store().SetInt("coins", kPrice + 5);
    s.coins->BuyItemThroughCoins();
    EXPECT_EQ(w.store().GetInt("Item7"), 1);
    EXPECT_EQ(w.store().GetInt("coins"), 5);
    EXPECT_EQ(GameManager::Instance->Coins(), 5);
}

// The item lacks its icon, particle and dragged child too, but only the price text and, because
// IsTick is set, the tick are reported.
TEST(BuyitemsFromCoins, ATickedItemWithoutItsTickIsReportedWhenTheSceneLoads) {
    ShopWorld w;
    w.SetCoins(kPrice);
    w.OpenScene("Shop", [&] {
        auto& lock = w.ButtonOn("Item7").Object().Add<BuyitemsFromCoins>();
        lock.IsTick = true;
        lock.RequiredCoins = kPrice;
    });
    w.Frames(1);
    ASSERT_EQ(w.Errors().size(), 2u);
    EXPECT_NE(w.Errors()[0].find("BuyitemsFromCoins.CoinsText"), std::string::npos)
        << w.Errors()[0];
    EXPECT_NE(w.Errors()[1].find("BuyitemsFromCoins.tickBtn"), std::string::npos) << w.Errors()[1];
}

// ---------------------------------------------------------------- video

TEST(RewardedVideoAdCaller, AWatchedVideoUnlocksTheItemThroughTheAdvertFacade) {
    ShopWorld w;
    ItemScene s = OpenItem(w, {Lock::Video, true});
    s.video->CallOperation("WatchRewardedVideo");
    // The item is registered as the receiver as soon as the video is asked for, before the reward
    // arrives.
    EXPECT_EQ(WatchVideo::callBackObject.Get(), s.item.Get());
    // Gives the simulated video time to play and pay out.
    w.Seconds(1.5);
    EXPECT_EQ(w.store().GetInt("Item7"), 1);
    EXPECT_TRUE(s.tick->ActiveSelf());
    EXPECT_TRUE(Interactive(s));
    bool requested = false;
    for (const AdRecord& r : w.engine().System<AdLog>().Records())
        requested |= r.action == "request" && r.placement == "Shop_reward_Item7";
    // The placement joins the scene's name and the item's name around "_reward_", so renaming
    // either changes it.
    EXPECT_TRUE(requested);
}

struct VideoFailCase {
    const char* name;
    bool internet;
    // The result the simulated rewarded adverts are set to give.
    const char* rewarded;
};

void PrintTo(const VideoFailCase& c, std::ostream* os) {
    *os << c.name;
}

class VideoNotWatched : public ::testing::TestWithParam<VideoFailCase> {};

// Connection and advert outcome are set before the scene opens. Whatever goes wrong, the key stays
// absent and the badge remains, but the no-internet panel appears only when the connection is the
// cause.
TEST_P(VideoNotWatched, LeavesTheItemLocked) {
    const VideoFailCase& c = GetParam();
    ShopWorld w;
    w.engine().System<DeviceQueries>().SetInternetReachable(c.internet);
    w.engine().System<SimulationSettings>().SetAds("rewarded", c.rewarded);
    ItemScene s = OpenItem(w, {Lock::Video, true});
    s.video->WatchRewardedVideo();
    w.Seconds(1.5);
    EXPECT_FALSE(w.store().HasKey("Item7"));
    EXPECT_FALSE(Interactive(s));
    EXPECT_TRUE(s.icon);
    EXPECT_EQ(s.panels->no_internet->ActiveSelf(), !c.internet);
}

// With no connection the advert is still set to "grant", so the missing connection alone must stop
// the unlock.
INSTANTIATE_TEST_SUITE_P(Offers, VideoNotWatched,
                         ::testing::Values(VideoFailCase{"NoInternet", false, "grant"},
                                           VideoFailCase{"AdvertFails", true, "fail"},
                                           VideoFailCase{"NoAdvertReady", true, "none"}),
                         [](const auto& info) { return std::string(info.param.name); });

// All five toys share the name "Toy" and therefore one saved key, so each starts unlocked. Their
// animators are off at first, and each lock must switch its own on.
TEST(RewardedVideoAdCaller, AnUnlockedAnimatedItemPlaysAtASpeedOfItsOwn) {
    ShopWorld w;
    w.store().SetInt("Toy", 1);
    std::vector<Handle<Animator>> anims;
    w.OpenScene("Shop", [&] {
        for (int i = 0; i < 5; ++i) {
            SceneObject& toy = w.Create("Toy");
            auto& anim = toy.Add<Animator>();
            anim.SetEnabled(false);
            auto& video = toy.Add<RewardedVideoAdCaller>();
            video.IsAnimator = true;
            video.Anim = &anim;
            anims.push_back(&anim);
        }
    });
    w.Frames(1);
    bool differ = false;
    for (auto& anim : anims) {
        EXPECT_TRUE(anim->Enabled());
        EXPECT_GE(anim->Speed(), RewardedVideoAdCaller::kMinAnimSpeed);
        EXPECT_LE(anim->Speed(), RewardedVideoAdCaller::kMaxAnimSpeed);
        // Comparing with the first toy is enough: its own turn adds nothing, and any other speed
        // sets the flag. Equal speeds on some toys are allowed, but not on all five.
        differ |= anim->Speed() != anims[0]->Speed();
    }
    EXPECT_TRUE(differ);
}

// ---------------------------------------------------------------- UnlockRewaredItem

struct RewardedItemCase {
    const char* name;
    int won;
    int shown;
    bool visible;
};

void PrintTo(const RewardedItemCase& c, std::ostream* os) {
    *os << c.name;
}

class RewardedItem : public ::testing::TestWithParam<RewardedItemCase> {};

// The lock reads two keys, the reward name and the same name with "Shown" added, and the item
// stays visible only when both are 1.
TEST_P(RewardedItem, ShowsOnlyOnceWonAndPresented) {
    const RewardedItemCase& c = GetParam();
    ShopWorld w;
    w.store().SetInt("Prize3", c.won);
    w.store().SetInt("Prize3Shown", c.shown);
    Handle<SceneObject> prize;
    w.OpenScene("Shop", [&] {
        prize = &w.Create("Prize");
        // The reward name differs from the object's name, "Prize", so here the saved keys follow
        // the field and not the object.
        prize->Add<UnlockRewaredItem>().RewardName = "Prize3";
    });
    w.Frames(1);
    EXPECT_EQ(prize->ActiveSelf(), c.visible);
}

// Covers all four combinations of the two keys, so a check that read only one of them would fail a
// case.
INSTANTIATE_TEST_SUITE_P(Keys, RewardedItem,
                         ::testing::Values(RewardedItemCase{"WonAndShown", 1, 1, true},
                                           RewardedItemCase{"WonNotShown", 1, 0, false},
                                           RewardedItemCase{"ShownNotWon", 0, 1, false},
                                           RewardedItemCase{"Neither", 0, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cs
