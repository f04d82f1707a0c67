/*
 * Runs the start-up bar as a linear tween whose completion loads the next scene. OnStarted
 * subscribes to the advert's closing before it starts the timed fill, and both routes go through
 * FillAndGoHome and end in GoHome.
 */
#include "menus/Splash.h"

#include "ads/AdmobAdsManager.h"
#include "menus/MenuCommon.h"
#include "platform/audio/AudioSystem.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/store/SettingsStore.h"
#include "platform/tween/Tweens.h"

namespace cs {
namespace {
constexpr float kFillSeconds = 3.0f;
constexpr const char* kSplashScene = "Splash";
}  // namespace

void Splash::OnCreated() {
    Engine& engine = Object().GetEngine();
    // Stored together with a master volume of 1, so 0 goes with audible sound here, whatever the
    // key suggests.
    engine.System<SettingsStore>().SetInt("isGameSoundOn", 0);
    engine.System<AudioSystem>().SetMasterVolume(1);
}

void Splash::OnStarted() {
    appOpenClosed_ = AdmobAdsManager::OnAppOpenHide.Add([this] {
        // A duration of 0 completes the bar at once instead of waiting for the rest of the timed
        // fill.
        if (Object().GetEngine().Scenes().ActiveName() == kSplashScene) FillAndGoHome(0);
    });
    Object().GetEngine().System<SettingsStore>().SetInt("ShowLoading", 0);
    FillAndGoHome(kFillSeconds);
}

void Splash::FillAndGoHome(float seconds) {
    UiImage* bar = spleshImageClid.Get();
    if (!bar) {
        Log::Error("Splash: spleshImageClid is gone; going to 'Home'");
        GoHome();
        return;
    }
    // The tween callbacks hold a handle, not the raw pointer, because the image may be destroyed
    // before the tween ends.
    Handle<UiImage> barRef = bar;
    Tweens::To(
        bar, [barRef] { return barRef ? barRef->FillAmount() : 1.0f; },
        [barRef](float v) {
            if (UiImage* b = barRef.Get()) b->SetFillAmount(v);
        },
        1.0f, seconds)
        .SetEase(Ease::Linear)
        .SetLink(*this)
        .OnComplete([this] { GoHome(); });
}

void Splash::GoHome() {
    if (UiImage* bar = spleshImageClid.Get()) bar->SetFillAmount(1);
    Object().GetEngine().Scenes().Load("Home");
}

void Splash::OnDisabled() {
    LogScreenEvent(Object().GetEngine(), "_End");
}

}  // namespace cs
