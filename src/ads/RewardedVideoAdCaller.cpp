/*
 * Keeps one item locked until its unlock is stored or a watched video is paid to it. At start the
 * item either takes its unlocked look or has its interaction and its child's collider switched
 * off. A press on the video button leaves this object in WatchVideo::callBackObject and asks for
 * the advert. VideoWatches, offered through the operation table, then runs the same Unlock as the
 * start does, with `fresh` true.
 */
#include "ads/RewardedVideoAdCaller.h"

#include "ads/ItemUnlock.h"
#include "ads/VideoPanals.h"
#include "ads/WatchVideo.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/services/DeviceQueries.h"

namespace cs {

void RewardedVideoAdCaller::RequireFields(RequiredFields& fields) const {
    if (IsTick) fields.Need("tickBtn", tickBtn);
}

void RewardedVideoAdCaller::OnEnabled() {
    if (IsTick) ShowIfThere(tickBtn, item_unlock::IsUnlocked(Object()));
}

void RewardedVideoAdCaller::OnStarted() {
    if (ischild) {
        // Looked up before the unlock test because both outcomes use it: Unlock hands it to
        // DropLockCover, and the locked path hands it to SetCollider.
        childDrag = Object().Child(0);
        if (!childDrag)
            Log::Error(Str("RewardedVideoAdCaller '", Name(), "': ischild but it has no child"));
    }
    if (item_unlock::IsUnlocked(Object())) {
        Unlock(false);
        if (IsAnimator) {
            if (cs::Animator* anim = Anim.Get()) {
                anim->SetEnabled(true);
                // Drawn once per item, so neighbours with the same animation drift apart: after 10
                // s one at 0.85 has played 8.5 s of it, one at 1.0 all 10. An unlock during play
                // enables the animator but leaves its speed alone.
                anim->SetSpeed(Random::Range(kMinAnimSpeed, kMaxAnimSpeed));
            } else {
                Log::Error(
                    Str("RewardedVideoAdCaller '", Name(), "': IsAnimator but Anim is not set"));
            }
        }
        return;
    }
    item_unlock::SetInteraction(Object(), false);
    item_unlock::SetCollider(childDrag, false);
}

void RewardedVideoAdCaller::WatchRewardedVideo() {
    Engine& engine = Object().GetEngine();
    if (!engine.System<DeviceQueries>().InternetReachable()) {
        VideoPanals* panels = VideoPanals::instance.Get();
        CS_FAIL_IF(!panels, "RewardedVideoAdCaller '", Name(),
                   "': no internet and no VideoPanals to say so; nothing requested");
        SceneObject* notice = panels->no_internet.Get();
        CS_FAIL_IF(!notice, "RewardedVideoAdCaller '", Name(),
                   "': no internet and VideoPanals.no_internet is not set; nothing requested");
        notice->SetActive(true);
        return;
    }
    WatchVideo* video = WatchVideo::instance.Get();
    CS_FAIL_IF(!video, "RewardedVideoAdCaller '", Name(),
               "': no WatchVideo in the scene; rewarded request dropped");
    // Must come before the call: without a connectivity check the request reads this static inside
    // CallRewardedAd itself, and takes the placement name from it.
    WatchVideo::callBackObject = &Object();
    video->CallRewardedAd();
}

void RewardedVideoAdCaller::VideoWatches() {
    Unlock(true);
}

void RewardedVideoAdCaller::Unlock(bool fresh) {
    SceneObject& item = Object();
    // Asked before MarkUnlocked below; afterwards a first unlock could no longer be told from a
    // repeated one.
    const bool firstUnlock = !item_unlock::IsUnlocked(item);
    item_unlock::SetInteraction(item, true);
    // The badge is destroyed only when DropLockCover returns false, so an item that loses a lock
    // cover keeps its videoicon.
    if (!item_unlock::DropLockCover(item, childDrag))
        if (SceneObject* badge = videoicon.Get()) item.GetEngine().Destroy(badge);
    item_unlock::GiveUnlocked(item, firstUnlock, fresh, IsTick, tickBtn, Particle);
    item_unlock::MarkUnlocked(item);
    if (IsAnimator)
        if (cs::Animator* anim = Anim.Get()) anim->SetEnabled(true);
}

const OperationTable* RewardedVideoAdCaller::Operations() const {
    static const OperationTable table =
        OperationTable::Of<RewardedVideoAdCaller>()
            .Add("WatchRewardedVideo", &RewardedVideoAdCaller::WatchRewardedVideo)
            .Add("VideoWatches", &RewardedVideoAdCaller::VideoWatches);
    return &table;
}

}  // namespace cs
