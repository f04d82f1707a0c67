// The real "Shop": Home's shop button arrives in it with no error, and its catalogue holds every
// level's cover, wired to play that level and locked the way the shop sells it.
#include <gtest/gtest.h>

#include "ads/RewardedVideoAdCaller.h"
#include "economy/BuyitemsFromCoins.h"
#include "economy/Shop.h"
#include "platform/ui/Button.h"
#include "scenes/PersistentSingletons.h"
#include "scenes/Scenes.h"
#include "scenes/menus/MenuScenes.h"
#include "scenes/shop/ShopScene.h"
#include "state/Levels.h"
#include "testworld/LevelWorld.h"

namespace cs {
namespace {

struct RealShop : LevelWorld {
    RealShop() {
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

}  // namespace
}  // namespace cs
