/*
 * Moves the accessory through its step: it slides in, waits with a hint, follows the finger,
 * lands, and then passes control to the sticker step or to level completion. OnStarted begins the
 * slide, and Arrived, at its end, makes the accessory playable. Releases and glue-spot touches
 * pass CanAct before LetGo or LandOrReturn, while ReadyToLand answers from the class-wide collided
 * flag. Land marks the step as done before its flight, and AfterLanding reports to LevelScene once
 * the flight has ended.
 */
#include "level/LevelAccessories.h"

#include "ads/GameAnalytics.h"
#include "ads/VideoPanals.h"
#include "level/LevelRefs.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/core/ResetList.h"
#include "platform/core/SceneObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/SettingsStore.h"
#include "platform/tween/Tweens.h"

namespace cs {

bool LevelAccessories::collided = false;

namespace {
// A static outlives the accessories of a scene, so clearing it is registered here as well as done
// in OnStarted.
ResetEntry resetAccessories{[] { LevelAccessories::collided = false; }};

}  // namespace

// ---------------------------------------------------------------- start and slide-in

void LevelAccessories::RequireFields(RequiredFields& fields) const {
    fields.Need("Stickers", Stickers);
    fields.Need("panal", panal);
    fields.Need("AccessoriesInd", AccessoriesInd);
    fields.Need("MyCollider2d", MyCollider2d);
}

void LevelAccessories::OnStarted() {
    // Recorded before the slide moves anything; Setpos records again on arrival, which makes the
    // arrival place the home for SendHome.
    RecordRest();
    collided = false;
    LogEventPair("AccessoriesToPhone_start", "accessoriestophone_start");
    QuietHint(thisIndicator);
    if (auto* renderer = Object().Get<SpriteRenderer>()) renderer->SetColor(Color{1, 1, 1, 0});
    SlideIn();
}

void LevelAccessories::SlideIn() {
    Transform& transform = GetTransform();
    // Both routes take 1.5 s: the default slide runs 1.5 s at once, the per-level one waits 0.5 s
    // and then moves for 1 s.
    if (accestroyPosition.empty()) {
        Tweens::LocalMove(transform, kDefaultSlideTo, kDefaultSlideTime)
            .SetEase(Ease::Linear)
            .SetLink(*this)
            .OnComplete([this] { Arrived(); });
        return;
    }
    int level = SettingsStore::Current().GetInt("LevelNumber");
    float restY = kDefaultSlideTo.y;
    // The level number is the index itself: with 5 entries level 4 is the last that fits, and
    // level 5 logs an error and uses y 19. The slide runs either way, because Arrived must still
    // enable the trigger.
    if (level >= 0 && level < static_cast<int>(accestroyPosition.size()))
        restY = accestroyPosition[static_cast<size_t>(level)];
    else
        Log::Error(Str("LevelAccessories: no accestroyPosition for level ", level));
    Tweens::LocalMove(transform, {0, restY, 0}, kSlideTime)
        .SetDelay(kSlideDelay)
        .SetEase(Ease::OutQuad)
        .SetLink(*this)
        .OnComplete([this] { Arrived(); });
}

void LevelAccessories::Arrived() {
    // Must come before the hint starts and the player can drag, or SendHome would fly back to the
    // place before the slide.
    Setpos();
    ShowIfThere(thisIndicator, true);
    if (Collider* trigger = Needed(*this, MyCollider2d, "MyCollider2d")) trigger->SetEnabled(true);
    SetIndiPosition();
}

void LevelAccessories::Setpos() {
    PlayVoiceOver(voiceOverPlay, grabbed_);
    RecordRest();
}

void LevelAccessories::SetIndiPosition() {
    StartHintSlide(thisIndicator, GetTransform(), TargetPosition, kHintLoopTime);
}

// ---------------------------------------------------------------- the finger

void LevelAccessories::OnPressBegan() {
    if (!VideoPanals::touch) return;
    grabbed_ = true;
    PlayUnlessPlaying(pickup);
    TakeFinger(thisIndicator);
}

void LevelAccessories::OnPressDragged() {
    if (!VideoPanals::touch) return;
    // Set here as well as at the press, since the gate may have been shut when the finger went
    // down.
    grabbed_ = true;
    // The swipe is tracked only in frames where FollowFinger succeeds, so a drag it refuses cannot
    // make the accessory grow.
    if (FollowFinger(thisIndicator) && swipe_.Track(SWIPE_THRESHOLD, detectSwipeOnlyAfterRelease))
        Tweens::Scale(GetTransform(), ScaleTo, kSwipeGrowTime).SetLink(*this);
}

void LevelAccessories::OnPressReleased() {
    // The touch gate is not asked here, so an accessory already held is still let go if the gate
    // shuts during the drag.
    if (CanAct()) LetGo();
}

void LevelAccessories::OnTriggerStart(Collider& other) {
    SceneObject& touched = other.Object();
    if (touched.CompareTag("body")) collided = true;
    if (touched.CompareTag("Gluetask")) {
        // Set before the call so that the landing decision already sees it. ReadyToLand uses
        // collided as it stands now, so the body must have been touched first.
        reachedSpot_ = true;
        CallUpOnTriggerFun();
    }
}

void LevelAccessories::CallUpOnTriggerFun() {
    if (CanAct()) LandOrReturn();
}

void LevelAccessories::SendHome() {
    FlyTo(startposition, restScale_, kReturnTime, [this] { ShowIfThere(thisIndicator, true); });
}

// ---------------------------------------------------------------- landing

void LevelAccessories::Land() {
    // Set before the 0.5 s flight, so contacts or a release on the way do not start a second
    // landing.
    CallsOnlyOnce = true;
    if (AudioSource* sound = Appling.Get()) sound->Play();
    ShowIfThere(thisIndicator, false);
    if (Collider* trigger = Needed(*this, MyCollider2d, "MyCollider2d")) trigger->SetEnabled(false);
    ShowIfThere(Indicator, false);
    ShowIfThere(Drop, false);
    FlyTo(TargetPosition, kPlacedScale, kLandTime, [this] { AfterLanding(); });
}

void LevelAccessories::AfterLanding() {
    LevelScene* level = LevelScene::instance.Get();
    if (!level) {
        Log::Error("LevelAccessories: no level controller to report the landing to");
        return;
    }
    // With a sticker still to come the level is not over: this branch leaves the panel in place
    // and skips the end event, the advert countdown and playPartical.
    if (level->IsStiker) {
        level->LevelStiker();
        ShowNeeded(*this, AccessoriesInd, "AccessoriesInd", false);
        ShowNeeded(*this, Stickers, "Stickers", true);
        return;
    }
    SlidePanelAway(panal);
    ShowNeeded(*this, AccessoriesInd, "AccessoriesInd", false);
    LogEventPair("AccessoriesToPhone_end", "accessoriestophone_end");
    if (InGameAdvertsOn()) StartAdvertCountdown(kAdPlacement);
    level->playPartical();
}

const OperationTable* LevelAccessories::Operations() const {
    static const OperationTable table =
        OperationTable::Of<LevelAccessories>()
            .Add("Setpos", &LevelAccessories::Setpos)
            .Add("SetIndiPosition", &LevelAccessories::SetIndiPosition)
            .Add("CallUpOnTriggerFun", &LevelAccessories::CallUpOnTriggerFun);
    return &table;
}

}  // namespace cs
