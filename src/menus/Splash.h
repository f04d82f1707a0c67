// Splash: the start-up screen. Every run begins unmuted; the bar fills over 3 s and then
// "Home" opens, or sooner when an app-open advert closes while the splash is still the
// active scene (a close that comes later changes nothing).
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Listeners.h"
#include "platform/ui/UiImage.h"

namespace cs {

class Splash : public Behaviour {
public:
    Handle<UiImage> spleshImageClid;  // the filled bar, 0..1

    void OnCreated() override;
    void OnStarted() override;
    void OnDisabled() override;
    void RequireFields(RequiredFields& f) const override {
        f.Need("spleshImageClid", spleshImageClid);
    }

private:
    void FillAndGoHome(float seconds);
    void GoHome();

    Subscription appOpenClosed_;
};

}  // namespace cs
