#include "ads/RemoteSettingLoader.h"

#include "ads/ABTest_Script.h"
#include "ads/AdmobAdsManager.h"
#include "ads/AdsManager.h"
#include "ads/InternetConnectivity.h"
#include "ads/MediationInitialization.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/ResetList.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Singleton.h"
#include "platform/services/DeviceQueries.h"
#include "platform/services/RemoteConfig.h"
#include "platform/services/SimulationSettings.h"
#include "state/GameManager.h"

namespace cs {

Handle<RemoteSettingLoader> RemoteSettingLoader::Instance;

namespace {
bool fetchAsked = false;  // one fetch a run, however many loaders start
ResetEntry resetRemoteLoader{[] {
    RemoteSettingLoader::Instance = nullptr;
    fetchAsked = false;
}};

// An int no lower than `least`; below it the default, with an error naming key and value.
int AtLeast(const RemoteConfig& config, const char* key, int fallback, int least) {
    const int value = config.GetInt(key, fallback);
    if (value >= least) return value;
    Log::Error(Str("remote settings: '", key, "' is ", value, ", below ", least, "; ", fallback,
                   " is used"));
    return fallback;
}
}  // namespace

void RemoteSettingLoader::OnCreated() {
    ClaimSingleton(Instance, *this);
}

void RemoteSettingLoader::OnDestroyed() {
    if (Instance.Get() == this) Instance = nullptr;
}

void RemoteSettingLoader::OnStarted() {
    if (Instance.Get() != this || fetchAsked) return;
    fetchAsked = true;
    Engine& engine = Object().GetEngine();
    // The simulated services need no start and no sign-in; without a network the fetch is
    // still asked for, as the configuration may come from a cache.
    if (engine.System<DeviceQueries>().InternetReachable())
        Log::Info("remote settings: services started, signed in anonymously");
    Handle<RemoteSettingLoader> self = this;
    engine.System<RemoteConfig>().Fetch([self](bool ok) {
        RemoteSettingLoader* me = self.Get();
        if (!me) return;
        // With no source to fetch from, a tester's `remote KEY VALUE` values are the document
        // the service delivers; a source that fails leaves everything built in.
        const SimulationSettings& settings = me->Object().GetEngine().System<SimulationSettings>();
        const bool testerDocument =
            settings.Config().remote.source.empty() && !settings.Remote().empty();
        if (ok || testerDocument) me->ApplyRemoteSettings();
    });
}

void RemoteSettingLoader::ApplyRemoteSettings() {
    const RemoteConfig& config = Object().GetEngine().System<RemoteConfig>();
    AdsManager* ads = AdsManager::Instance.Get();
    AdmobAdsManager* admob = AdmobAdsManager::Instance.Get();
    GameManager* game = GameManager::Instance.Get();
    InternetConnectivity* connectivity = InternetConnectivity::_instance.Get();
    if (!ads || !admob || !game || !connectivity)
        Log::Error(Str("RemoteSettingLoader '", Name(), "': missing", ads ? "" : " AdsManager",
                       admob ? "" : " AdmobAdsManager", game ? "" : " GameManager",
                       connectivity ? "" : " InternetConnectivity",
                       "; their remote values are not applied"));

    AdsManager::AdsTimerAB = config.GetInt("AdsTimerAB", 0);
    GameManager::SetABLvlToModTest(config.GetInt("ABLvlToModTest", 0));
    const std::string reviewKey = admob ? admob->ReviewBool : "";
    AdmobAdsManager::Reviewbool = !reviewKey.empty() && config.GetBool(reviewKey, false);
    const int interval = AtLeast(config, "AdTimer", kDefaultAdTimer, 1);
    if (ads) ads->AdsTimerThreshold = interval;
    const int pingLimit = AtLeast(config, "PingThreshold", kDefaultPingLimit, 0);
    if (connectivity) connectivity->ping = pingLimit;
    const bool admobFirst = config.GetBool("AdmobFirst", false);
    const bool admobFirstInGame = config.GetBool("AdmobFirstInGame", false);
    if (ads) {
        ads->AdmobFirst = admobFirst;
        ads->AdmobFirstInGame = admobFirstInGame;
    }
    AdsManager::UseInterstitialToUnlock = config.GetBool("UseInterstitialToUnlock", false);
    AdsManager::UseVideoInterstitialToUnlock =
        config.GetBool("UseVideoInterstitialToUnlock", false);
    AdsManager::hideBigBannerBool = config.GetBool("hideBigBannerBool", false);
    AdsManager::IsMediationBottomBanner = config.GetBool("IsMediationBottomBanner0.6", false);
    const bool appOpenOrInter = config.GetBool("CanAppOpenOrInter", false);
    if (admob) admob->CanAppOpenOrInter = appOpenOrInter;
    const bool inGameAds = config.GetBool("IsInGameAdsOn", false);
    if (game) game->SetIsInGameAdsOn(inGameAds);
    const bool checkFirst = config.GetBool("cancheckinternet", false);
    if (connectivity) connectivity->CanCheckInterConnection = checkFirst;

    ABTest_Script* tests = ABTest_Script::instance.Get();
    if (tests) {
        tests->GetRemoteConfig_IsBGmusic();
        tests->GetRemoteConfig_LvlToModSelection();
    } else {
        Log::Error(Str("RemoteSettingLoader '", Name(), "': no ABTest_Script; the A/B tests ",
                       "are not decided"));
    }

    // The mediation banner takes the place of AdMob's top or bottom banners, unless the
    // scene had it on already (then nothing is destroyed or loaded again).
    if (admob && !admob->UseMediationBanner && config.GetBool("UseMediationBanner0.6", false)) {
        admob->UseMediationBanner = true;
        if (AdsManager::IsMediationBottomBanner) {
            MediationInitialization::position = 2;
            admob->DestoryBannerBottom();
        } else {
            MediationInitialization::position = 1;
            admob->DestoryBannerTop();
        }
        MediationInitialization::LoadBanner();
    }
}

}  // namespace cs
