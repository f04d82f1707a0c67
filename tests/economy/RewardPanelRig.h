// A reward panel as small as the economy tests need: the persistent advert facade and game
// state, the scene's WatchVideo and VideoPanals (with its no-internet notice), and an inactive
// panel carrying Coinscripts, KeysScript and the special-level offer with every reference set.
// The mediation SDK is started, so its first rewarded video has loaded by the first frame (a
// tester's `ads rewarded` set before the rig is made decides what it gets). Open() shows the
// panel (its behaviours start on the next frame). Reward buttons of level n
// are named "Reward" + the chest their level's third key completes: (n + 2) / 3.
#pragma once

#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "ads/FirebaseInitialize.h"
#include "ads/MediationInitialization.h"
#include "ads/VideoPanals.h"
#include "ads/WatchVideo.h"
#include "economy/ClaimReward.h"
#include "economy/Coinscripts.h"
#include "economy/KeysScript.h"
#include "economy/SpacialLevelScripts.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "state/GameManager.h"
#include "testworld/TestWorld.h"

namespace cs {

// Builds the panel in its constructor and keeps a pointer to each part a test reads or presses. A
// test makes the rig, seeds the store, calls Open() and then looks at the parts through the
// helpers. The lists start with a null entry, so an index is the number of the key, chest or level
// itself. The rig has no destructor: its objects stay in the world after it goes, and the world
// must outlive it.
struct RewardPanelRig {
    static constexpr int kLevelCoins = 50;
    static constexpr int kChests = 8;
    // With three levels to a chest, 23 levels need all eight: (23 + 2) / 3 = 8 in whole numbers.
    // Chest 8 therefore has two reward buttons, those of levels 22 and 23, where the others have
    // three. Changing one of the two constants means checking the other.
    static constexpr int kLevels = 23;

    TestWorld& world;
    GameManager* game = nullptr;
    AdsManager* ads = nullptr;
    VideoPanals* panels = nullptr;
    SceneObject* panel = nullptr;
    Coinscripts* coins = nullptr;
    KeysScript* keys = nullptr;
    SpacialLevelScripts* offer = nullptr;
    Animator* offerAnimator = nullptr;
    Animator* coinBar = nullptr;
    UiText* balance = nullptr;
    UiText* won = nullptr;
    Button* noThanks = nullptr;
    std::vector<SceneObject*> keySlots;  // 0 unused
    std::vector<Button*> chests;         // 0 unused
    std::vector<Button*> rewardButtons;  // by level; 0 unused
    std::vector<SceneObject*> prizes;    // RewardObejct of each reward button, by level
    SceneObject* particle = nullptr;
    SceneObject* claimButton = nullptr;
    SceneObject* claimedBurst = nullptr;
    SceneObject* hiddenAfterClaim = nullptr;
    UiImage* disabledAfterClaim = nullptr;
    SceneObject* chestPanel = nullptr;

