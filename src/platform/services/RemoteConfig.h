// The remote configuration: one document of key -> value read once a run from the source the
// services' settings file names (remote.source: a JSON file's path or an http:// address),
// on a worker thread that Fetch waits for; the answer reaches the main thread through the
// MainThreadQueue at its next drain.
//
// Fetch starts the run's one fetch and calls `done(ok)` on the main thread when it is over;
// a Fetch while it runs waits for the same answer, and a Fetch after it gets the same answer
// again (at the next drain): nothing is fetched twice. No source set reports failure quietly
// (the built-in values are meant then). An unreadable file, an http
// error or time-out, or a document that is not a JSON object reports failure (logged naming
// the file or address and the problem), and a failed fetch is not applied: the lookups then
// give their defaults.
//
// Lookups: `remote KEY VALUE` of the tester first, then the fetched document, then the
// default. A value of the wrong kind (text where a whole number is asked, a fraction, a
// number out of range) is a logged error naming the key and the value, and gives the default.
// Booleans are true/false (or the text "true"/"false", "1"/"0").
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/services/MainThreadQueue.h"

namespace cs {

class RemoteConfig : public EngineSystem {
public:
    enum class State { NotStarted, Fetching, Fetched, Failed };

    RemoteConfig(Engine& engine, std::shared_ptr<CallbackInbox> inbox);
    ~RemoteConfig() override;

    void Fetch(std::function<void(bool ok)> done = {});
    State GetState() const { return state_; }

    int GetInt(const std::string& key, int fallback) const;
    bool GetBool(const std::string& key, bool fallback) const;
    std::string GetString(const std::string& key, const std::string& fallback) const;

private:
    struct Answer {
        bool ok = false;
        nlohmann::json document;
        std::string problem;
    };
    static Answer Read(const std::string& source, double timeoutSeconds);
    void Arrived(Answer answer);
    // The tester's text, else the document's value; null when neither has the key.
    const nlohmann::json* Value(const std::string& key, nlohmann::json& scratch) const;

    Engine& engine_;
    std::shared_ptr<CallbackInbox> inbox_;
    State state_ = State::NotStarted;
    std::string source_;
    nlohmann::json document_;
    std::vector<std::function<void(bool)>> waiting_;
    std::thread worker_;
    std::shared_ptr<RemoteConfig*> self_ = std::make_shared<RemoteConfig*>(this);
};

}  // namespace cs
