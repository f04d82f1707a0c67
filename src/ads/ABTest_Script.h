// ABTest_Script: the two A/B tests the remote settings decide once they have arrived.
//
// The advert interval (GetRemoteConfig_IsBGmusic, named so for the scenes): the remote
// "AdsTimerAB" 0, 2 or 3 picks the arm 20 s, 30 s or 45 s and stores it under "AdsTimerAB"
// (0, 1, 2). Any other value keeps an arm stored earlier (1: 30 s, 2: 45 s); with none
// stored the game-analytics service decides: "Twenty" (or nothing) 20 s, "Thirty" 30 s,
// "Forty" 45 s, stored likewise; its configuration not ready gives 20 s; any other text
// changes nothing. So 30 s and 45 s stick once stored, 20 s is decided anew each start.
//
// The scene after the first level (GetRemoteConfig_LvlToModSelection): the remote
// "ABLvlToModTest" 0 stores 0 (the mode selection), 2 (or 2 stored before) stores 2 (the
// level list); otherwise the game-analytics service decides ("ModeSelection" or nothing: 0,
// "levelsection": 2; not ready: 0; any other text: nothing stored).
//
// One per run (static `instance`, the first one made).
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace cs {

class ABTest_Script : public Behaviour {
public:
    static constexpr const char* kIntervalKey = "AdsTimerAB";
    static constexpr const char* kSceneKey = "ABLvlToModTest";

    static Handle<ABTest_Script> instance;

    void GetRemoteConfig_IsBGmusic();
    void GetRemoteConfig_LvlToModSelection();

    void OnCreated() override;
    void OnDestroyed() override;

private:
    // Stores arm `arm` (0, 1, 2) and gives the facade its interval.
    void UseIntervalArm(int arm);
};

}  // namespace cs