    // `freshStore`: forget what the device's first start stored (a later panel of the same
    // test keeps the store).
    explicit RewardPanelRig(TestWorld& w, bool freshStore = true) : world(w) {
        Engine& engine = w.engine();
        world.RegisterEmptyScenes({"Loading", "LevelCut", "LevelScene"});
        game = &w.Create("GameManager").Add<GameManager>();
        ads = &w.Create("AdsManager").Add<AdsManager>();
        w.Create("FirebaseInitialize").Add<FirebaseInitialize>();
        // A second rig in the same world adds a second GameManager while Instance may still be the
        // first. The pointer then follows Instance, so tests read the object the game code uses.
        // The same goes for AdsManager below.
        if (GameManager::Instance.Get() != game) game = GameManager::Instance.Get();
        if (AdsManager::Instance.Get() != ads) ads = AdsManager::Instance.Get();
        // Keys a test sets before building a fresh rig are lost here, so seeding belongs after the
        // constructor and before Open(). The wipe also has to follow the making of GameManager, or
        // its first-start keys would remain.
        if (freshStore) w.store().DeleteAll();
        MediationInitialization::InitializeMedaition();
        w.Create("WatchVideo").Add<WatchVideo>();
        panels = &w.Create("VideoPanals").Add<VideoPanals>();
        // The notice is a child of the VideoPanals object and starts hidden, so it shows only if
        // something turns it on.
        SceneObject& notice = w.Create("no_internet", &panels->Object());
        w.Create("Card", &notice);
        notice.SetActive(false);
        panels->no_internet = &notice;

        Canvas& canvas = CreateCanvas(engine, "RewardCanvas");
        panel = &CreateUiElement(engine, canvas.Object(), Stretched("RewardPanal"));
        // Hidden before any behaviour is added, so none of them starts while its references are
        // still being filled in. It also gives the test time to seed the store.
        panel->SetActive(false);
        coins = &panel->Add<Coinscripts>();
        keys = &panel->Add<KeysScript>();
        coins->winCoinsValue = kLevelCoins;
        coins->keysScript = keys;

        balance = &Element("CoinsBarText").Add<UiText>("0");
        coins->CoinsBarText = balance;
        won = &Element("CoinsOnWintext").Add<UiText>("");
        coins->CoinsOnWintext = won;
        coinBar = &Element("CoinsBar").Add<Animator>();
        AnimationClip still;
        still.name = "Idle";
        coinBar->AddState(still);
        AnimationClip pulse;
        pulse.name = "coinsBarAnim";
        pulse.duration = 0.3f;
        coinBar->AddState(pulse);
        coins->CoinsAnim = coinBar;
        noThanks = &Element("NoThanks").Add<Button>();
        coins->noThanksBtn = noThanks;

        SceneObject& offerHolder = Element("SpecialLevelOffer");
        offer = &offerHolder.Add<SpacialLevelScripts>();
        SceneObject& popup = CreateUiElement(engine, offerHolder, Stretched("SpecialLvelPopUP"));
        popup.SetActive(false);
        offer->SpecialLvelPopUP = &popup;
        offerAnimator = &popup.Add<Animator>();
        // The clips carry a name and nothing else: these tests need the states to exist, not to
        // move anything. A renamed state here would no longer match the name the offer plays.
        for (const char* state : {"Idle", "SpecialLvlAnim", "specialvlBackAnim"}) {
            AnimationClip clip;
            clip.name = state;
            offerAnimator->AddState(clip);
        }
        offer->Animator = offerAnimator;
        coins->spacialLevel = offer;

        // The rig's list and the script's list both get the null entry, so that keySlots[i] and
        // Keys[i] are the same object for key i.
        keySlots.push_back(nullptr);
        keys->Keys.push_back(nullptr);
        for (int i = 1; i <= 3; ++i) {
            SceneObject& slot = Element("Key" + std::to_string(i));
            // "Lit" has to be the slot's first child, because LitKeys() reads Child(0). It starts
            // off, so a lit key is one the panel has switched on.
            Child(slot, "Lit").SetActive(false);
            keySlots.push_back(&slot);
            keys->Keys.push_back(&slot);
        }
        chests.push_back(nullptr);
        keys->Rewarded.push_back(nullptr);
        for (int p = 1; p <= kChests; ++p) {
            SceneObject& chest = Element("Chest" + std::to_string(p));
            auto& button = chest.Add<Button>();
            // The button starts locked, so finding it interactable proves that the panel unlocked
            // it. The inner button and the shake animator below start off for the same reason.
            button.SetInteractable(false);
            // The tests reach this object as the chest's Child(0), so nothing may be added to the
            // chest before it.
            SceneObject& open = Child(chest, "Open");
            auto& shake = open.Add<Animator>();
            AnimationClip clip;
            clip.name = "shake";
            shake.AddState(clip);
            shake.SetEnabled(false);
            open.Add<Button>().SetInteractable(false);
            open.SetActive(false);
            // With all chests hidden at first, ShownChest() gives 0 until the panel picks one.
            chest.SetActive(false);
            chests.push_back(&button);
            keys->Rewarded.push_back(&button);
        }
        rewardButtons.push_back(nullptr);
        prizes.push_back(nullptr);
        keys->RewardBtn.push_back(nullptr);
        for (int level = 1; level <= kLevels; ++level) {
            // Levels 1, 2 and 3 give 3/3, 4/3 and 5/3, all 1 in whole numbers, and level 4 gives
            // 6/3 = 2. Three objects thus share the name "Reward1", and with it the store key that
            // a claim sets.
            SceneObject& rewardObject = Element("Reward" + std::to_string((level + 2) / 3));
            auto& button = rewardObject.Add<Button>();
            auto& claim = rewardObject.Add<ClaimReward>();
            // Prizes are numbered by level, not by chest, so a test can tell which of the three
            // buttons with the same name was granted.
            SceneObject& prize = Element("Prize" + std::to_string(level));
            prize.SetActive(false);
            claim.RewardObejct = &prize;
            rewardObject.SetActive(false);
            rewardButtons.push_back(&button);
            prizes.push_back(&prize);
            keys->RewardBtn.push_back(&button);
        }
        particle = &Hidden("Particle");
        keys->particle = particle;
        claimButton = &Hidden("ClaimButton");
        keys->claimBtn = claimButton;
        claimedBurst = &Hidden("Claimed");
        keys->ParticeloBJECT = claimedBurst;
        // This object and the chest picture below start visible and enabled, so a test can see the
        // claim turn them off.
        hiddenAfterClaim = &Element("ChestRow");
        keys->ObjectOf.push_back(hiddenAfterClaim);
        disabledAfterClaim = &Element("ChestPicture").Add<UiImage>();
        keys->ImageDisable = disabledAfterClaim;
        // A separate child of the panel, so that hiding the chest part can be told apart from
        // hiding the whole panel.
        chestPanel = &Element("ChestPanel");
        keys->RewardPanal = chestPanel;
    }

