/*
 * Wraps the advert, analytics and sound managers for the menu screens, looking managers up on each
 * call so that a missing one means no banner or no sound.
 */
#include "menus/MenuCommon.h"

#include <algorithm>
#include <cctype>

#include "ads/AdsManager.h"
#include "ads/GameAnalytics.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "state/SoundManager.h"

namespace cs {

void LogScreenEvent(Engine& engine, const std::string& suffix) {
    const std::string& scene = engine.Scenes().ActiveName();
    LogEventPair(scene + suffix, LowerCase(scene + suffix));
}

void ShowMenuBanners() {
    AdsManager* ads = AdsManager::Instance.Get();
    if (!ads) return;
    // Clears the hide flag before the bottom banner is requested.
    ads->SetCanBannerHideBottom(false);
    ads->ShowBannerBottom();
    ads->ShowBannerTop();
}

void PlayTapAudio() {
    if (SoundManager* sounds = SoundManager::instance.Get())
        if (AudioSource* tap = sounds->tapAudio.Get()) tap->Play();
}

}  // namespace cs
