#include "platform/services/Services.h"

#include <memory>

#include "platform/services/AdLog.h"
#include "platform/services/AnalyticsLog.h"
#include "platform/services/DailyReward.h"
#include "platform/services/DeviceQueries.h"
#include "platform/services/RewardedAdStandIn.h"
#include "platform/services/SimulationSettings.h"
#include "platform/services/UrlService.h"

namespace cs {

void InstallServices(Engine& engine, const std::string& dataDir) {
    std::string path = dataDir.empty() ? "" : dataDir + "/" + AnalyticsLog::kFileName;
    engine.AddSystem<AnalyticsLog>(std::make_unique<AnalyticsLog>(engine, path));
    engine.AddSystem<AdLog>(std::make_unique<AdLog>(engine));
    engine.AddSystem<SimulationSettings>(std::make_unique<SimulationSettings>());
    engine.AddSystem<UrlService>(std::make_unique<UrlService>());
    engine.AddSystem<DeviceQueries>(std::make_unique<DeviceQueries>());
    engine.AddSystem<RewardedAdStandIn>(std::make_unique<RewardedAdStandIn>(engine));
    engine.AddSystem<DailyReward>(std::make_unique<DailyReward>(engine));
}

}  // namespace cs
