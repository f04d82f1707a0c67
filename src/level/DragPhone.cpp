/*
 * Lets the player drag a case cover onto the phone and lands it there. A press fetches the phone
 * from the cut scene and gives it the level's picture; touching the target then starts the landing
 * at once, without waiting for the release. isTriggerPlace stops further dragging, hit_ permits
 * the landing and CallsOnlyOnce keeps it to one run. When the landing tween ends, Landed shows the
 * phone in place of the cover.
 */
#include "level/DragPhone.h"

#include "ads/GameAnalytics.h"
#include "ads/VideoPanals.h"
#include "level/LevelRefs.h"
#include "menus/CutScene.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiImage.h"

namespace cs {
namespace {
void LogEnd() {
    LogEventPair("DragPhoneCover_end", "dragphonecover_end");
}
}  // namespace

void DragPhone::RequireFields(RequiredFields& fields) const {
    fields.Need("cut", cut);
    fields.Need("ThanksPop", ThanksPop);
    fields.Need("Applying", Applying);
    // A list with fewer pictures than levels is reported up front; during play a level beyond its
    // end gets a null picture.
    if (Cases.size() < static_cast<size_t>(kLastLevel))
        fields.Need("Cases (one picture per level)", false);
}

void DragPhone::OnStarted() {
    LvlNumber = CutScene::CustomerLevel();
    startposition = GetTransform().LocalPosition();
    LogEventPair("DragPhoneCover_start", "dragphonecover_start");
}

void DragPhone::OnPressBegan() {
    if (!VideoPanals::touch) return;
    // Read again at each press, so a change of the scene's Tamp between presses is picked up.
    if (CutScene* scene = Needed(*this, cut, "cut")) target = scene->Tamp;
    if (SceneObject* phone = Needed(*this, target, "target (cut.Tamp)")) {
        // Levels count from 1, so level 3 takes Cases[2]. Level 0 would give -1, which the cast
        // turns into a huge index that fails the size test below.
        const size_t index = static_cast<size_t>(LvlNumber - 1);
        SpritePtr picture = index < Cases.size() ? Cases[index] : nullptr;
        if (auto* image = phone->Get<UiImage>()) {
            image->SetSprite(picture);
        } else {
            // Only a phone without a UI image is rescaled; one with it keeps its scale.
            phone->GetTransform().SetLocalScale({kPhoneScale, kPhoneScale, kPhoneScale});
            if (auto* renderer = phone->Get<SpriteRenderer>())
                renderer->SetSprite(picture);
            else
                Log::Error(Str("DragPhone on '", Object().Name(), "': phone '", phone->Name(),
                               "' has neither a UI image nor a sprite renderer"));
        }
    }
    ShowIfThere(Indicator, false);
    if (AudioSource* sound = pickup.Get(); sound && !sound->IsPlaying()) sound->Play();
    drag_.Press(GetTransform());
    ActionDownEvent.Call();
}

void DragPhone::OnPressDragged() {
    if (!VideoPanals::touch || isTriggerPlace) return;
    drag_.Drag(GetTransform());
    ActionMoveEvent.Call();
}

void DragPhone::OnPressReleased() {
    // Once the landing has begun, a release must not start the slide home, which would pull the
    // same transform the other way.
    if (CallsOnlyOnce) return;
    if (hit_)
        Land();
    else
        Tweens::LocalMove(GetTransform(), startposition, kHomeSeconds).SetLink(*this);
    drag_.Release();
    ActionUpEvent.Call();
}

void DragPhone::OnTriggerStart(Collider& other) {
    if (!other.Object().CompareTag(kTargetTag)) return;
    isTriggerPlace = true;
    // Set before the call below, which does nothing while hit_ is false.
    hit_ = true;
    OnMouseUpCallingFun();
}

void DragPhone::OnMouseUpCallingFun() {
    if (hit_ && !CallsOnlyOnce) Land();
}

void DragPhone::Land() {
    // Set before the tween starts, so another contact during the flight does not begin a second
    // landing.
    CallsOnlyOnce = true;
    SceneObject* phone = Needed(*this, target, "target (cut.Tamp)");
    if (!phone) return;
    Transform& cover = GetTransform();
    Tweens::KillTweensOf(&cover);  // a slide home still under way
    // The goal is a world position, unlike the local slide home, so the phone need not share the
    // cover's parent.
    Tweens::Move(cover, phone->GetTransform().Position(), kLandSeconds)
        .SetLink(*this)
        .OnComplete([this] { Landed(); });
}

void DragPhone::Landed() {
    if (AudioSource* sound = Needed(*this, Applying, "Applying")) sound->Play();
    ShowIfThere(target, true);
    ShowNeeded(*this, ThanksPop, "ThanksPop", true);
    Object().SetActive(false);
    LogEnd();
}

// Ends the step without a landing: the cover stays as it is, and neither the phone nor the
// applying sound is touched.
void DragPhone::callAfterSomeTimerafterAds() {
    ShowNeeded(*this, ThanksPop, "ThanksPop", true);
    LogEnd();
}

const OperationTable* DragPhone::Operations() const {
    static const OperationTable table =
        OperationTable::Of<DragPhone>()
            .Add("OnMouseUpCallingFun", &DragPhone::OnMouseUpCallingFun)
            .Add("callAfterSomeTimerafterAds", &DragPhone::callAfterSomeTimerafterAds);
    return &table;
}

}  // namespace cs
