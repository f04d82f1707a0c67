/*
 * Checks an address, records it, then hands it to the opener, whose result Open returns.
 */
#include "platform/services/UrlService.h"

#include "platform/base/Log.h"

namespace cs {

bool UrlService::IsWebAddress(const std::string& url) {
    const bool web = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    if (!web) return false;
    for (unsigned char c : url) {
        if (c <= ' ' || c == 0x7f) return false;
    }
    return true;
}

bool UrlService::Open(const std::string& url) {
    if (!IsWebAddress(url)) {
        Log::Error(Str("open URL '", Printable(url), "': not an http or https address"));
        return false;
    }
    opened_.push_back(url);
    if (!opener_) {
        Log::Info(Str("open URL (no window, not opened): ", url));
        return true;
    }
    return opener_(url);
}

}  // namespace cs
