// FirebaseInitialize: the app-analytics wrapper every screen reports events through, via the
// static `instance`. Events go to the engine's analytics log on the "firebase" channel.
// Silent until the service is ready (`firebaseInitialized`); the simulated service answers
// its dependency check at once when the behaviour is created.
#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace cs {

class FirebaseInitialize : public Behaviour {
public:
    static constexpr const char* kChannel = "firebase";
    static Handle<FirebaseInitialize> instance;

    bool firebaseInitialized = false;

    // Logs "Logging a progress event." and the event without parameters.
    void LogEvent(const std::string& eventName);
    // The event without parameters.
    void LogEventGame(const std::string& eventName);

    void OnCreated() override;
    void OnDestroyed() override;
};

}  // namespace cs
