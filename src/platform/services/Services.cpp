/*
 * Builds the simulated outside services and hands each to the engine, which owns them from then
 * on. The settings are loaded before the systems that answer from them are added. One callback
 * inbox, taken from the main-thread queue, is shared by the networks, the remote configuration,
 * the connectivity check and the dialogs.
 */
#include "platform/services/Services.h"

#include <memory>

#include "platform/services/AdLog.h"
#include "platform/services/AdNetworks.h"
#include "platform/services/AnalyticsLog.h"
#include "platform/services/Connectivity.h"
#include "platform/services/DailyReward.h"
#include "platform/services/DeviceQueries.h"
#include "platform/services/MainThreadQueue.h"
#include "platform/services/RemoteConfig.h"
#include "platform/services/ServicesConfig.h"
#include "platform/services/SimulationSettings.h"
#include "platform/services/SystemDialogs.h"
#include "platform/services/UrlService.h"
#include "platform/services/WallClock.h"

namespace cs {

void InstallServices(Engine& engine, const std::string& dataDir) {
    // An empty directory must give an empty path; joining it anyway would yield a name starting
    // with "/", at the root of the file system.
    std::string path = dataDir.empty() ? "" : dataDir + "/" + AnalyticsLog::kFileName;
    engine.AddSystem<AnalyticsLog>(std::make_unique<AnalyticsLog>(engine, path));
    engine.AddSystem<AdLog>(std::make_unique<AdLog>(engine));
    auto& settings = engine.AddSystem<SimulationSettings>(std::make_unique<SimulationSettings>());
    settings.SetConfig(
        ServicesConfig::Load(dataDir.empty() ? "" : dataDir + "/" + ServicesConfig::kFileName));
    // The networks answer first, then the queue hands their callbacks over: an answer due
    // this frame reaches its handler this frame.
    auto queue = std::make_unique<MainThreadQueue>();
    // Taken while `queue` still owns the object: AdNetworks needs the inbox before the queue is
    // added, and `queue` is null after the move below.
    auto inbox = queue->Inbox();
    engine.AddSystem<AdNetworks>(std::make_unique<AdNetworks>(engine, inbox), {FrameStage::Input});
    engine.AddSystem<MainThreadQueue>(std::move(queue), {FrameStage::Input});
    engine.AddSystem<UrlService>(std::make_unique<UrlService>());
    engine.AddSystem<DeviceQueries>(std::make_unique<DeviceQueries>());
    engine.AddSystem<WallClock>(std::make_unique<WallClock>(engine));
    engine.AddSystem<RemoteConfig>(std::make_unique<RemoteConfig>(engine, inbox));
    engine.AddSystem<Connectivity>(std::make_unique<Connectivity>(engine, inbox));
    engine.AddSystem<SystemDialogs>(std::make_unique<SystemDialogs>(engine, inbox));
    engine.AddSystem<DailyReward>(std::make_unique<DailyReward>(engine));
}

}  // namespace cs
