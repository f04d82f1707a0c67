/*
 * Closes the offer panels and passes rewarded requests on to WatchVideo. ShowVideo chains the
 * steps: sound, request, then NoVideo, which hides the panels without learning whether an advert
 * was shown. The two flags and `instance` are static, so other code reaches them without a
 * reference to the scene's object. The last VideoPanals to start is the one `instance` names.
 */
#include "ads/VideoPanals.h"

#include "ads/WatchVideo.h"
#include "platform/base/Log.h"
#include "platform/core/ResetList.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "state/SoundManager.h"

namespace cs {

bool VideoPanals::touch = true;
bool VideoPanals::ads = true;
Handle<VideoPanals> VideoPanals::instance;

namespace {
// Statics outlive the scene object, so the reset list restores them. The values repeat the
// definitions above; a changed default has to be changed in both places.
ResetEntry resetVideoPanals{[] {
    VideoPanals::touch = true;
    VideoPanals::ads = true;
    VideoPanals::instance = nullptr;
}};

constexpr float kShrinkSeconds = 0.1f;

}  // namespace

void VideoPanals::OnStarted() {
    instance = this;
}

void VideoPanals::OnDestroyed() {
    // When a newer VideoPanals has already started, the older one's destruction must leave the
    // newer one's handle in place.
    if (instance.Get() == this) instance = nullptr;
}

void VideoPanals::NoVideo() {
    ShowIfThere(videoPanel, false);
    ShowIfThere(videoPanel_scene, false);
}

void VideoPanals::ShowVideo() {
    SoundManager::PlayTabSoundIfAny();
    WatchVideorewardadd();
    NoVideo();
}

void VideoPanals::WatchVideorewardadd() {
    WatchVideo* video = WatchVideo::instance.Get();
    CS_FAIL_IF(!video, "VideoPanals '", Name(), "': no WatchVideo in the scene; request dropped");
    video->CallRewardedAd();
}

void VideoPanals::Eixtt() {
    ShowIfThere(ExitPanal, false);
}

void VideoPanals::scalezero(const std::string& panel) {
    SoundManager::PlayTabSoundIfAny();
    SceneObject* found = nullptr;
    // Unset fields are skipped and the search does not stop at a match, so if two panels share a
    // name the later one in this list is taken.
    for (const Handle<SceneObject>* field :
         {&videoPanel, &videoPanel_scene, &ExitPanal, &no_internet, &no_video})
        if (SceneObject* candidate = field->Get(); candidate && candidate->Name() == panel)
            found = candidate;
    CS_FAIL_IF(!found, "VideoPanals '", Name(), "': scalezero: no panel named '", panel, "'");
    SceneObject* card = found->Child(0);
    // Without a child there is nothing to shrink, so the panel is hidden at once.
    if (!card) {
        found->SetActive(false);
        return;
    }
    // Once hidden the card gets its size back, so the panel opens whole next time.
    Handle<SceneObject> closing = found;
    Handle<SceneObject> shrinking = card;
    // Copied before the tween changes it: a card at scale 1 shrinks to 0 and is then given 1
    // again, and one laid out at 0.8 gets 0.8.
    const Vec3 size = card->GetTransform().LocalScale();
    Tweens::Scale(card->GetTransform(), 0.0f, kShrinkSeconds)
        .OnComplete([closing, shrinking, size] {
            // Hiding comes first, so the card is not seen at full size again. Both handles are
            // looked up anew because either object may be destroyed during the shrink.
            if (SceneObject* shown = closing.Get()) shown->SetActive(false);
            if (SceneObject* shrunk = shrinking.Get()) shrunk->GetTransform().SetLocalScale(size);
        });
}

const OperationTable* VideoPanals::Operations() const {
    static const OperationTable table =
        OperationTable::Of<VideoPanals>()
            .Add("NoVideo", &VideoPanals::NoVideo)
            .Add("ShowVideo", &VideoPanals::ShowVideo)
            .Add("WatchVideorewardadd", &VideoPanals::WatchVideorewardadd)
            .Add("Eixtt", &VideoPanals::Eixtt)
            .Add("scalezero", &VideoPanals::scalezero);
    return &table;
}

}  // namespace cs
