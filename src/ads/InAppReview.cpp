/*
 * Runs the store review ask from the static entry point to the delayed lifting of the app-open
 * block. ShowInGameRating finds the one component through Instance, Ask raises the block and opens
 * the dialog, and the dialog's answer comes back through Ended. Only a stored nonzero key stops
 * later asks for good, while asking_ merely folds overlapping ones into the dialog already up.
 */
#include "ads/InAppReview.h"

#include "ads/AdmobAdsManager.h"
#include "ads/FirebaseInitialize.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/ResetList.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Singleton.h"
#include "platform/services/AdLog.h"
#include "platform/services/SystemDialogs.h"
#include "platform/store/SettingsStore.h"

namespace cs {

Handle<InAppReview> InAppReview::Instance;

namespace {
ResetEntry resetReview{[] { InAppReview::Instance = nullptr; }};
}  // namespace

void InAppReview::OnCreated() {
    ClaimSingleton(Instance, *this);
}

void InAppReview::OnDestroyed() {
    if (Instance.Get() == this) Instance = nullptr;
}

void InAppReview::ShowInGameRating() {
    InAppReview* review = Instance.Get();
    CS_FAIL_IF(!review, "InAppReview: no InAppReview in the game; the rating is not asked for");
    review->Ask();
}

void InAppReview::Ask() {
    // Tested before the block is raised: this return leads to no Ended, so nothing would lift the
    // block again.
    if (SettingsStore::Current().GetInt(kStoreKey) != 0) return;
    AdmobAdsManager::blockAppOpen = true;
    if (asking_) return;  // the dialog already up answers for this call too
    asking_ = true;
    Engine& engine = Object().GetEngine();
    engine.System<AdLog>().Record("request", engine.Scenes().ActiveName(), kKind);
    // The answer can come after this component is gone; the handle then yields null and the answer
    // is ignored.
    Handle<InAppReview> self = this;
    engine.System<SystemDialogs>().RequestReview([self](bool reviewed) {
        if (InAppReview* me = self.Get()) me->Ended(reviewed);
    });
}

void InAppReview::Ended(bool reviewed) {
    asking_ = false;
    if (reviewed) {
        Log::Info("In app Review Successfull!");
        if (FirebaseInitialize* firebase = FirebaseInitialize::instance.Get())
            firebase->LogEvent(kEvent);
        SettingsStore::Current().SetInt(kStoreKey, 1);
    }
    // A dismissed dialog must not leave the app-open advert blocked for the rest of the run.
    Invoke("UnblockAppOpen", kUnblockDelay);
}

void InAppReview::UnblockAppOpen() {
    AdmobAdsManager::blockAppOpen = false;
}

// The name listed here must stay the same as the string Ended gives to Invoke.
const OperationTable* InAppReview::Operations() const {
    static const OperationTable table =
        OperationTable::Of<InAppReview>().Add("UnblockAppOpen", &InAppReview::UnblockAppOpen);
    return &table;
}

}  // namespace cs
