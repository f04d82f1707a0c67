/*
 * Decides whether the network can be reached and, when it cannot, puts up the scene's no-internet
 * panel. IsInternetAvailable asks the device first and then the static CheckInternetConnection,
 * which can also be called without a component. The panel's button leads through OpenWifiSettings,
 * which hides the panel again.
 */
#include "ads/InternetConnectionChecker.h"

#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/ResetList.h"
#include "platform/core/SceneObject.h"
#include "platform/services/DeviceQueries.h"
#include "platform/services/SimulationSettings.h"
#include "platform/services/Sockets.h"

namespace cs {

Handle<InternetConnectionChecker> InternetConnectionChecker::instance;

namespace {
ResetEntry resetChecker{[] { InternetConnectionChecker::instance = nullptr; }};
}  // namespace

void InternetConnectionChecker::OnCreated() {
    // The newest component takes over, so OnDestroyed clears the handle only if it still points to
    // the one going away.
    instance = this;
}

void InternetConnectionChecker::OnDestroyed() {
    if (instance.Get() == this) instance = nullptr;
}

bool InternetConnectionChecker::CheckInternetConnection() {
    Engine& engine = Engine::Current();
    const ServicesConfig::Connectivity& settings =
        engine.System<SimulationSettings>().Config().connectivity;
    bool reached = engine.System<DeviceQueries>().InternetReachable();
    // A device that reports no network skips the connect, and with it the stall of up to a second.
    if (reached && !settings.host.empty()) {
        std::string error;
        const int socket = ConnectWithTimeout(settings.host, settings.port, kLimitSeconds, error);
        // The connect alone is the test: no data is sent, and a negative socket counts as
        // unreachable.
        reached = socket >= 0;
        CloseSocket(socket);
    }
    Log::Info(reached ? "Ping successful" : "Ping failed");
    return reached;
}

bool InternetConnectionChecker::IsInternetAvailable() {
    // With no network reported, the second call is never made, so no "Ping failed" is logged. The
    // panel must be set for a negative answer to be shown; the result is false either way.
    if (Object().GetEngine().System<DeviceQueries>().InternetReachable() &&
        CheckInternetConnection())
        return true;
    SceneObject* panel = noInternetPanel.Get();
    CS_FAIL_IF_RETURN(!panel, false, "InternetConnectionChecker '", Name(),
                      "': no internet and noInternetPanel is not set");
    panel->SetActive(true);
    return false;
}

void InternetConnectionChecker::OpenWifiSettings() {
    ShowIfThere(noInternetPanel, false);
    LoadWifiIntent();
}

void InternetConnectionChecker::LoadWifiIntent() {
    // Phones open the system's page; elsewhere there is none, and the request is only noted.
    ++wifiSettingsOpened;
    Log::Info(Str("opening the system settings '", kWifiSettings, "'"));
}

const OperationTable* InternetConnectionChecker::Operations() const {
    static const OperationTable table =
        OperationTable::Of<InternetConnectionChecker>()
            .Add("OpenWifiSettings", &InternetConnectionChecker::OpenWifiSettings)
            .Add("LoadWifiIntent", &InternetConnectionChecker::LoadWifiIntent);
    return &table;
}

}  // namespace cs
