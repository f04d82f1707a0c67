// The game-analytics service as the game calls it: design events with a string id,
// progression events with a status and advert events. Each lands in the engine's analytics
// log on the "gameanalytics" channel: a design event with the parameter "type" "design", a
// progression event with "type" "progression" and "status" ("Start" or "Complete"), an
// advert event named "ad" with "action" (clicked, show, failedshow, rewardreceived, request,
// loaded), "format" (rewardedvideo, interstitial), "network" and "placement" (lower case,
// without surrounding blanks).
//
// Its remote configuration (a second source for the A/B tests) answers text values: the
// tester's `remote ga.KEY VALUE`, else the default asked with. It is ready unless the
// tester says `remote ga.ready false`. RemoteConfigsUpdated raises the service's update
// notification (OnRemoteConfigsUpdated). Called while an engine runs: its systems are
// always installed.
#pragma once

#include <string>

#include "platform/core/Listeners.h"

namespace cs {

enum class GAProgressionStatus { Start, Complete };
enum class GAAdAction { Clicked, Show, FailedShow, RewardReceived, Request, Loaded };
enum class GAAdType { RewardedVideo, Interstitial };

class GameAnalytics {
public:
    static constexpr const char* kChannel = "gameanalytics";
    static constexpr const char* kAdEvent = "ad";
    static constexpr const char* kRemotePrefix = "ga.";  // the tester's keys for this service

    static void NewDesignEvent(const std::string& eventId);
    static void NewProgressionEvent(GAProgressionStatus status, const std::string& progression);
    // `network` "admob" or "ironsource".
    static void NewAdEvent(GAAdAction action, GAAdType type, const std::string& network,
                           const std::string& placement);

    static Listeners<> OnRemoteConfigsUpdated;
    static void RemoteConfigsUpdated();
    static bool IsRemoteConfigsReady();
    static std::string GetRemoteConfigsValueAsString(const std::string& key,
                                                     const std::string& fallback);
};

// The two events most screens send together: `eventName` through
// FirebaseInitialize.LogEventGame (when the wrapper exists) and `designId` as a design event.
void LogEventPair(const std::string& eventName, const std::string& designId);
// ASCII lower case: design events mostly carry the lower-case form of the event's name.
std::string LowerCase(std::string text);

}  // namespace cs
