// Installs the stand-ins for the outside services: the analytics log, the advert log, the
// simulation settings (with the services' settings file of the data directory), the advert
// networks and the callback queue to the main thread, the URL opener, the device queries,
// the wall clock, the remote configuration, the connectivity check, the
// consent and review dialogs and the daily reward. The boot
// step calls it once per engine; a caller must not call it a second time (the new systems
// would hide the old ones and what they recorded).
#pragma once

#include <string>

#include "platform/core/Engine.h"

namespace cs {

// Adds the service systems. `dataDir` empty: the analytics log stays in memory and the
// services' settings are the defaults (ServicesConfig.h).
void InstallServices(Engine& engine, const std::string& dataDir);

}  // namespace cs
