/*
 * Turns the services' JSON settings file into a ServicesConfig in which each value is either a
 * checked one from the file or the built-in default. Load picks the source: no path, a missing
 * file that it writes from DefaultText, or an existing file whose text goes to Parse. Parse starts
 * from a default object and lets one Section per top-level key overwrite fields in place, so a
 * rejected value simply leaves its field alone. Problems are logged and do not stop the rest from
 * being read.
 */
#include "platform/services/ServicesConfig.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/base/Log.h"

namespace cs {
namespace {
using Json = nlohmann::ordered_json;

// Inclusive upper bound for Section::Seconds: 3600 is accepted, 3600.5 is refused and the default
// stays.
constexpr double kLongestSeconds = 3600;  // no advert, fetch or check waits longer

// Reads one value of a section; the wrong kind keeps the default and says so.
class Section {
public:
    // Keeps a pointer into `root` and a reference to `file`, so both must outlive the Section. A
    // missing section is normal and silent; section_ then stays null and each later read finds
    // nothing.
    Section(const Json& root, const char* name, const std::string& file)
        : name_(name), file_(file) {
        auto it = root.find(name);
        if (it == root.end()) return;
        if (!it->is_object()) {
            Log::Error(Str("services settings '", file_, "': '", name_,
                           "' is not an object; its defaults are used"));
            return;
        }
        section_ = &*it;
    }
    void Seconds(const char* key, double& out) const {
        const Json* v = Find(key);
        if (!v) return;
        // The kind is tested first because get<double>() throws on a value that cannot convert,
        // such as a string. Whole numbers pass too: 2 reads as 2.0.
        if (!v->is_number() || v->get<double>() < 0 || v->get<double>() > kLongestSeconds)
            return Bad(key, *v, Str("seconds from 0 to ", kLongestSeconds));
        out = v->get<double>();
    }
    void Text(const char* key, std::string& out) const {
        const Json* v = Find(key);
        if (!v) return;
        if (!v->is_string()) return Bad(key, *v, "a string");
        out = v->get<std::string>();
    }
    void Port(const char* key, int& out) const {
        const Json* v = Find(key);
        if (!v) return;
        // A port must be written as a JSON integer: 53 passes, while 53.0 and "53" are refused.
        // The range is checked in 64 bits before narrowing to int, so 65589 is refused rather than
        // cut down to a valid port.
        if (!v->is_number_integer() || v->get<int64_t>() < 1 || v->get<int64_t>() > 65535)
            return Bad(key, *v, "a port from 1 to 65535");
        out = v->get<int>();
    }
    // `out` becomes true for `yes`, false for `no`.
    void Choice(const char* key, const char* yes, const char* no, bool& out) const {
        const Json* v = Find(key);
        if (!v) return;
        if (!v->is_string() || (*v != yes && *v != no))
            return Bad(key, *v, Str("\"", yes, "\" or \"", no, "\""));
        out = *v == yes;
    }
    // Entries are checked one at a time, so one bad outcome is dropped and the others are kept.
    // Unit names are not checked here; a misspelt one is stored and matches no lookup.
    void Outcomes(const char* key, std::map<std::string, std::string>& out) const {
        const Json* v = Find(key);
        if (!v) return;
        if (!v->is_object()) return Bad(key, *v, "an object of ad units");
        for (auto& [unit, outcome] : v->items()) {
            if (!outcome.is_string() ||
                (outcome != "ok" && outcome != "fail" && outcome != "none")) {
                Log::Error(Str("services settings '", file_, "': ", name_, ".", key, ".", unit,
                               " is ", outcome.dump(), ", not ok, fail or none; the unit loads"));
                continue;
            }
            out[unit] = outcome.get<std::string>();
        }
    }

private:
    // Null stands for both a missing section and a missing key; the readers treat either as "keep
    // the default" without logging.
    const Json* Find(const char* key) const {
        if (!section_) return nullptr;
        auto it = section_->find(key);
        return it == section_->end() ? nullptr : &*it;
    }
    void Bad(const char* key, const Json& v, const std::string& wanted) const {
        Log::Error(Str("services settings '", file_, "': ", name_, ".", key, " is ",
                       Printable(v.dump()), ", not ", wanted, "; the default is used"));
    }
    const Json* section_ = nullptr;
    const char* name_;
    const std::string& file_;
};
}  // namespace

std::string ServicesConfig::DefaultText() {
    ServicesConfig d;
    Json j;
    // The numbers come from a default object, but the words for close, consent and review are
    // written by hand. They must agree with the defaults of closeManually, consentGranted and
    // reviewRates, or a freshly written file would change behaviour on the next start. The ordered
    // JSON type keeps the keys in this order in the file.
    j["ads"] = {{"latency", d.ads.latency},
                {"interstitialSeconds", d.ads.interstitialSeconds},
                {"rewardedSeconds", d.ads.rewardedSeconds},
                {"close", "auto"},
                {"consent", "granted"},
                {"review", "dismiss"},
                {"outcomes", Json::object()}};
    j["remote"] = {{"source", d.remote.source}, {"timeoutSeconds", d.remote.timeoutSeconds}};
    j["connectivity"] = {{"host", d.connectivity.host},
                         {"port", d.connectivity.port},
                         {"timeoutSeconds", d.connectivity.timeoutSeconds}};
    return j.dump(2) + "\n";
}

ServicesConfig ServicesConfig::Parse(const std::string& text, const std::string& fileName) {
    ServicesConfig c;
    // With exceptions turned off, bad syntax gives a discarded value instead of a throw. Valid
    // JSON of another kind, such as an array, is refused by the same test.
    Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Log::Error(Str("services settings '", fileName,
                       "' is not a JSON object; every service keeps its defaults"));
        return c;
    }
    Section ads(root, "ads", fileName);
    ads.Seconds("latency", c.ads.latency);
    ads.Seconds("interstitialSeconds", c.ads.interstitialSeconds);
    ads.Seconds("rewardedSeconds", c.ads.rewardedSeconds);
    ads.Choice("close", "manual", "auto", c.ads.closeManually);
    ads.Choice("consent", "granted", "denied", c.ads.consentGranted);
    ads.Choice("review", "rate", "dismiss", c.ads.reviewRates);
    ads.Outcomes("outcomes", c.ads.outcomes);
    Section remote(root, "remote", fileName);
    remote.Text("source", c.remote.source);
    remote.Seconds("timeoutSeconds", c.remote.timeoutSeconds);
    Section net(root, "connectivity", fileName);
    net.Text("host", c.connectivity.host);
    net.Port("port", c.connectivity.port);
    net.Seconds("timeoutSeconds", c.connectivity.timeoutSeconds);
    return c;
}

ServicesConfig ServicesConfig::Load(const std::string& path) {
    if (path.empty()) return {};
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << DefaultText();
        if (!out)
            Log::Error(Str("services settings '", path, "' cannot be written; defaults used"));
        // The text just written holds the same defaults, so there is no need to read it back.
        return {};
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // An existing file that cannot be read is left as it is, not replaced by the defaults.
    if (!in) {
        Log::Error(Str("services settings '", path, "' cannot be read; defaults used"));
        return {};
    }
    return Parse(text.str(), path);
}

}  // namespace cs
