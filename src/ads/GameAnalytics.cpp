#include "ads/GameAnalytics.h"

#include <algorithm>
#include <cctype>

#include "ads/FirebaseInitialize.h"
#include "platform/core/Engine.h"
#include "platform/services/AnalyticsLog.h"

namespace cs {
namespace {
AnalyticsLog& Sink() {
    return Engine::Current().System<AnalyticsLog>();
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

std::string LowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); });
    return text;
}

void LogEventPair(const std::string& eventName, const std::string& designId) {
    if (auto* firebase = FirebaseInitialize::instance.Get()) firebase->LogEventGame(eventName);
    GameAnalytics::NewDesignEvent(designId);
}

}  // namespace cs
