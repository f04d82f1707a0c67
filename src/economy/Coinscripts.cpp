/*
 * Pays the level's coins, asks for rewarded videos and hands out what a watched video earned. An
 * offer goes through RequestRewarded, which leaves the reward's number in GameManager and this
 * object in WatchVideo before the video is called. The number comes back through PayRewardedCoins,
 * which picks the matching callback on the current Instance. Coin payouts start the fly-out at
 * once and change the balance later through HelperFunctions::Invoke, while OnFrame copies the
 * balance to the bar. The special level goes on through the settings store and a scene change; the
 * chest and the next scene are left to KeysScript.
 */
#include "economy/Coinscripts.h"

#include <string>

#include "ads/GameAnalytics.h"
#include "ads/VideoPanals.h"
#include "ads/WatchVideo.h"
#include "economy/KeysScript.h"
#include "economy/SpacialLevelScripts.h"
#include "effects/HelperFunctions.h"
#include "menus/CutScene.h"
#include "menus/loadingScene.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/ResetList.h"
#include "platform/services/DeviceQueries.h"
#include "platform/store/SettingsStore.h"
#include "state/GameManager.h"
#include "state/SoundManager.h"

namespace cs {

Handle<Coinscripts> Coinscripts::Instance;

namespace {
ResetEntry resetCoinscripts{[] { Coinscripts::Instance = nullptr; }};

// These numbers leave through RequestRewarded and return to PayRewardedCoins, so a new offer needs
// its own number in both places.
constexpr int kDoubleCoins = 1;  // GameManager.RewardIndux of each offer
constexpr int kSpecialLevel = 2;
constexpr int kChest = 3;

constexpr float kPayDelay = 1.0f;       // seconds from the fly-out to the balance
constexpr float kContinueDelay = 1.5f;  // seconds from the doubled payout to Next
constexpr int kFirstSpecialLevel = 13;  // replayed once every special level was played
constexpr const char* kBarState = "coinsBarAnim";

SettingsStore& Store() {
    return SettingsStore::Current();
}

}  // namespace

void Coinscripts::OnCreated() {
    Instance = this;
}

void Coinscripts::OnDestroyed() {
    // A newer instance may already have taken over; an older one that is destroyed after that must
    // not clear the newer one's handle.
    if (Instance.Get() == this) Instance = nullptr;
}

void Coinscripts::RequireFields(RequiredFields& fields) const {
    fields.Need("CoinsBarText", CoinsBarText);
    fields.Need("CoinsAnim", CoinsAnim);
    fields.Need("noThanksBtn", noThanksBtn);
    fields.Need("spacialLevel", spacialLevel);
}

void Coinscripts::OnStarted() {
    if (UiText* won = CoinsOnWintext.Get()) won->SetText(winCoinsValue);
}

void Coinscripts::OnFrame() {
    GameManager* game = GameManager::Instance.Get();
    // The balance is read again each frame, so code that calls AddCoins has no need to tell the
    // bar.
    if (UiText* bar = CoinsBarText.Get(); bar && game) bar->SetText(game->Coins());
}

void Coinscripts::FlyCoins(bool doubled) {
    if (Example* flyout = example.Get()) flyout->OnClickMoney(doubled);
}

void Coinscripts::PlayBarAnimation(bool rebind) {
    cs::Animator* bar = CoinsAnim.Get();
    CS_FAIL_IF(!bar, "Coinscripts '", Name(), "': CoinsAnim is not set; no coin-bar animation");
    if (rebind) bar->Rebind();
    bar->Play(kBarState);
}

void Coinscripts::CoinsOnWin() {
    FlyCoins(false);
    // The amount is read when the delayed call runs, so a winCoinsValue set during that second is
    // the one paid. The animation comes first and its own failure check leaves PlayBarAnimation
    // alone, so a missing CoinsAnim does not stop the payment.
    HelperFunctions::Invoke(
        *this,
        [this] {
            PlayBarAnimation(true);
            GameManager* game = GameManager::Instance.Get();
            CS_FAIL_IF(!game, "Coinscripts '", Name(), "': no GameManager; ", winCoinsValue,
                       " coins not paid");
            game->AddCoins(winCoinsValue);
        },
        kPayDelay);
}

// Finds everything it needs before it writes any state, so a dropped request leaves RewardIndux
// and callBackObject as they were. The no-internet case returns before the GameManager and
// WatchVideo are looked up.
void Coinscripts::RequestRewarded(int kind) {
    SoundManager::PlayTabSoundIfAny();
    Engine& engine = Object().GetEngine();
    if (!engine.System<DeviceQueries>().InternetReachable()) {
        VideoPanals* panels = VideoPanals::instance.Get();
        CS_FAIL_IF(!panels, "Coinscripts '", Name(),
                   "': no internet and no VideoPanals to say so; nothing requested");
        SceneObject* notice = panels->no_internet.Get();
        CS_FAIL_IF(!notice, "Coinscripts '", Name(),
                   "': no internet and VideoPanals.no_internet is not set; nothing requested");
        notice->SetActive(true);
        return;
    }
    GameManager* game = GameManager::Instance.Get();
    CS_FAIL_IF(!game, "Coinscripts '", Name(), "': no GameManager; rewarded request dropped");
    WatchVideo* video = WatchVideo::instance.Get();
    CS_FAIL_IF(!video, "Coinscripts '", Name(),
               "': no WatchVideo in the scene; rewarded request dropped");
    // Both values are in place before the video is called, however soon it answers.
    WatchVideo::callBackObject = &Object();
    game->RewardIndux = kind;
    video->CallRewardedAdCoin();
}

void Coinscripts::GetCoinsOnReward() {
    RequestRewarded(kDoubleCoins);
}

void Coinscripts::GetSpecialLvlOnReward() {
    RequestRewarded(kSpecialLevel);
}

void Coinscripts::GetPriceClamed() {
    RequestRewarded(kChest);
}

// Pays on Instance and not on the object that was called, so the newest component does the work
// even when an older one is told. For example, 2 starts the special level and nothing else, and 0
// or 4 matches no branch and pays nothing.
void Coinscripts::PayRewardedCoins(int rewardIndux) {
    Coinscripts* paid = Instance.Get();
    CS_FAIL_IF(!paid, "Coinscripts '", Name(), "': no Coinscripts instance to pay a reward to");
    // One reward a hand-over: a payment that moves RewardIndux on must not pay the next one.
    if (rewardIndux == kDoubleCoins)
        paid->RewardCallBackOnDoubleCoins();
    else if (rewardIndux == kSpecialLevel)
        paid->RewardCallBackSpecialLvl();
    else if (rewardIndux == kChest)
        paid->GetPriceClamedCalllBack();
}

void Coinscripts::RewardCallBackOnDoubleCoins() {
    // ContinueToNext is already due in 1.5 s; a press on this button in the meantime would call
    // KeysScript::Next a second time.
    if (Button* noThanks = noThanksBtn.Get()) noThanks->SetInteractable(false);
    FlyCoins(true);
    // Adds winCoinsValue once more, not twice: with 50 coins, CoinsOnWin pays 50 and this pays
    // another 50, 100 in all. The amount is fixed here, so a later change to the field does not
    // alter the payment.
    const int amount = winCoinsValue;
    HelperFunctions::Invoke(
        *this,
        [this, amount] {
            GameManager* game = GameManager::Instance.Get();
            CS_FAIL_IF(!game, "Coinscripts '", Name(), "': no GameManager; ", amount,
                       " coins not paid");
            game->AddCoins(amount);
            PlayBarAnimation(false);
        },
        kPayDelay);
    // Both delays count from the same moment: the coins arrive at 1.0 s and the scene moves on at
    // 1.5 s. kContinueDelay has to stay above kPayDelay, or Next would be called before the
    // balance has changed.
    HelperFunctions::Invoke(
        *this, [this] { ContinueToNext(); }, kContinueDelay);
}

void Coinscripts::ContinueToNext() {
    if (KeysScript* keys = keysScript.Get()) keys->Next();
}

void Coinscripts::NoThanksFun() {
    ContinueToNext();
}

void Coinscripts::PakaAddCheck() {
    if (GameManager* game = GameManager::Instance.Get()) game->PackaAdd = true;
}

// Starts the first special level that has not been offered yet and records it as used right away,
// when it starts and not when it is finished.
void Coinscripts::RewardCallBackSpecialLvl() {
    GameManager* game = GameManager::Instance.Get();
    CS_FAIL_IF(!game, "Coinscripts '", Name(), "': no GameManager; special level not started");
    game->IsSpecialvlOrRewardedLvl = true;

    int level = kFirstSpecialLevel;
    // The key is the bare level number as text. With "13" and "14" stored as 1, the loop skips
    // both, sets "15" to 1 and stops with level 15. With all four stored, nothing is written here
    // and the level stays kFirstSpecialLevel.
    for (int special : splvl) {
        const std::string key = std::to_string(special);
        if (Store().GetInt(key) == 0) {
            Store().SetInt(key, 1);
            level = special;
            break;
        }
    }

    // A missing offer panel is logged without leaving the method, because the level can start
    // without it.
    if (SpacialLevelScripts* offer = spacialLevel.Get())
        offer->NothanksFun();
    else
        Log::Error(Str("Coinscripts '", Name(), "': spacialLevel is not set; the offer stays"));

    // Stored before the scene change is requested, so the choice is in the store by the time
    // LevelScene starts.
    Store().SetInt("LevelNumber", level);
    CutScene::Loop = true;
    loadingScene::GoVia(Object().GetEngine(), "LevelScene");
    const std::string event = "special_level_" + std::to_string(level);
    LogEventPair(event, event);
}

void Coinscripts::GetPriceClamedCalllBack() {
    KeysScript* keys = keysScript.Get();
    CS_FAIL_IF(!keys, "Coinscripts '", Name(), "': keysScript is not set; the chest stays closed");
    keys->ClaimRewardCallBack();
}

// Gives the same chest callback a second operation name; a change to the first applies to both.
void Coinscripts::GetPriceClamedCalllBack2() {
    GetPriceClamedCalllBack();
}

void Coinscripts::NoThanksOnRewardClaimFun() {
    KeysScript* keys = keysScript.Get();
    CS_FAIL_IF(!keys, "Coinscripts '", Name(), "': keysScript is not set; the chest panel stays");
    keys->NoThanksOnReward();
}

// The table is built on the first call and shared by all instances. The strings are separate from
// the C++ names, so renaming a method leaves its operation name as it is.
const OperationTable* Coinscripts::Operations() const {
    static const OperationTable table =
        OperationTable::Of<Coinscripts>()
            .Add("CoinsOnWin", &Coinscripts::CoinsOnWin)
            .Add("GetCoinsOnReward", &Coinscripts::GetCoinsOnReward)
            .Add("RewardCallBackOnDoubleCoins", &Coinscripts::RewardCallBackOnDoubleCoins)
            .Add("NoThanksFun", &Coinscripts::NoThanksFun)
            .Add("PakaAddCheck", &Coinscripts::PakaAddCheck)
            .Add("GetSpecialLvlOnReward", &Coinscripts::GetSpecialLvlOnReward)
            .Add("RewardCallBackSpecialLvl", &Coinscripts::RewardCallBackSpecialLvl)
            .Add("GetPriceClamed", &Coinscripts::GetPriceClamed)
            .Add("GetPriceClamedCalllBack", &Coinscripts::GetPriceClamedCalllBack)
            .Add("GetPriceClamedCalllBack2", &Coinscripts::GetPriceClamedCalllBack2)
            .Add("NoThanksOnRewardClaimFun", &Coinscripts::NoThanksOnRewardClaimFun);
    return &table;
}

}  // namespace cs
