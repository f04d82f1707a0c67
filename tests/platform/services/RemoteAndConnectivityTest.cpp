// The remote configuration (a file or a tiny http server on loopback), the connectivity check
// against loopback, and the consent and review dialogs.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/services/Connectivity.h"
#include "platform/services/DeviceQueries.h"
#include "platform/services/RemoteConfig.h"
#include "platform/services/SimulationSettings.h"
#include "platform/services/SystemDialogs.h"
#include "testworld/TestWorld.h"

namespace cs {
namespace {

// Listens on 127.0.0.1 (a free port) and answers each connection with `answer`, after
// reading the request; counts the connections.
class LoopbackServer {
public:
    // The socket is bound and listening before the constructor returns, so a test can connect at
    // once, even if the thread has not reached accept yet; the system queues the connection. One
    // thread serves connections one after another.
    explicit LoopbackServer(std::string answer) : answer_(std::move(answer)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system choose a free port, so tests running side by side do not collide.
        // getsockname below reads back which one it gave.
        a.sin_port = 0;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(listener_, 8);
        socklen_t len = sizeof a;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        // Started last, because the thread uses the listener, the answer and the counters from its
        // first moment.
        thread_ = std::thread([this] {
            for (;;) {
                int c = ::accept(listener_, nullptr, nullptr);
                // Two ways out at shutdown: accept fails because the listener was shut down, or it
                // hands over a last connection after `stop_` was set, which is closed unanswered
                // and not counted.
                if (c < 0 || stop_) {
                    if (c >= 0) ::close(c);
                    return;
                }
                // Counted before the request is read, so a client that only connects and sends
                // nothing counts too.
                ++connections_;
                char buffer[2048];
                std::string request;
                // A request may arrive in several pieces. Reading goes on until the blank line
                // that ends the headers; if the client closes or the read fails first, the loop
                // stops with what it has.
                while (request.find("\r\n\r\n") == std::string::npos) {
                    ssize_t n = ::recv(c, buffer, sizeof buffer, 0);
                    if (n <= 0) break;
                    request.append(buffer, size_t(n));
                }
                // A client that connected without sending anything gets no answer. MSG_NOSIGNAL
                // turns a write to a connection the client has closed into an error return;
                // otherwise SIGPIPE would end the whole test program.
                if (!request.empty()) ::send(c, answer_.data(), answer_.size(), MSG_NOSIGNAL);
                ::close(c);
            }
        });
    }
    ~LoopbackServer() {
        // The order matters: the flag is set first so that a thread woken by the shutdown sees it,
        // and the join comes last so that the thread is gone before the members it uses are
        // destroyed.
        stop_ = true;
        ::shutdown(listener_, SHUT_RDWR);
        ::close(listener_);
        thread_.join();
    }
    int Port() const { return port_; }
    std::string Url(const std::string& path = "/remote.json") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    int Connections() const { return connections_; }

private:
    std::string answer_;
    int listener_ = -1;
    int port_ = 0;
    // Shared between the test's thread and the server's, hence atomic.
    std::atomic<bool> stop_{false};
    std::atomic<int> connections_{0};
    std::thread thread_;
};

std::string HttpAnswer(const std::string& status, const std::string& body) {
    return "HTTP/1.0 " + status + "\r\nContent-Type: application/json\r\n\r\n" + body;
}

// A port nobody listens on: one the system gave out and took back.
int ClosedPort() {
    int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
    ::close(s);
    // `a` still holds the port after the socket is closed. The socket never listened, so a
    // connection to this port is refused.
    return ntohs(a.sin_port);
}

void UseSource(TestWorld& world, const std::string& source) {
    auto& settings = world.engine().System<SimulationSettings>();
    // Changes a copy of the current settings and sets it back whole, so the other sections keep
    // their values. Call it before the fetch, which takes its source from here.
    ServicesConfig c = settings.Config();
    c.remote.source = source;
    c.remote.timeoutSeconds = 2;
    settings.SetConfig(c);
}

// Runs frames until the fetch has answered (a worker thread answers in wall time).
bool FetchNow(TestWorld& world, int* answers = nullptr) {
    // Stays false if no answer comes at all, so a caller that must tell silence from failure
    // passes `answers` and checks for 1.
    bool result = false;
    int calls = 0;
    world.engine().System<RemoteConfig>().Fetch([&](bool ok) {
        result = ok;
        ++calls;
    });
    // Up to 3000 rounds with a sleep of at least 1 ms make about 3 seconds or more, longer than
    // the 2-second timeout set by UseSource. A source that hangs can thus still report its
    // failure.
    for (int i = 0; i < 3000 && calls == 0; ++i) {
        // The worker's answer is handed over during a frame, so sleeping alone would never bring
        // it.
        world.Frames(1);
        if (calls == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (answers) *answers = calls;
    return result;
}

TEST(RemoteConfig, ReadsTheDocumentOverHttpOnceAndTheTesterStillWins) {
    LoopbackServer server(HttpAnswer(
        "200 OK", R"({"AdTimer": 45, "AdmobFirst": true, "Arm": "Thirty", "Big": 1e12})"));
    TestWorld world;
    UseSource(world, server.Url());
    // Set before the fetch on purpose: the document arriving later with `true` must not replace
    // the tester's value.
    world.engine().System<SimulationSettings>().SetRemote("AdmobFirst", "false");
    auto& remote = world.engine().System<RemoteConfig>();
    EXPECT_EQ(remote.GetInt("AdTimer", 30), 30);  // nothing applies before the answer
    int answers = 0;
    ASSERT_TRUE(FetchNow(world, &answers));
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(remote.GetInt("AdTimer", 30), 45);
    EXPECT_FALSE(remote.GetBool("AdmobFirst", true));  // `remote AdmobFirst false`
    EXPECT_EQ(remote.GetString("Arm", "Twenty"), "Thirty");
    // A key that is absent gives the default quietly, unlike a value of the wrong kind, which is
    // logged.
    EXPECT_EQ(remote.GetInt("Missing", 7), 7);
    // "Big" does not fit an int, yet nothing is logged: values are checked when they are asked
    // for, and this one is not.
    EXPECT_TRUE(world.Errors().empty());
    EXPECT_TRUE(FetchNow(world));  // answered again, not fetched again
    EXPECT_EQ(server.Connections(), 1);
}

// One way for a fetch to fail. The first text that is not empty decides the source: the server's
// answer, then the file. With both empty the source is a port that refuses connections.
struct FailedFetch {
    const char* what;
    std::string answer;  // what the loopback server says ("" : use the file below)
    std::string file;    // a file's text ("" : no file)
    const char* named;   // part of the one error
};

class RemoteFetchFails : public ::testing::TestWithParam<FailedFetch> {};

TEST_P(RemoteFetchFails, ReportsFailureNamesTheSourceAndIsNotApplied) {
    const FailedFetch& c = GetParam();
    TestWorld world;
    std::unique_ptr<LoopbackServer> server;
    std::string source;
    if (!c.answer.empty()) {
        server = std::make_unique<LoopbackServer>(c.answer);
        source = server->Url();
    } else if (!c.file.empty()) {
        // The process id keeps two runs of the tests at the same time from writing the same file.
        source = testing::TempDir() + "/remote-" + std::to_string(::getpid()) + ".json";
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the fetch reads it.
        std::ofstream(source) << c.file;
    } else {
        source = "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/remote.json";
    }
    UseSource(world, source);
    EXPECT_FALSE(FetchNow(world));
    EXPECT_EQ(world.engine().System<RemoteConfig>().GetState(), RemoteConfig::State::Failed);
    EXPECT_EQ(world.engine().System<RemoteConfig>().GetInt("AdTimer", 30), 30);
    // Exactly one error is expected, and it must hold both the source and the cause, so that the
    // log alone tells which address or file went wrong.
    ASSERT_EQ(world.Errors().size(), 1u) << c.what;
    EXPECT_NE(world.Errors()[0].find(source), std::string::npos) << world.Errors()[0];
    EXPECT_NE(world.Errors()[0].find(c.named), std::string::npos) << world.Errors()[0];
}

// The 500 answer carries a valid object, so its status alone must fail it. "not json" is cut off
// in the middle, and the bad file is valid JSON but an array where an object is needed.
INSTANTIATE_TEST_SUITE_P(
    Table, RemoteFetchFails,
    ::testing::Values(FailedFetch{"server error", HttpAnswer("500 Oops", "{}"), "", "HTTP 500"},
                      FailedFetch{"not json", HttpAnswer("200 OK", "{\"AdTimer\": 4"), "",
                                  "not a JSON object"},
                      FailedFetch{"refused", "", "", "refused"},
                      FailedFetch{"bad file", "", "[\"AdTimer\", 45]", "not a JSON object"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// The document itself is fine, so the fetch succeeds. Each getter then finds a value it cannot
// use: text or 1.5 for an int, 99999999999 beyond the int limit of 2147483647, text for a bool, an
// object for a string.
TEST(RemoteConfig, WrongKindsOfValueAreNamedAndGiveTheDefault) {
    TestWorld world;
    const std::string file = testing::TempDir() + "/kinds-" + std::to_string(::getpid()) + ".json";
    std::ofstream(file) << R"({"AdTimer": "soon", "Ping": 1.5, "Huge": 99999999999,
                             "Flag": "yes", "Nested": {"a": 1}})";
    UseSource(world, file);
    ASSERT_TRUE(FetchNow(world));
    auto& remote = world.engine().System<RemoteConfig>();
    EXPECT_EQ(remote.GetInt("AdTimer", 30), 30);
    EXPECT_EQ(remote.GetInt("Ping", 120), 120);
    EXPECT_EQ(remote.GetInt("Huge", 5), 5);
    EXPECT_FALSE(remote.GetBool("Flag", false));
    EXPECT_EQ(remote.GetString("Nested", "x"), "x");
    // Must list the keys in the order of the getter calls above, because error i is compared with
    // key i.
    const char* keys[] = {"AdTimer", "Ping", "Huge", "Flag", "Nested"};
    ASSERT_EQ(world.Errors().size(), std::size(keys));
    for (size_t i = 0; i < std::size(keys); ++i)
        EXPECT_NE(world.Errors()[i].find(std::string("'") + keys[i] + "'"), std::string::npos)
            << world.Errors()[i];
}

// Runs frames until every answer came.
void Settle(TestWorld& world, const int& answers, int wanted) {
    // Gives up after about 3 seconds or more, so a lost answer shows as a failed expectation and
    // not as a hang. `answers` is the caller's counter, raised by its callback while a frame runs.
    for (int i = 0; i < 3000 && answers < wanted; ++i) {
        world.Frames(1);
        if (answers < wanted) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void UseHost(TestWorld& world, const std::string& host, int port) {
    auto& settings = world.engine().System<SimulationSettings>();
    ServicesConfig c = settings.Config();
    c.connectivity.host = host;
    c.connectivity.port = port;
    // One second is well inside the time Settle waits, so even a check that times out is answered
    // before the test gives up.
    c.connectivity.timeoutSeconds = 1;
    settings.SetConfig(c);
}

// With a host configured, both the device and the connection must be good. Without one there is
// nothing to connect to and the device's word decides alone, as in the row {false, true, false,
// true}.
struct ReachCase {
    bool listening;   // a loopback server on the port
    bool device;      // the device reports a network
    bool configured;  // a host is set
    bool reachable;
};

class ConnectivityCheck : public ::testing::TestWithParam<ReachCase> {};

TEST_P(ConnectivityCheck, AnswersEveryRequestMadeWhileItRuns) {
    const ReachCase& c = GetParam();
    // Runs in every case; when `listening` is false the check is simply pointed at a closed port.
    LoopbackServer server(HttpAnswer("200 OK", "{}"));
    TestWorld world;
    if (c.configured) UseHost(world, "127.0.0.1", c.listening ? server.Port() : ClosedPort());
    world.engine().System<DeviceQueries>().SetInternetReachable(c.device);
    auto& check = world.engine().System<Connectivity>();
    int answers = 0;
    std::vector<bool> results;
    // The second request is made while the first is still running. Both must be answered, with the
    // same result.
    for (int i = 0; i < 2; ++i)
        check.Check([&](bool reachable, int) {
            ++answers;
            results.push_back(reachable);
        });
    EXPECT_TRUE(check.Busy());
    // Check() must not call back from inside the call, even when the device alone could settle the
    // answer.
    EXPECT_EQ(answers, 0);
    Settle(world, answers, 2);
    EXPECT_EQ(results, (std::vector<bool>{c.reachable, c.reachable}));
    EXPECT_FALSE(check.Busy());
    // Being unreachable is an ordinary result and is not logged as an error.
    EXPECT_TRUE(world.Errors().empty());
}

INSTANTIATE_TEST_SUITE_P(Table, ConnectivityCheck,
                         ::testing::Values(ReachCase{true, true, true, true},
                                           ReachCase{false, true, true, false},
                                           ReachCase{true, false, true, false},
                                           ReachCase{false, true, false, true},
                                           ReachCase{false, false, false, false}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(SystemDialogs, AnswerLaterWithWhatTheTesterSet) {
    TestWorld world;
    auto& dialogs = world.engine().System<SystemDialogs>();
    auto& settings = world.engine().System<SimulationSettings>();
    std::vector<std::string> heard;
    auto note = [&](const char* what) {
        // `what` is captured by value because the parameter is gone when `note` returns; `heard`
        // lives to the end of the test and is shared by reference.
        return [&heard, what](bool yes) {
            heard.push_back(std::string(what) + (yes ? " yes" : " no"));
        };
    };
    dialogs.RequestConsent(note("consent"));
    dialogs.RequestReview(note("review"));
    EXPECT_TRUE(heard.empty());  // never inside the call
    // One frame delivers both answers, in the order asked. With nothing set by the tester, consent
    // is granted and the review is declined.
    world.Frames(1);
    // Changed only after the first pair was answered, so the same two requests now come out the
    // other way round.
    settings.SetAds("consent", "denied");
    settings.SetAds("review", "rate");
    dialogs.RequestConsent(note("consent"));
    dialogs.RequestReview(note("review"));
    world.Frames(1);
    EXPECT_EQ(heard,
              (std::vector<std::string>{"consent yes", "review no", "consent no", "review yes"}));
    EXPECT_EQ(dialogs.ConsentRequests(), 2);
    EXPECT_EQ(dialogs.ReviewRequests(), 2);
}

}  // namespace
}  // namespace cs
