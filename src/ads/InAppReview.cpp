#include "ads/InAppReview.h"

#include "platform/core/Engine.h"
#include "platform/services/AdLog.h"

namespace cs {

void InAppReview::ShowInGameRating() {
    Engine& engine = Engine::Current();
    engine.System<AdLog>().Record("request", engine.Scenes().ActiveName(), kKind);
}

}  // namespace cs