    // Shows the panel and runs the frame in which its behaviours start.
    void Open() {
        // The behaviours read the store when they start, so keys set after Open() come too late
        // for what the panel shows.
        panel->SetActive(true);
        world.Frames(1);
    }

    // Counts the slots whose "Lit" child is on, starting at 1 because entry 0 is null. It uses the
    // rig's own list, so it still sees all three slots when a test shortens the script's list.
    int LitKeys() const {
        int lit = 0;
        for (size_t i = 1; i < keySlots.size(); ++i)
            if (keySlots[i]->Child(0)->ActiveSelf()) ++lit;
        return lit;
    }

    // True only with both the button and the particle on. False may mean that just one of them is
    // off, so a test that cares about one checks it by itself.
    bool ChestClaimable() const { return claimButton->ActiveSelf() && particle->ActiveSelf(); }

    // The chest on show (0: none).
    int ShownChest() const {
        // Returns the lowest chest that is on. A second one shown at the same time would not be
        // noticed here.
        for (size_t p = 1; p < chests.size(); ++p)
            if (chests[p]->Object().ActiveSelf()) return static_cast<int>(p);
        return 0;
    }

private:
    // Makes a child of the panel, so `panel` must be set before the first call.
    SceneObject& Element(const std::string& name) {
        UiElementDef def;
        def.name = name;
        return CreateUiElement(world.engine(), *panel, def);
    }
    SceneObject& Child(SceneObject& parent, const std::string& name) {
        UiElementDef def;
        def.name = name;
        return CreateUiElement(world.engine(), parent, def);
    }
    SceneObject& Hidden(const std::string& name) {
        SceneObject& object = Element(name);
        object.SetActive(false);
        return object;
    }
};

}  // namespace cs
