#include "platform/base/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace cs {

void AssertFailed(const char* file, int line, const char* condition, const std::string& message) {
    std::string text = Str(file, ":", line, ": assertion '", condition, "' failed");
    if (!message.empty()) text += ": " + message;
    // Straight to the terminal as well: the log's printing may be switched off for the run.
    std::fprintf(stderr, "[fatal] %s\n", text.c_str());
    std::fflush(stderr);
    Log::Error(text);
    std::abort();
}

}  // namespace cs
