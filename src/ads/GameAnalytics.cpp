#include "ads/GameAnalytics.h"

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
    const char* text = status == GAProgressionStatus::Start ? "Start" : "Complete";
    Sink().Record(kChannel, progression, {{"type", "progression"}, {"status", text}});
}

void LogEventPair(const std::string& evt, const std::string& designId) {
    if (auto* f = FirebaseInitialize::instance.Get()) f->LogEventGame(evt);
    GameAnalytics::NewDesignEvent(designId);
}

}  // namespace cs
