/*
 * Schedules one delayed scene load by operation name. The string given to Invoke matches the entry
 * in Operations, so rename both together.
 */
#include "menus/StartingSplash.h"

#include "platform/core/Engine.h"

namespace cs {
namespace {
constexpr float kSplashDelay = 0.1f;  // seconds
}  // namespace

void StartingSplash::OnStarted() {
    Invoke("LoadSplash", kSplashDelay);
}

void StartingSplash::LoadSplash() {
    Object().GetEngine().Scenes().Load("Splash");
}

const OperationTable* StartingSplash::Operations() const {
    static const OperationTable table =
        OperationTable::Of<StartingSplash>().Add("LoadSplash", &StartingSplash::LoadSplash);
    return &table;
}

}  // namespace cs
