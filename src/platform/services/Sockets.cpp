/*
 * Opens TCP connections and fetches one http page, both against a time limit. HttpGet parses the
 * address, connects, sends the request and reads until the server closes, and only then looks at
 * the status. Sockets are non-blocking and stay so after the connect, so each wait goes through
 * poll with the time left until one fixed deadline. The caller owns a socket returned by
 * ConnectWithTimeout and must close it.
 */
#include "platform/services/Sockets.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace cs {
namespace {
using Steady = std::chrono::steady_clock;

// Stops at 0 because poll takes a negative timeout as "wait without end"; 0 makes it check once
// and return. Parts of a millisecond are dropped, so 0.9 ms left also gives 0.
int MillisecondsLeft(Steady::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Steady::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}
}  // namespace

void CloseSocket(int socket) {
    if (socket >= 0) ::close(socket);
}

int ConnectWithTimeout(const std::string& host, int port, double timeoutSeconds,
                       std::string& error) {
    // One deadline serves the name lookup and all addresses: with a limit of 1 second, a first
    // address that fails after 0.7 leaves about 0.3 for the next.
    const auto deadline = Steady::now() + std::chrono::duration_cast<Steady::duration>(
                                              std::chrono::duration<double>(timeoutSeconds));
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (int e = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found); e != 0) {
        error = std::string("unknown host (") + gai_strerror(e) + ")";
        return -1;
    }
    // Stands if no socket can be made for an address. It is not cleared on success, so `error`
    // means something only when -1 is returned.
    error = "no address";
    int connected = -1;
    for (addrinfo* a = found; a && connected < 0; a = a->ai_next) {
        int s = ::socket(a->ai_family, a->ai_socktype, a->ai_protocol);
        if (s < 0) continue;
        // Without this, connect would block for as long as the system allows, whatever the limit.
        fcntl(s, F_SETFL, fcntl(s, F_GETFL, 0) | O_NONBLOCK);
        int r = ::connect(s, a->ai_addr, a->ai_addrlen);
        if (r != 0 && errno == EINPROGRESS) {
            pollfd p{s, POLLOUT, 0};
            r = poll(&p, 1, MillisecondsLeft(deadline));
            if (r == 0) {
                error = "timed out";
                ::close(s);
                continue;
            }
            int soError = 0;
            socklen_t len = sizeof soError;
            // A socket becomes writable when the connect has finished, whether it worked or not;
            // SO_ERROR tells which. The code is put into errno so that the message below covers
            // immediate and delayed failures alike.
            getsockopt(s, SOL_SOCKET, SO_ERROR, &soError, &len);
            r = soError == 0 ? 0 : -1;
            if (soError != 0) errno = soError;
        }
        if (r == 0) {
            connected = s;
            break;
        }
        error = errno == ECONNREFUSED ? "refused" : std::strerror(errno);
        ::close(s);
    }
    freeaddrinfo(found);
    return connected;
}

bool ParseHttpAddress(const std::string& url, HttpAddress& out) {
    const std::string scheme = "http://";
    if (url.rfind(scheme, 0) != 0) return false;
    std::string rest = url.substr(scheme.size());
    size_t slash = rest.find('/');
    std::string hostPort = rest.substr(0, slash);
    out.path = slash == std::string::npos ? "/" : rest.substr(slash);
    size_t colon = hostPort.rfind(':');
    out.host = hostPort.substr(0, colon);
    out.port = 80;
    if (colon != std::string::npos) {
        const std::string digits = hostPort.substr(colon + 1);
        // At most five digits reach stoi, so the largest value is 99999 and it cannot overflow or
        // throw; the range test then refuses what is above 65535.
        if (digits.empty() || digits.size() > 5 ||
            digits.find_first_not_of("0123456789") != std::string::npos)
            return false;
        out.port = std::stoi(digits);
        if (out.port < 1 || out.port > 65535) return false;
    }
    // The path and host are copied into the request as they are; a space or line break in them
    // would split the request line or add header lines.
    for (unsigned char c : url)
        if (c <= ' ' || c == 0x7f) return false;
    return !out.host.empty();
}

bool HttpGet(const std::string& url, double timeoutSeconds, std::string& body, std::string& error) {
    HttpAddress address;
    if (!ParseHttpAddress(url, address)) {
        error = "not an http://host[:port]/path address";
        return false;
    }
    // Taken before the connect, so the time spent connecting is deducted from what sending and
    // reading may use.
    const auto deadline = Steady::now() + std::chrono::duration_cast<Steady::duration>(
                                              std::chrono::duration<double>(timeoutSeconds));
    int s = ConnectWithTimeout(address.host, address.port, timeoutSeconds, error);
    if (s < 0) return false;
    const std::string request = "GET " + address.path + " HTTP/1.0\r\nHost: " + address.host +
                                "\r\nConnection: close\r\n\r\n";
    size_t sent = 0;
    while (sent < request.size()) {
        pollfd p{s, POLLOUT, 0};
        if (poll(&p, 1, MillisecondsLeft(deadline)) <= 0) {
            error = "timed out";
            CloseSocket(s);
            return false;
        }
        // send may take only part of the request, hence the loop. MSG_NOSIGNAL turns a write to a
        // closed connection into an error return instead of a SIGPIPE, which by default ends the
        // process.
        ssize_t n = ::send(s, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) {
            error = "the connection dropped";
            CloseSocket(s);
            return false;
        }
        sent += static_cast<size_t>(n);
    }
    std::string answer;
    char buffer[4096];
    for (;;) {
        pollfd p{s, POLLIN, 0};
        if (poll(&p, 1, MillisecondsLeft(deadline)) <= 0) {
            error = "timed out";
            CloseSocket(s);
            return false;
        }
        ssize_t n = ::recv(s, buffer, sizeof buffer, 0);
        if (n < 0) {
            error = "the connection dropped";
            CloseSocket(s);
            return false;
        }
        // The request asks for the connection to be closed after the answer, so the end of the
        // stream marks the end of the body; no length header is read.
        if (n == 0) break;
        answer.append(buffer, static_cast<size_t>(n));
    }
    CloseSocket(s);
    size_t headerEnd = answer.find("\r\n\r\n");
    if (answer.rfind("HTTP/1.", 0) != 0 || headerEnd == std::string::npos || answer.size() < 12) {
        error = "not an http answer";
        return false;
    }
    // In "HTTP/1.0 200 OK" the status is at positions 9 to 11, which is why at least 12 characters
    // were required above. Redirects are not followed: a 301 ends as the error "HTTP 301".
    const std::string status = answer.substr(9, 3);
    if (status != "200") {
        error = "HTTP " + status;
        return false;
    }
    // The 4 skips the blank line that ends the headers. `body` is written only here, so a failed
    // fetch leaves the caller's text as it was.
    body = answer.substr(headerEnd + 4);
    return true;
}

}  // namespace cs
