// InternetConnectionChecker: the blocking check a screen makes before it needs the network,
// and the no-internet panel's button to the system's Wi-Fi settings.
//
// CheckInternetConnection connects to the configured connectivity host with a 1 s limit on
// the calling thread (up to a second of stall: only for a button's moment, never per frame)
// and logs "Ping successful" or "Ping failed". With no host configured the device's report
// answers. IsInternetAvailable shows `noInternetPanel` when the answer is no.
// One per scene that uses it (static `instance`).
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace cs {

class InternetConnectionChecker : public Behaviour {
public:
    static constexpr double kLimitSeconds = 1.0;
    static constexpr const char* kWifiSettings = "android.settings.WIFI_SETTINGS";

    static Handle<InternetConnectionChecker> instance;

    Handle<SceneObject> noInternetPanel;
    int wifiSettingsOpened = 0;  // how often the player was sent to the Wi-Fi settings

    static bool CheckInternetConnection();
    bool IsInternetAvailable();
    void OpenWifiSettings();
    void LoadWifiIntent();

    void OnCreated() override;
    void OnDestroyed() override;
    const OperationTable* Operations() const override;
};

}  // namespace cs
