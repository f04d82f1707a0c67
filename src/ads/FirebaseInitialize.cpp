#include "ads/FirebaseInitialize.h"

#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/ResetList.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Singleton.h"
#include "platform/services/AnalyticsLog.h"

namespace cs {

Handle<FirebaseInitialize> FirebaseInitialize::instance;

namespace {
ResetEntry resetFirebase{[] { FirebaseInitialize::instance = nullptr; }};
}  // namespace

void FirebaseInitialize::OnCreated() {
    if (!ClaimSingleton(instance, *this)) return;
    firebaseInitialized = true;
}

void FirebaseInitialize::OnDestroyed() {
    if (instance.Get() == this) instance = nullptr;
}

void FirebaseInitialize::LogEvent(const std::string& eventName) {
    if (!firebaseInitialized) return;
    Log::Info("Logging a progress event.");
    LogEventGame(eventName);
}

void FirebaseInitialize::LogEventGame(const std::string& eventName) {
    if (!firebaseInitialized) return;
    Object().GetEngine().System<AnalyticsLog>().Record(kChannel, eventName);
}

}  // namespace cs
