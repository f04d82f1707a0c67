// The connectivity check: can the configured host (connectivity.host and .port of the
// services' settings file) be reached within the time limit? A TCP connect on a worker thread;
// the answer (reachable, milliseconds the connect took) reaches the main thread through the
// MainThreadQueue. The device saying it has no network (DeviceQueries, `device internet off`)
// answers false at once without connecting; no host configured answers what the device says,
// with 0 ms (scripted runs and tests reach nothing outside).
//
// One check at a time: a request made while a check runs is answered with that check's answer
// (never dropped). Answers still on the way when the service goes are dropped.
#pragma once

#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/services/MainThreadQueue.h"

namespace cs {

class Connectivity : public EngineSystem {
public:
    using Answer = std::function<void(bool reachable, int milliseconds)>;

    Connectivity(Engine& engine, std::shared_ptr<CallbackInbox> inbox);
    ~Connectivity() override;

    void Check(Answer answer);
    bool Busy() const { return busy_; }

private:
    void Finish(bool reachable, int milliseconds);

    Engine& engine_;
    std::shared_ptr<CallbackInbox> inbox_;
    bool busy_ = false;
    std::vector<Answer> waiting_;
    std::thread worker_;
    std::shared_ptr<Connectivity*> self_ = std::make_shared<Connectivity*>(this);
};

}  // namespace cs
