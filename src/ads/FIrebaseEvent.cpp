/*
 * Turns enabling and disabling into pairs of analytics events, reading the active scene's name
 * afresh each time, so a start and its end can carry different names.
 */
#include "ads/FIrebaseEvent.h"

#include "ads/GameAnalytics.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace cs {

void FIrebaseEvent::OnEnabled() {
    const std::string scene = Object().GetEngine().Scenes().ActiveName();
    LogEventPair(scene + "_Start", LowerCase(scene) + "_start");
}

void FIrebaseEvent::OnDisabled() {
    const std::string scene = Object().GetEngine().Scenes().ActiveName();
    LogEventPair(scene + "_End", LowerCase(scene) + "_End");
}

}  // namespace cs
