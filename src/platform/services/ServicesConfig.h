// The settings of the simulated outside services, read from one file under the data
// directory, "services.json". A missing file is written with the defaults below, so a tester
// finds every setting in one place; a file that is not valid JSON, or a value of the wrong
// kind, is a logged error naming the file and the key, and that value keeps its default.
// Scenario commands (`ads KEY VALUE`, `remote KEY VALUE`, `device internet`) override the
// file for their run.
//
//   {
//     "ads": {
//       "latency": 0,               seconds from a load to its answer (0: the next frame)
//       "interstitialSeconds": 2,   how long an interstitial or app-open advert plays
//       "rewardedSeconds": 2,       the watch time before a rewarded advert pays
//       "close": "auto",            "auto": headless runs close an advert once it has
//                                   played; "manual": only its close button does
//       "consent": "granted",       how the consent form is answered: granted or denied
//       "review": "dismiss",        how the review dialog is answered: rate or dismiss
//       "outcomes": {}              per ad unit, what a load gets: ok, fail or none (no fill);
//                                   keys "NETWORK.FORMAT[.TIER]" such as
//                                   "admob.interstitial.high" or "mediation.rewarded";
//                                   networks admob and mediation; formats banner, big-banner,
//                                   interstitial, rewarded, app-open; AdMob tiers high,
//                                   medium, all. Unlisted units load.
//     },
//     "remote": {
//       "source": "",               a JSON file (a path) or an http:// address; "" none
//       "timeoutSeconds": 2         an http fetch gives up after this long
//     },
//     "connectivity": {
//       "host": "",                 the host a connectivity check connects to (an address
//       "port": 53,                 or a name, and a TCP port); "" answers from the device's
//       "timeoutSeconds": 1         reported network alone; a connect gives up after this
//     }
//   }
#pragma once

#include <map>
#include <string>

namespace cs {

struct ServicesConfig {
    static constexpr const char* kFileName = "services.json";

    struct Ads {
        double latency = 0;              // seconds
        double interstitialSeconds = 2;  // seconds
        double rewardedSeconds = 2;      // seconds
        bool closeManually = false;
        bool consentGranted = true;
        bool reviewRates = false;
        std::map<std::string, std::string> outcomes;
    } ads;
    struct Remote {
        std::string source;
        double timeoutSeconds = 2;
    } remote;
    struct Connectivity {
        std::string host;
        int port = 53;
        double timeoutSeconds = 1;
    } connectivity;

    // The file's settings over the defaults. A missing file is written with the defaults
    // (an error is logged when that fails); `path` empty gives the defaults.
    static ServicesConfig Load(const std::string& path);
    // The defaults as the file holds them.
    static std::string DefaultText();
    // Reads a document; problems are logged naming `fileName`.
    static ServicesConfig Parse(const std::string& text, const std::string& fileName);
};

}  // namespace cs
