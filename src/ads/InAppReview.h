// InAppReview: the store's rating dialog, asked for at most until one review goes through.
// ShowInGameRating does nothing once "showInAppReview" is 1. Otherwise the app-open advert is
// blocked (the return from the dialog is no return to the game) and the review dialog is
// asked for (recorded in the advert log: action "request", kind "review", the active
// scene's name). A review the player went through logs "In app Review Successfull!", sends
// "InAppReview" and stores 1 under "showInAppReview"; a dismissed one leaves the key at 0,
// so a later call asks again. However the dialog ends, the block is lifted 1 s later.
// One per run (static `Instance`); the static ShowInGameRating asks it.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace cs {

class InAppReview : public Behaviour {
public:
    static constexpr const char* kKind = "review";  // the advert log's record of the ask
    static constexpr const char* kStoreKey = "showInAppReview";
    static constexpr const char* kEvent = "InAppReview";
    static constexpr float kUnblockDelay = 1.0f;

    static Handle<InAppReview> Instance;

    // True while a review dialog is up.
    bool Asking() const { return asking_; }

    static void ShowInGameRating();

    void OnCreated() override;
    void OnDestroyed() override;
    const OperationTable* Operations() const override;

private:
    void Ask();
    void Ended(bool reviewed);
    void UnblockAppOpen();

    bool asking_ = false;
};

}  // namespace cs
