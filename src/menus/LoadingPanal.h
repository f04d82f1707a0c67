// LoadingPanal: the loading screen's advert, decided once when the screen starts. Right after
// a play scene (GameManager.PackaAdd) the fixed-rule interstitial, otherwise the timed one
// once the interval timer allows it (AdsManager.ShowAd); interstitials only for a player past
// the first-run path ("FirstTime" 1), and the big banner whenever no interstitial is ready.
// PackaAdd is consumed here.
#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/time/Routine.h"

namespace cs {

class LoadingPanal : public Behaviour {
public:
    void OnStarted() override;

private:
    Routine ChooseAdvert();
    std::string Placement() const;
};

}  // namespace cs
