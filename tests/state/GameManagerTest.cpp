// GameManager: first start on a fresh device, the duplicate rule, and how the balance is
// stored; the boot step that makes the persistent singletons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "ads/FirebaseInitialize.h"
#include "ads/VideoPanals.h"
#include "economy/RewardManager.h"
#include "menus/CutScene.h"
#include "menus/loadingScene.h"
#include "platform/base/Log.h"
#include "scenes/PersistentSingletons.h"
#include "state/GameManager.h"
#include "state/SoundManager.h"
#include "testworld/TestWorld.h"

namespace cs {
namespace {

// The manager does its first-start work inside Add, so callers can check the store and the balance
// without running a frame. A second call in the same world makes a duplicate unless the first
// manager is gone.
GameManager& MakeGameManager(TestWorld& w, const std::string& name = "GameManager") {
    return w.Create(name).Add<GameManager>();
}

TEST(GameManager, FirstStartNamesThePictureFileAndMarksTheDevice) {
    TestWorld w;
    std::vector<std::string> messages;
    // The listener has to be in place before the manager is made, or the message with the file
    // name would be missed. It holds a reference to messages, so it is removed before that vector
    // goes out of scope.
    int listener = Log::AddListener(
        [&](LogLevel, const std::string& message) { messages.push_back(message); });
    // Output is switched on here so that finding it off afterwards shows that the manager did it.
    Log::SetOutputEnabled(true);

    GameManager& gm = MakeGameManager(w);

    EXPECT_FALSE(Log::OutputEnabled());
    EXPECT_EQ(gm.Coins(), 0);
    EXPECT_EQ(w.store().GetInt("FirstTime"), 1);
    std::string file = w.store().GetString("FileName");
    // rfind with position 0 is a test for a prefix. It is an ASSERT because the next step cuts off
    // those five letters and std::stod throws when no number follows; "phone321.5" would give
    // 321.5.
    ASSERT_EQ(file.rfind("phone", 0), 0u) << file;
    double number = std::stod(file.substr(5));
    EXPECT_GE(number, 100.0);
    EXPECT_LE(number, 500.0);
    bool logged = false;
    for (auto& message : messages) logged = logged || message.find(file) != std::string::npos;
    EXPECT_TRUE(logged);
    Log::RemoveListener(listener);
}

TEST(GameManager, LaterStartKeepsFileNameAndReadsTheBalance) {
    TestWorld w;
    // With "FirstTime" already 1 the manager must leave the saved file name alone; on a first
    // start it would write a new one.
    w.store().SetInt("FirstTime", 1);
    w.store().SetString("FileName", "phone321.5");
    w.store().SetInt("coins", 42);

    GameManager& gm = MakeGameManager(w);

    EXPECT_EQ(gm.Coins(), 42);
    EXPECT_EQ(w.store().GetString("FileName"), "phone321.5");
}

TEST(GameManager, DuplicateDestroysItsOwnObjectAndKeepsTheFirst) {
    TestWorld w;
    w.store().SetInt("coins", 10);
    GameManager& first = MakeGameManager(w);
    // Brings the balance to 15, so that a start which reset it to 10 or 0 would show in the check
    // below.
    first.AddCoins(5);
    w.engine().Scenes().Register(
        "Next", [](Engine& e) { e.CreateObject("SceneGameManager").Add<GameManager>(); });

    // The new scene builds a manager of its own while the first is still alive. Two frames leave
    // time for the load and for the duplicate's removal, which takes its whole object and not just
    // the component.
    w.engine().Scenes().Load("Next");
    w.Frames(2);

    EXPECT_EQ(GameManager::Instance.Get(), &first);
    EXPECT_EQ(GameManager::Instance->Coins(), 15);
    EXPECT_EQ(w.engine().Find("SceneGameManager"), nullptr);
    EXPECT_NE(w.engine().Find("GameManager"), nullptr) << "the first survives the scene load";
}

TEST(GameManager, RemoveCoinsBeyondTheBalanceGoesNegativeAndIsStored) {
    TestWorld w;
    w.store().SetInt("coins", 5);
    GameManager& gm = MakeGameManager(w);

    // There is no floor at zero: 5 - 8 gives -3, both in the manager and in the store. Code that
    // spends coins has to check the balance beforehand.
    gm.RemoveCoins(8);

    EXPECT_EQ(gm.Coins(), -3);
    EXPECT_EQ(w.store().GetInt("coins"), -3);
}

TEST(GameManager, CoinsSetterDoesNotStoreSoTheNextStartRestoresTheBalance) {
    TestWorld w;
    w.store().SetInt("coins", 10);
    GameManager& gm = MakeGameManager(w);

    // SetCoins changes what Coins() reports and leaves the store at 10, so the 99 is lost with
    // this manager.
    gm.SetCoins(99);
    EXPECT_EQ(w.store().GetInt("coins"), 10);

    // Destruction takes effect with the next frame. The instance must be empty by then, or the
    // manager made below would count as a duplicate and be destroyed.
    w.engine().Destroy(&gm.Object());
    w.Frames(1);
    ASSERT_FALSE(GameManager::Instance);
    EXPECT_EQ(MakeGameManager(w, "Again").Coins(), 10);
}

// The balance lives in the store: whoever writes "coins" while the manager runs (another
// scene, a script, a second manager's start) is what it reports, adds to and takes from, and
// every change it makes is in the store at once. One manager goes through the steps in order.
TEST(GameManager, TheBalanceIsTheStoresWhoeverWroteItLast) {
    // StoreWrites, DeleteKey and DeleteAll change the store behind the manager's back; Add, Remove
    // and Set go through the manager.
    enum class Step { StoreWrites, Add, Remove, Set, DeleteKey, DeleteAll };
    struct Case {
        const char* what;
        Step step;
        int value;
        int coins;   // Coins() after the step
        int stored;  // the store's "coins" after the step
    };
    // The order matters, since each row starts from the state the row before it left. After Set
    // 500 the store still holds 70; Add 1 then works on the held 500 and stores 501. The second
    // write of 60 changes no stored value yet must still drop the held 123, so comparing the
    // stored value with the last one read would not be enough to notice a write.
    const Case steps[] = {
        {"written after the manager was made", Step::StoreWrites, 40, 40, 40},
        {"added to the written balance", Step::Add, 5, 45, 45},
        {"written again", Step::StoreWrites, 100, 100, 100},
        {"taken from the written balance", Step::Remove, 30, 70, 70},
        {"held for the run, not stored", Step::Set, 500, 500, 70},
        {"added to the held balance and stored", Step::Add, 1, 501, 501},
        {"held again", Step::Set, 7, 7, 501},
        {"a later write replaces the held balance", Step::StoreWrites, 60, 60, 60},
        {"held once more", Step::Set, 123, 123, 60},
        {"a write of the stored balance replaces it too", Step::StoreWrites, 60, 60, 60},
        {"a removed key reads no coins", Step::DeleteKey, 0, 0, 0},
        {"written once more", Step::StoreWrites, 9, 9, 9},
        {"a cleared store reads no coins", Step::DeleteAll, 0, 0, 0},
    };
    TestWorld w;
    w.store().SetInt("coins", 3);
    GameManager& gm = MakeGameManager(w);
    ASSERT_EQ(gm.Coins(), 3);
    for (const Case& c : steps) {
        switch (c.step) {
            case Step::StoreWrites:
                w.store().SetInt("coins", c.value);
                break;
            case Step::Add:
                gm.AddCoins(c.value);
                break;
            case Step::Remove:
                gm.RemoveCoins(c.value);
                break;
            case Step::Set:
                gm.SetCoins(c.value);
                break;
            case Step::DeleteKey:
                w.store().DeleteKey("coins");
                break;
            case Step::DeleteAll:
                w.store().DeleteAll();
                break;
        }
        EXPECT_EQ(gm.Coins(), c.coins) << c.what;
        EXPECT_EQ(w.store().GetInt("coins"), c.stored) << c.what;
    }
}

TEST(GameManager, ClassWideStateStartsCleanInEveryEngine) {
    {
        // These are class-wide values, which outlive the objects of a world. Each is moved off its
        // starting value, and the world then ends with the block.
        TestWorld w;
        MakeGameManager(w);
        GameManager::SetABLvlToModTest(2);
        loadingScene::sceneToBeLoad = "LevelCut";
        VideoPanals::touch = false;
        CutScene::Loop = true;
        AdsManager::ShowAd = true;
    }
    // A new world in the same process must find the starting values again, or the outcome of a
    // test would depend on the tests run before it.
    TestWorld w;
    EXPECT_FALSE(GameManager::Instance);
    EXPECT_EQ(GameManager::ABLvlToModTest(), 0);
    EXPECT_EQ(loadingScene::sceneToBeLoad, "Selection");
    EXPECT_TRUE(VideoPanals::touch);
    EXPECT_FALSE(CutScene::Loop);
    EXPECT_FALSE(AdsManager::ShowAd);
}

TEST(PersistentSingletons, MadeOnceAndKeptAcrossScenes) {
    TestWorld w;
    w.engine().Scenes().Register("Home", [](Engine&) {});
    EnsurePersistentSingletons(w.engine());
    // The repeated call must leave the singletons in place, so callers need not know whether the
    // boot step has already run.
    EnsurePersistentSingletons(w.engine());
    GameManager* gm = GameManager::Instance.Get();
    ASSERT_NE(gm, nullptr);
    ASSERT_TRUE(SoundManager::instance);
    ASSERT_NE(SoundManager::instance->BG, nullptr);
    ASSERT_TRUE(AdsManager::Instance);
    ASSERT_TRUE(FirebaseInitialize::instance);
    ASSERT_TRUE(RewardManager::instance);
    // "Home" builds no objects, so an equal count after the load means that no singleton was lost
    // and none was added.
    size_t objects = w.engine().ObjectCount();

    w.engine().Scenes().Load("Home");
    w.Frames(2);

    EXPECT_EQ(GameManager::Instance.Get(), gm);
    EXPECT_TRUE(SoundManager::instance);
    EXPECT_TRUE(AdsManager::Instance);
    EXPECT_TRUE(FirebaseInitialize::instance);
    EXPECT_TRUE(RewardManager::instance);
    EXPECT_EQ(w.engine().ObjectCount(), objects);
}

TEST(loadingScene, GoesThroughLoadingAndLoadsTheDestinationLater) {
    TestWorld w;
    std::vector<std::string> loaded;
    // name is captured by value because the loop variable changes with each pass, while loaded is
    // captured by reference to collect the order of the loads. Only "Loading" gets a loadingScene
    // to carry on from.
    for (const char* name : {"Loading", "LevelCut"})
        w.engine().Scenes().Register(name, [&loaded, name](Engine& e) {
            loaded.push_back(name);
            if (std::string(name) == "Loading") e.CreateObject("loader").Add<loadingScene>();
        });

    // GoVia loads "Loading" and goes no further by itself; the destination waits until
    // loadTheScene is called.
    loadingScene::GoVia(w.engine(), "LevelCut");
    w.Frames(1);
    ASSERT_EQ(loaded, std::vector<std::string>{"Loading"});

    w.engine().FindBehaviour<loadingScene>()->CallOperation("loadTheScene");
    // The operation loads after a delay: nothing new has been loaded after 0.25 seconds, and the
    // destination is there by 0.35.
    w.Seconds(0.25);
    EXPECT_EQ(loaded.size(), 1u);
    w.Seconds(0.1);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Loading", "LevelCut"}));
}

}  // namespace
}  // namespace cs
