/*
 * Gates analytics events behind one readiness flag and passes them to the engine's AnalyticsLog.
 * Creation claims the static handle and runs the dependency answer straight through to the login
 * event, so the wrapper is ready before OnCreated returns. The event methods can be called
 * earlier, but what they are given then is dropped, not queued.
 */
#include "ads/FirebaseInitialize.h"

#include "ads/AdmobAdsManager.h"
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

const char* StatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Unchecked:
            return "Unchecked";
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    return "?";
}
}  // namespace

void FirebaseInitialize::OnCreated() {
    if (!ClaimSingleton(instance, *this)) return;
    // The simulated service has everything it needs.
    OnDependencyChecked(DependencyStatus::Available);
}

void FirebaseInitialize::OnDestroyed() {
    // A duplicate that lost the claim must not clear the handle of the instance that holds it.
    if (instance.Get() == this) instance = nullptr;
}

void FirebaseInitialize::OnDependencyChecked(DependencyStatus status) {
    dependencyStatus = status;
    if (status != DependencyStatus::Available) {
        Log::Error(Str("FirebaseInitialize '", Name(), "': could not resolve all dependencies: ",
                       StatusName(status), "; analytics stay off for this run"));
        return;
    }
    const AdmobAdsManager* admob = AdmobAdsManager::Instance.Get();
    // FamilyAds is read once per dependency check, so AdmobAdsManager must already exist for it to
    // count; with no instance the value is "true".
    userProperties[kAdPersonalization] = admob && admob->FamilyAds ? "false" : "true";
    Log::Info("Enabling data collection.");
    collectionEnabled = true;
    Log::Info("Set user properties.");
    userProperties[kSignUpMethod] = "Google";
    // The flag must be set before the login event: LogEventGame returns early without it and the
    // event would be lost.
    firebaseInitialized = true;
    LogEventGame(kLoginEvent);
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

// Needs no readiness check of its own because LogEventGame makes it; "Show" and "Home" give
// "Show_Home".
void FirebaseInitialize::CustomAdEvent(const std::string& eventName, const std::string& placement) {
    LogEventGame(eventName + "_" + placement);
}

void FirebaseInitialize::CustomEvent(const std::string& eventName, const std::string& key,
                                     const std::string& placement) {
    if (!firebaseInitialized) return;
    Object().GetEngine().System<AnalyticsLog>().Record(kChannel, eventName, {{key, placement}});
}

}  // namespace cs
