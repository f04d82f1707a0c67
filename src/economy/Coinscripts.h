// Coinscripts: the coins of the reward panel. When the panel opens, KeysScript asks it to pay
// the level's coins (CoinsOnWin: the fly-out now, the balance 1 s later); it offers to double
// them, to start a special level and to open the reward chest, each for a rewarded video
// (RewardIndux 1, 2, 3), and continues to the next scene. Each frame it shows the balance.
// Without internet an offer shows VideoPanals' no-internet panel and requests nothing.
// `Instance` is the last one created; the advert facade pays watched videos to it.
//
// `example` is the coin fly-out, told of the normal and of the doubled payout; optional:
// without one no coins fly. Also optional: CoinsOnWintext and keysScript. The rest must be set (see
// RequireFields).
#pragma once

#include <array>

#include "ads/RewardedCoinsTarget.h"
#include "economy/Example.h"
#include "platform/anim/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiText.h"

namespace cs {

class KeysScript;
class SpacialLevelScripts;

class Coinscripts : public Behaviour, public RewardedCoinsTarget {
public:
    static Handle<Coinscripts> Instance;

    Handle<Example> example;
    int winCoinsValue = 0;
    Handle<UiText> CoinsOnWintext;
    Handle<UiText> CoinsBarText;
    Handle<cs::Animator> CoinsAnim;  // state "coinsBarAnim"
    Handle<KeysScript> keysScript;
    Handle<Button> noThanksBtn;
    Handle<SpacialLevelScripts> spacialLevel;
    // The special levels, in the order they are offered.
    const std::array<int, 4> splvl{13, 14, 15, 16};

    void CoinsOnWin();
    void GetCoinsOnReward();
    void RewardCallBackOnDoubleCoins();
    void NoThanksFun();
    void PakaAddCheck();
    void GetSpecialLvlOnReward();
    void RewardCallBackSpecialLvl();
    void GetPriceClamed();
    void GetPriceClamedCalllBack();
    void GetPriceClamedCalllBack2();
    void NoThanksOnRewardClaimFun();

    // Runs the callback of the reward the facade read at the hand-over: double coins (1),
    // the special level (2) or the chest (3); nothing for another value.
    void PayRewardedCoins(int rewardIndux) override;

    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;
    void RequireFields(RequiredFields& fields) const override;
    const OperationTable* Operations() const override;

private:
    // Asks for a rewarded video paying reward `kind` (without internet: the notice instead).
    void RequestRewarded(int kind);
    void FlyCoins(bool doubled);
    void PlayBarAnimation(bool rebind);
    void ContinueToNext();
};

}  // namespace cs
