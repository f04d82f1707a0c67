/*
 * Tells callers whether the network can be reached, running one check for everyone waiting. Check
 * either posts an answer at once or starts a worker that times a TCP connect; both ways end in
 * Finish, run from the inbox, so no answer is called from inside Check. The worker touches no
 * member: it gets copies of the settings and a weak pointer to self_.
 */
#include "platform/services/Connectivity.h"

#include <chrono>

#include "platform/base/Log.h"
#include "platform/services/DeviceQueries.h"
#include "platform/services/SimulationSettings.h"
#include "platform/services/Sockets.h"

namespace cs {

Connectivity::Connectivity(Engine& engine, std::shared_ptr<CallbackInbox> inbox)
    : engine_(engine), inbox_(std::move(inbox)) {}

// Clearing the shared pointer first turns a Finish still waiting in the inbox into a no-op.
Connectivity::~Connectivity() {
    *self_ = nullptr;
    if (worker_.joinable()) worker_.join();  // bounded by the connect's time limit
}

void Connectivity::Check(Answer answer) {
    waiting_.push_back(std::move(answer));
    if (busy_) return;  // the running check answers this one too
    busy_ = true;
    std::weak_ptr<Connectivity*> self = self_;
    const ServicesConfig::Connectivity& settings =
        engine_.System<SimulationSettings>().Config().connectivity;
    const bool device = engine_.System<DeviceQueries>().InternetReachable();
    if (!device || settings.host.empty()) {
        inbox_->Post([self, device] {
            if (auto me = self.lock(); me && *me) (*me)->Finish(device, 0);
        });
        return;
    }
    // busy_ was false, so the former worker has already posted its answer and this join is short.
    // Without it, assigning over a joinable std::thread would terminate the program.
    if (worker_.joinable()) worker_.join();
    worker_ = std::thread([self, inbox = inbox_, host = settings.host, port = settings.port,
                           timeout = settings.timeoutSeconds] {
        using Steady = std::chrono::steady_clock;
        const auto start = Steady::now();
        std::string error;
        const int socket = ConnectWithTimeout(host, port, timeout, error);
        const int ms = static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(Steady::now() - start).count());
        CloseSocket(socket);
        const bool reachable = socket >= 0;
        inbox->Post([self, reachable, ms] {
            if (auto me = self.lock(); me && *me) (*me)->Finish(reachable, ms);
        });
    });
}

void Connectivity::Finish(bool reachable, int milliseconds) {
    busy_ = false;
    Log::Info(Str("connectivity check: ", reachable ? "reachable" : "not reachable", " in ",
                  milliseconds, " ms"));
    // busy_ is already clear and the list is swapped out, so an answer may call Check again
    // without changing the vector being walked.
    std::vector<Answer> answers;
    answers.swap(waiting_);
    for (auto& a : answers) a(reachable, milliseconds);
}

}  // namespace cs
