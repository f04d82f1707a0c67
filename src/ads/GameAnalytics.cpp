/*
 * Turns typed analytics calls into text records in the engine's AnalyticsLog, and answers
 * remote-config queries from SimulationSettings. Both are looked up through Engine::Current() at
 * each call, so an engine must be current by then. LogEventPair sits on top, sending one happening
 * both to Firebase and to the design events.
 */
#include "ads/GameAnalytics.h"

#include <algorithm>
#include <cctype>

#include "ads/FirebaseInitialize.h"
#include "platform/core/Engine.h"
#include "platform/core/ResetList.h"
#include "platform/services/AnalyticsLog.h"
#include "platform/services/SimulationSettings.h"

namespace cs {

Listeners<> GameAnalytics::OnRemoteConfigsUpdated;

namespace {
ResetEntry resetGameAnalytics{[] { GameAnalytics::OnRemoteConfigsUpdated.Clear(); }};

AnalyticsLog& Sink() {
    return Engine::Current().System<AnalyticsLog>();
}

const SimulationSettings& Settings() {
    return Engine::Current().System<SimulationSettings>();
}

const char* ActionName(GAAdAction action) {
    switch (action) {
        case GAAdAction::Clicked:
            return "clicked";
        case GAAdAction::Show:
            return "show";
        case GAAdAction::FailedShow:
            return "failedshow";
        case GAAdAction::RewardReceived:
            return "rewardreceived";
        case GAAdAction::Request:
            return "request";
        case GAAdAction::Loaded:
            return "loaded";
    }
    return "?";
}

std::string Trimmed(const std::string& text) {
    const char* blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return "";
    // For "  Home " first is 2 and the last non-blank is at 5, so 5 - 2 + 1 = 4 characters are
    // kept; the second search cannot fail once the first has succeeded.
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}
}  // namespace

void GameAnalytics::NewDesignEvent(const std::string& eventId) {
    Sink().Record(kChannel, eventId, {{"type", "design"}});
}

void GameAnalytics::NewProgressionEvent(GAProgressionStatus status,
                                        const std::string& progression) {
    const char* statusText = status == GAProgressionStatus::Start ? "Start" : "Complete";
    Sink().Record(kChannel, progression, {{"type", "progression"}, {"status", statusText}});
}

void GameAnalytics::NewAdEvent(GAAdAction action, GAAdType type, const std::string& network,
                               const std::string& placement) {
    // A type other than RewardedVideo is recorded as interstitial. The placement is trimmed and
    // lowered below, so " Home" and "home" count as one.
    const char* format = type == GAAdType::RewardedVideo ? "rewardedvideo" : "interstitial";
    Sink().Record(kChannel, kAdEvent,
                  {{"action", ActionName(action)},
                   {"format", format},
                   {"network", network},
                   {"placement", LowerCase(Trimmed(placement))}});
}

void GameAnalytics::RemoteConfigsUpdated() {
    OnRemoteConfigsUpdated.Call();
}

bool GameAnalytics::IsRemoteConfigsReady() {
    // Only the exact text "false" means not ready; a missing value falls back to "true", so
    // configs count as ready by default.
    return Settings().RemoteValue(std::string(kRemotePrefix) + "ready", "true") != "false";
}

std::string GameAnalytics::GetRemoteConfigsValueAsString(const std::string& key,
                                                         const std::string& fallback) {
    return Settings().RemoteValue(kRemotePrefix + key, fallback);
}

std::string LowerCase(std::string text) {
    // tolower is undefined for negative values other than EOF, so each letter is taken as unsigned
    // char; a plain char may be signed.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); });
    return text;
}

void LogEventPair(const std::string& eventName, const std::string& designId) {
    // Without a FirebaseInitialize instance, or before it is ready, the design event is still
    // recorded alone.
    if (auto* firebase = FirebaseInitialize::instance.Get()) firebase->LogEventGame(eventName);
    GameAnalytics::NewDesignEvent(designId);
}

}  // namespace cs
