// The game-analytics service as the game calls it: design events with a string id and
// progression events with a status. Each lands in the engine's analytics log on the
// "gameanalytics" channel, with the parameter "type" ("design" or "progression") and, for
// progression, "status" ("Start" or "Complete"). Called while an engine runs: its log is
// always installed.
#pragma once

#include <string>

namespace cs {

enum class GAProgressionStatus { Start, Complete };

class GameAnalytics {
public:
    static constexpr const char* kChannel = "gameanalytics";

    static void NewDesignEvent(const std::string& eventId);
    static void NewProgressionEvent(GAProgressionStatus status, const std::string& progression);
};

// The two events most screens send together: `eventName` through
// FirebaseInitialize.LogEventGame (when the wrapper exists) and `designId` as a design event.
void LogEventPair(const std::string& eventName, const std::string& designId);
// ASCII lower case: design events mostly carry the lower-case form of the event's name.
std::string LowerCase(std::string text);

}  // namespace cs
