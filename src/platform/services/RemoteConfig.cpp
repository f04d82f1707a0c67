/*
 * Loads one JSON object and answers typed lookups from it, with the tester's values on top. Fetch
 * moves state_ to Fetching and has a worker run Read; the result travels through the inbox to
 * Arrived, which settles state_ as Fetched or Failed and calls the waiting callbacks. The getters
 * share Value, which finds the raw JSON, and each then decides which kinds it accepts. Until
 * Arrived has run, lookups see only the tester's values and the fallbacks.
 */
#include "platform/services/RemoteConfig.h"

#include <climits>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/base/Log.h"
#include "platform/services/SimulationSettings.h"
#include "platform/services/Sockets.h"

namespace cs {
namespace {
using Json = nlohmann::json;
}  // namespace

RemoteConfig::RemoteConfig(Engine& engine, std::shared_ptr<CallbackInbox> inbox)
    : engine_(engine), inbox_(std::move(inbox)) {}

// Clearing the shared pointer first makes an Arrived still waiting in the inbox do nothing.
RemoteConfig::~RemoteConfig() {
    *self_ = nullptr;
    if (worker_.joinable()) worker_.join();  // bounded by the fetch's time limit
}

// Static, and given copies of its arguments, so the worker runs it without touching the object. ok
// is set only at the very end; each earlier return leaves it false with the reason in problem,
// worded to follow the source's name in the log line.
RemoteConfig::Answer RemoteConfig::Read(const std::string& source, double timeoutSeconds) {
    Answer a;
    std::string text;
    // Only this exact prefix goes to HttpGet; any other text is opened as a local file.
    if (source.rfind("http://", 0) == 0) {
        if (!HttpGet(source, timeoutSeconds, text, a.problem)) return a;
    } else {
        std::ifstream in(source, std::ios::binary);
        std::stringstream read;
        read << in.rdbuf();
        // A file that cannot be opened stops here. An empty one passes and is turned down below,
        // because empty text does not parse as JSON.
        if (!in) {
            a.problem = "cannot be read";
            return a;
        }
        text = read.str();
    }
    // With exceptions turned off, bad text gives a discarded value instead of a throw, which on
    // the worker thread would end the program.
    a.document = Json::parse(text, nullptr, false);
    if (a.document.is_discarded() || !a.document.is_object()) {
        a.problem = "is not a JSON object";
        a.document = Json();
        return a;
    }
    a.ok = true;
    return a;
}

void RemoteConfig::Fetch(std::function<void(bool ok)> done) {
    if (done) waiting_.push_back(std::move(done));
    // The state stays Fetching after the worker is joined, until the inbox is drained. A Fetch in
    // that gap only adds its callback to the list that Arrived will serve.
    if (state_ == State::Fetching) return;
    if (state_ == State::Fetched || state_ == State::Failed) {
        // Already answered: the same answer again, from the queue like the first.
        std::weak_ptr<RemoteConfig*> self = self_;
        // The empty answer is ignored, since Arrived reads its argument only while the state is
        // Fetching; this call just serves the waiting callbacks.
        inbox_->Post([self] {
            if (auto me = self.lock(); me && *me) (*me)->Arrived({});
        });
        return;
    }
    const ServicesConfig::Remote& settings = engine_.System<SimulationSettings>().Config().remote;
    // Kept in a member because Arrived needs it later, to name the source in the log and to tell
    // an unset source from a failed read.
    source_ = settings.source;
    state_ = State::Fetching;
    std::weak_ptr<RemoteConfig*> self = self_;
    if (source_.empty()) {
        inbox_->Post([self] {
            if (auto me = self.lock(); me && *me) (*me)->Arrived({false, {}, "no source is set"});
        });
        return;
    }
    // The read runs on a worker and the caller waits for it (bounded by the time limit): the
    // answer then always reaches the inbox before the next drain, so a run that fetches sees
    // its answer in the same frame however busy the machine is (a scripted run repeats).
    worker_ =
        std::thread([self, inbox = inbox_, source = source_, timeout = settings.timeoutSeconds] {
            Answer answer = Read(source, timeout);
            inbox->Post([self, answer = std::move(answer)]() mutable {
                if (auto me = self.lock(); me && *me) (*me)->Arrived(std::move(answer));
            });
        });
    worker_.join();
}

void RemoteConfig::Arrived(Answer answer) {
    if (state_ == State::Fetching) {
        if (worker_.joinable()) worker_.join();
        if (answer.ok) {
            document_ = std::move(answer.document);
            state_ = State::Fetched;
        } else if (source_.empty()) {
            state_ = State::Failed;  // nothing to fetch from: the built-in values, no fault
            Log::Info("remote configuration: no source is set; the built-in values stay");
        } else {
            state_ = State::Failed;
            Log::Error(Str("remote configuration '", Printable(source_), "' ", answer.problem,
                           "; the built-in values stay"));
        }
    }
    // Swapped out first, so a callback may call Fetch again: its new entry goes into waiting_ for
    // the next Arrived and does not disturb this loop.
    std::vector<std::function<void(bool)>> callbacks;
    callbacks.swap(waiting_);
    for (auto& done : callbacks) done(state_ == State::Fetched);
}

// The result points into scratch or into document_, so the caller must keep scratch alive while
// using it. The tester's values are looked up before the state is tested, so they count even when
// nothing was fetched.
const Json* RemoteConfig::Value(const std::string& key, Json& scratch) const {
    const auto& tester = engine_.System<SimulationSettings>().Remote();
    if (auto it = tester.find(key); it != tester.end()) {
        // The tester writes text: numbers and booleans as they would appear in the document.
        scratch = Json::parse(it->second, nullptr, false);
        // Text that is not JSON stays a string: 5 becomes a number and true a boolean, while hello
        // is kept as "hello".
        if (scratch.is_discarded()) scratch = it->second;
        return &scratch;
    }
    if (state_ != State::Fetched) return nullptr;
    auto it = document_.find(key);
    return it == document_.end() ? nullptr : &*it;
}

// A missing key gives the fallback silently; a value of the wrong kind is logged as well.
// 3000000000 is above INT_MAX and 2.5 is no integer, so both give the fallback.
int RemoteConfig::GetInt(const std::string& key, int fallback) const {
    Json scratch;
    const Json* v = Value(key, scratch);
    if (!v) return fallback;
    if (v->is_number_integer() && v->get<int64_t>() >= INT_MIN && v->get<int64_t>() <= INT_MAX)
        return static_cast<int>(v->get<int64_t>());
    if (v->is_number_unsigned() && v->get<uint64_t>() <= static_cast<uint64_t>(INT_MAX))
        return static_cast<int>(v->get<uint64_t>());
    Log::Error(Str("remote configuration: '", Printable(key), "' is ", Printable(v->dump()),
                   ", not a whole number; ", fallback, " is used"));
    return fallback;
}

bool RemoteConfig::GetBool(const std::string& key, bool fallback) const {
    Json scratch;
    const Json* v = Value(key, scratch);
    if (!v) return fallback;
    if (v->is_boolean()) return v->get<bool>();
    // A tester's 1 or 0 arrives as a number, because Value parses the text. Other numbers, such as
    // 2, fall through to the error.
    if (v->is_number_integer() && (*v == 0 || *v == 1)) return *v == 1;
    if (v->is_string() && (*v == "true" || *v == "false")) return *v == "true";
    Log::Error(Str("remote configuration: '", Printable(key), "' is ", Printable(v->dump()),
                   ", not true or false; ", fallback ? "true" : "false", " is used"));
    return fallback;
}

std::string RemoteConfig::GetString(const std::string& key, const std::string& fallback) const {
    Json scratch;
    const Json* v = Value(key, scratch);
    if (!v) return fallback;
    if (v->is_string()) return v->get<std::string>();
    // A tester's 42 was parsed into a number, so it is turned back into the text "42" here.
    // Objects, arrays and null are left to the error below.
    if (v->is_number() || v->is_boolean()) return v->dump();
    Log::Error(Str("remote configuration: '", Printable(key), "' is ", Printable(v->dump()),
                   ", not a text; '", fallback, "' is used"));
    return fallback;
}

}  // namespace cs
