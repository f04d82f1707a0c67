// What the AdMob manager's parts share (AdmobAdsManager.cpp: start-up, interstitials,
// app-open, banners and revenue; AdmobRewarded.cpp: rewarded adverts and rewarded
// interstitials): the network, the advert analytics events and a few constants. Only those
// two files include it.
#pragma once

#include <cctype>
#include <string>

#include "ads/AdmobAdsManager.h"
#include "ads/FirebaseInitialize.h"
#include "ads/GameAnalytics.h"
#include "platform/core/Engine.h"
#include "platform/services/AdNetworks.h"
#include "platform/services/AnalyticsLog.h"

namespace cs::admob_parts {

inline constexpr float kUnblockDelay = 1.0f;  // seconds from a full-screen close to the unblock
inline constexpr const char* kAdmobNetwork = "admob";
// The game-analytics advert type of rewarded adverts and rewarded interstitials.
inline constexpr const char* kRewardedType = "rewardedvideo";
inline constexpr int kRewardedInterstitialTiers = 3;  // high, medium, default
inline constexpr int kRewardedTiers = 3;              // high, medium, low

inline AdNetwork& Admob() {
    return Engine::Current().System<AdNetworks>().Admob();
}

inline std::string LowerTrimmed(const std::string& text) {
    size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    return LowerCase(text.substr(begin, end - begin));
}

// The game-analytics advert event of a load or a full-screen step.
inline void AdEvent(const char* action, const char* format) {
    Engine::Current().System<AnalyticsLog>().Record(
        GameAnalytics::kChannel, "ad",
        {{"action", action},
         {"format", format},
         {"network", kAdmobNetwork},
         {"placement", LowerTrimmed(AdmobAdsManager::AdPlacement)}});
}

inline void FirebaseEvent(const std::string& name) {
    if (FirebaseInitialize* firebase = FirebaseInitialize::instance.Get())
        firebase->LogEventGame(name);
}

}  // namespace cs::admob_parts
