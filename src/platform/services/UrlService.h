// Opens web addresses for the game (the store page, the privacy policy). The game asks here
// and never starts a program itself: the window installs an opener that hands the address to
// the system browser through SDL; without one (headless runs, tests) nothing is opened.
// Every address asked for is recorded in order, opened or not, for tests and the scenario
// report. Only http and https addresses without spaces or control characters are accepted;
// anything else is a logged error naming the address and is neither opened nor recorded.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"

namespace cs {

class UrlService : public EngineSystem {
public:
    using Opener = std::function<bool(const std::string& url)>;

    // True when the address was accepted (and, with an opener, opened).
    bool Open(const std::string& url);
    // An empty opener records only.
    void SetOpener(Opener opener) { opener_ = std::move(opener); }
    const std::vector<std::string>& Opened() const { return opened_; }

    static bool IsWebAddress(const std::string& url);

private:
    Opener opener_;
    std::vector<std::string> opened_;
};

}  // namespace cs
