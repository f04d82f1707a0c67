// The real "Shop": Home's shop button arrives in it with no error, its catalogue holds every
// level's cover, wired to play that level and locked the way the shop sells it, and its counter
// and prices go by the saved balance.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "ads/RewardedVideoAdCaller.h"
#include "economy/BuyitemsFromCoins.h"
#include "economy/Shop.h"
#include "platform/store/SqliteStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiText.h"
#include "scenes/PersistentSingletons.h"
#include "scenes/Scenes.h"
#include "scenes/menus/MenuScenes.h"
#include "scenes/shop/ShopScene.h"
#include "state/GameManager.h"
#include "state/Levels.h"
#include "testworld/LevelWorld.h"

namespace cs {
namespace {

struct RealShop : LevelWorld {
    // With a file, the game's store on disk stands in for the test world's one in memory,
    // before the singletons that use it are made.
    explicit RealShop(const std::string& storeFile = "") {
        if (!storeFile.empty())
            engine().AddSystem<SettingsStore>(std::make_unique<SqliteStore>(storeFile));
        EnsurePersistentSingletons(engine());
        RegisterAllScenes(engine());
    }
    bool Reach(const std::string& scene, double seconds) {
        for (double t = 0; t < seconds; t += kTestStep) {
            if (engine().Scenes().ActiveName() == scene && !engine().Scenes().LoadPending())
                return true;
            Frames(1);
        }
        return false;
    }
};

TEST(ShopScene, HomesShopButtonArrivesInTheShop) {
    RealShop w;
    w.store().SetInt("PrivacyPolicyAccapt", 1);
    w.engine().Scenes().Load("Home");
    ASSERT_TRUE(w.Reach("Home", 1));
    w.Frames(2);
    ASSERT_TRUE(w.Tap("name:Shop"));
    ASSERT_TRUE(w.Reach("Shop", 10));
    w.Frames(2);
    ASSERT_TRUE(w.engine().FindBehaviour<Shop>());
    EXPECT_TRUE(w.Errors().empty()) << w.Errors()[0];
}

TEST(ShopScene, EveryLevelHasACoverThatPlaysItAndIsLockedAsTheShopSellsIt) {
    RealShop w;
    w.store().SetInt("shopToturial", 1);
    w.engine().Scenes().Load("Shop");
    ASSERT_TRUE(w.Reach("Shop", 1));
    w.Frames(2);
    Shop* shop = w.engine().FindBehaviour<Shop>();
    ASSERT_TRUE(shop);
    ASSERT_EQ(shop->myLevels.size(), static_cast<size_t>(kLastLevel));
    for (int level = kFirstLevel; level <= kLastLevel; ++level) {
        SceneObject& cover = *shop->myLevels[static_cast<size_t>(level - 1)];
        EXPECT_EQ(cover.Name(), LevelKey(level));
        const Button* button = cover.Get<Button>();
        ASSERT_TRUE(button) << cover.Name();
        ASSERT_EQ(button->Bindings().size(), 1u);
        EXPECT_EQ(button->Bindings()[0].operation, "ChoseLevel");
        EXPECT_EQ(std::get<int>(button->Bindings()[0].argument), level);

        bool video = false;
        for (int slot : kRewardedSlots) video |= slot == level;
        EXPECT_EQ(static_cast<bool>(cover.Get<RewardedVideoAdCaller>()), video) << cover.Name();
        EXPECT_EQ(shop->isRward[static_cast<size_t>(level)], video) << cover.Name();
        const BuyitemsFromCoins* coins = cover.Get<BuyitemsFromCoins>();
        EXPECT_EQ(static_cast<bool>(coins), level != kFirstLevel && !video) << cover.Name();
        if (coins) {
            EXPECT_EQ(coins->RequiredCoins, CoverPrice(level));
        }
        // Only the first cover takes a choice before its level is bought or open.
        EXPECT_EQ(button->Enabled(), level == kFirstLevel) << cover.Name();
    }
    EXPECT_TRUE(w.Errors().empty()) << w.Errors()[0];
}

// A balance written while the game runs (after GameManager has read the store) is what the
// shop's counter shows and what a cover's price spends, and the balance after the purchase is
// in the store's file the moment it is bought: a copy of the file opened while the game still
// runs (all that a crash would leave) reads it.
TEST(ShopScene, ABalanceWrittenWhileTheGameRunsIsShownSpentAndSavedAtOnce) {
    char folder[] = "/tmp/cs-shop-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string file = std::string(folder) + "/settings.db";
    {
        RealShop w(file);
        ASSERT_EQ(GameManager::Instance->Coins(), 0);
        w.store().SetInt("shopToturial", 1);
        w.engine().Scenes().Load("Shop");
        ASSERT_TRUE(w.Reach("Shop", 1));
        w.Frames(2);
        Shop* shop = w.engine().FindBehaviour<Shop>();
        ASSERT_TRUE(shop);
        BuyitemsFromCoins* lock = nullptr;
        for (const Handle<SceneObject>& cover : shop->myLevels)
            if (!lock && cover) lock = cover->Get<BuyitemsFromCoins>();
        ASSERT_TRUE(lock) << "the shop sells a cover for coins";
        SceneObject* counter = w.Select("name:Coins");
        ASSERT_NE(counter, nullptr);
        UiText* shown = counter->GetInChildren<UiText>();
        ASSERT_NE(shown, nullptr);

        const int price = lock->RequiredCoins;
        w.store().SetInt("coins", price + 9);  // a script's "set coins", another scene
        w.Frames(1);
        EXPECT_EQ(shown->Text(), std::to_string(price + 9));
        EXPECT_EQ(GameManager::Instance->Coins(), price + 9);

        lock->BuyItemThroughCoins();  // which also plays the cover: the shop is left next frame
        EXPECT_EQ(GameManager::Instance->Coins(), 9);
        SqliteStore copy(file);
        EXPECT_EQ(copy.GetInt("coins"), 9);
        EXPECT_EQ(copy.GetInt(lock->Object().Name()), 1);
        EXPECT_TRUE(w.Errors().empty()) << w.Errors()[0];
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace cs
