// FirebaseInitialize: the app-analytics wrapper every screen reports events through, via the
// static `instance`. Events go to the engine's analytics log on the "firebase" channel.
//
// When created it asks the service to check its dependencies; the simulated service answers
// "Available" at once. On "Available" it sets the user properties (ad-personalisation signals
// "false" for family adverts, else "true"; sign-up method "Google"), turns collection on,
// becomes ready (`firebaseInitialized`) and logs the service's "login" event. Any other
// answer is a logged error naming it, and the wrapper stays silent for the run: every call
// below does nothing until it is ready.
#pragma once

#include <map>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace cs {

enum class DependencyStatus { Unchecked, Available, UnavailableMissing, UnavailableOther };

class FirebaseInitialize : public Behaviour {
public:
    static constexpr const char* kChannel = "firebase";
    static constexpr const char* kAdPersonalization = "allow_personalized_ads";
    static constexpr const char* kSignUpMethod = "sign_up_method";
    static constexpr const char* kLoginEvent = "login";
    static Handle<FirebaseInitialize> instance;

    DependencyStatus dependencyStatus = DependencyStatus::Unchecked;
    bool firebaseInitialized = false;
    bool collectionEnabled = false;
    std::map<std::string, std::string> userProperties;

    // Logs "Logging a progress event." and the event without parameters.
    void LogEvent(const std::string& eventName);
    // The event without parameters.
    void LogEventGame(const std::string& eventName);
    // The event `eventName` + "_" + `placement`.
    void CustomAdEvent(const std::string& eventName, const std::string& placement);
    // The event with one text parameter `key` = `placement`.
    void CustomEvent(const std::string& eventName, const std::string& key,
                     const std::string& placement);

    // The answer of the dependency check.
    void OnDependencyChecked(DependencyStatus status);

    void OnCreated() override;
    void OnDestroyed() override;
};

}  // namespace cs
