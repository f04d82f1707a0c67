// Plain TCP for the services that talk to a host (the remote configuration over http, the
// connectivity check): a connect that gives up after a time limit, and one http GET.
// Blocking calls: run them on a worker thread, never on the main thread.
#pragma once

#include <string>

namespace cs {

// A connected socket, or -1 with `error` saying why ("refused", "timed out", ...).
int ConnectWithTimeout(const std::string& host, int port, double timeoutSeconds,
                       std::string& error);
void CloseSocket(int socket);

struct HttpAddress {
    std::string host;
    int port = 80;
    std::string path = "/";
};
// "http://host[:port][/path]"; false for anything else (https is not spoken here).
bool ParseHttpAddress(const std::string& url, HttpAddress& out);

// The body of a 200 answer to GET `url`, within `timeoutSeconds` in all; false with `error`
// ("HTTP 404", "timed out", "refused", ...) otherwise.
bool HttpGet(const std::string& url, double timeoutSeconds, std::string& body, std::string& error);

}  // namespace cs
