/*
 * Moves one slot between a previewed variant, held in `number`, and a kept one, held in the store.
 * Opening the controls copies the kept variant into `number`; the step methods change it and
 * redraw; the tick writes it back, while the cross redraws from the store. Drawing has two halves
 * that must be given the same variant: ShowPicture for the sprite and ShowVariant for the
 * variant's own buttons. The entry points return early when there are no pictures, since the last
 * index would be -1.
 */
#include "economy/ShopImage.h"

#include <algorithm>

#include "ads/RewardedVideoAdCaller.h"
#include "economy/BuyitemsFromCoins.h"
#include "economy/Shop.h"
#include "effects/HeartBeatAnimationEffect.h"
#include "menus/MenuCommon.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/store/SettingsStore.h"
#include "platform/tween/Tweens.h"
#include "state/Levels.h"

namespace cs {
namespace {
constexpr int kHomePulseLevel = 4;       // the home button pulses once this level is open
constexpr int kClosingsBeforePulse = 1;  // ... and the slots were closed more often than this

// A missing object counts as carrying nothing, so a variant without a lock object is treated as
// free.
template <class T>
bool Carries(const Handle<SceneObject>& object) {
    SceneObject* o = object.Get();
    return o && o->Get<T>();
}
}  // namespace

void ShopImage::RequireFields(RequiredFields& fields) const {
    fields.NeedAll("Image", Image);
    fields.NeedAll("RewardBtn", RewardBtn, Image.size());
    // The coin list may be empty, but a partly filled one would make LockOf read some variants
    // from one list and the rest from the other.
    if (!RewardCoinsBtn.empty()) fields.NeedAll("RewardCoinsBtn", RewardCoinsBtn, Image.size());
    fields.Need("Target", Target);
    fields.Need("BtnPrv", BtnPrv);
    fields.Need("Buttons", Buttons);
    fields.Need("EditBtn", EditBtn);
}

// With five pictures a stored 7 reads as 0; the store itself keeps the 7 until something writes
// the key.
int ShopImage::Stored() const {
    const int kept = SettingsStore::Current().GetInt(PrefabName);
    // A key from an older store may name a variant this slot no longer has.
    CS_FAIL_IF_RETURN(kept < 0 || kept >= Count(), 0, "ShopImage '", Name(), "': stored '",
                      PrefabName, "' = ", kept, " has no variant (", Count(),
                      " variants); showing variant 0");
    return kept;
}

void ShopImage::Store(int variant) {
    SettingsStore::Current().SetInt(PrefabName, variant);
}

void ShopImage::OnStarted() {
    if (Image.empty()) return;  // reported when the scene was built
    const int kept = Stored();
    number = kept;
    // With a single picture variant 0 is both first and last; it is treated as the first, so only
    // the previous button is switched off.
    if (kept != 0 && kept == Count() - 1) SetNextInteractable(false);
    if (kept == 0) SetPreviousInteractable(false);
    ShowPicture(kept);
    ShowVariant(kept);
}

void ShopImage::ShowVariant(int variant) {
    // Everything is hidden before anything is shown, so an object listed under several variants
    // still ends up visible. A variant outside the lists leaves them all hidden.
    for (auto* list : {&RewardBtn, &RewardCoinsBtn})
        for (const Handle<SceneObject>& entry : *list) ShowIfThere(entry, false);
    const size_t at = static_cast<size_t>(variant);
    if (at < RewardCoinsBtn.size()) ShowIfThere(RewardCoinsBtn[at], true);
    if (at < RewardBtn.size()) ShowIfThere(RewardBtn[at], true);
}

void ShopImage::ShowPicture(int variant) {
    UiImage* picture = Target.Get();
    CS_FAIL_IF(!picture, "ShopImage '", Name(), "': Target is not set; nothing shows the variant");
    if (variant >= 0 && variant < Count()) picture->SetSprite(Image[static_cast<size_t>(variant)]);
}

// Each variant shows its own next button, so only the last entry's button can ask for a variant
// that does not exist.
void ShopImage::SetNextInteractable(bool on) {
    if (RewardBtn.empty()) return;
    if (SceneObject* last = RewardBtn.back().Get())
        if (Button* next = last->Get<Button>()) next->SetInteractable(on);
}

void ShopImage::SetPreviousInteractable(bool on) {
    if (Button* previous = BtnPrv.Get()) previous->SetInteractable(on);
}

// The coin list wins when it has an entry for the variant. Without that list, variant 2 uses
// RewardBtn[2]; beyond both lists the handle is null.
Handle<SceneObject> ShopImage::LockOf(int variant) const {
    const size_t at = static_cast<size_t>(variant);
    if (at < RewardCoinsBtn.size()) return RewardCoinsBtn[at];
    return at < RewardBtn.size() ? RewardBtn[at] : nullptr;
}

// Only shows the icon; a locked variant leaves it as it was.
void ShopImage::TickIfFree(int variant) {
    const Handle<SceneObject> lock = LockOf(variant);
    if (!Carries<RewardedVideoAdCaller>(lock) && !Carries<BuyitemsFromCoins>(lock))
        ShowIfThere(tickIcon, true);
}

void ShopImage::CloseControls() {
    ShowIfThere(Buttons, false);
    ShowIfThere(EditBtn, true);
}

void ShopImage::PlayNext() {
    // Quick taps let the running sound finish instead of restarting it.
    if (AudioSource* sound = NextSound.Get(); sound && !sound->IsPlaying()) sound->Play();
}

void ShopImage::ShowScroll() {
    if (Image.empty()) return;  // reported when the scene was built
    PlayTapAudio();
    if (LastIndex) {
        if (UiImage* picture = Target.Get()) {
            Transform& t = picture->Object().GetTransform();
            if (SceneObject* parent = Parent.Get()) t.SetParent(&parent->GetTransform());
            // Has to follow SetParent, because the order is set among the children of the current
            // parent.
            t.SetAsLastSibling();
        }
    }
    if (SceneObject* cage = Object().GetEngine().Find("ButtonCage")) cage->SetActive(false);
    ShowIfThere(Buttons, true);
    ShowIfThere(EditBtn, false);
    const int kept = Stored();
    // Only the two ends change a button here. For a kept variant in between, its objects were
    // already shown by OnStarted, CloseBtn or the last step.
    if (kept == 0) {
        ShowVariant(0);
        SetNextInteractable(true);
        SetPreviousInteractable(false);
    } else if (kept == Count() - 1) {
        ShowVariant(kept);
        SetNextInteractable(false);
        SetPreviousInteractable(true);
    }
    // Stepping restarts from the kept variant: with 1 kept and a preview of 3 dropped by the
    // cross, the next step goes to 2.
    number = kept;
    if (SceneObject* strip = BG.Get()) {
        Transform& t = strip->GetTransform();
        Tweens::LocalMoveX(t, Xindex, kSlideTime).SetLink(*this);
    }
}

void ShopImage::ChangeImage() {
    if (Image.empty()) return;
    PlayNext();
    // Never past the last variant: a step back from there must land on a real one.
    number = std::min(number + 1, Count() - 1);
    ShowVariant(number);
    ShowPicture(number);
    // With five pictures, reaching 4 switches next off; a further call gives min(5, 4) = 4 and
    // stays there.
    if (number >= Count() - 1) SetNextInteractable(false);
    SetPreviousInteractable(true);
    // Works once: the step that finds the flag set closes the controls and clears it.
    if (isCloseOnGreenClick) {
        CloseControls();
        isCloseOnGreenClick = false;
    }
    TickIfFree(number);
}

void ShopImage::ChangeImage2() {
    if (Image.empty()) return;
    PlayNext();
    // The first variant has nothing before it.
    if (number <= 0) return;
    // The upper bound matters if `number` was set too high from outside: 9 with five pictures
    // becomes min(8, 4) = 4.
    number = std::min(number - 1, Count() - 1);
    ShowVariant(number);
    // The cross returns to this variant, not to the one kept before: with 3 kept, one step back
    // and then the cross shows 2.
    Store(number);
    SetNextInteractable(true);
    ShowPicture(number);
    if (number < 1) SetPreviousInteractable(false);
    TickIfFree(number);
}

void ShopImage::OkBtn() {
    if (Image.empty()) return;
    if (AudioSource* sound = TickSound.Get()) sound->Play();
    // `number` is public, so it is brought into range before it is stored; Stored would read an
    // outside value as 0.
    number = std::clamp(number, 0, Count() - 1);
    CloseControls();
    Store(number);
    const Handle<SceneObject> lock = LockOf(number);
    // The same rule as TickIfFree: a video lock or a coin lock leaves the tick unshown.
    if (Carries<RewardedVideoAdCaller>(lock)) return;
    if (!Carries<BuyitemsFromCoins>(lock)) ShowIfThere(tickIcon, true);
}

void ShopImage::CloseBtn() {
    if (Image.empty()) return;
    // Closings made before level 4 is open are not counted.
    if (SettingsStore::Current().GetInt(LevelKey(kHomePulseLevel)) == 1) {
        Shop::HomeScale += 1;
        // The first counted closing makes 1, which is not above the limit; the second makes 2 and
        // starts the pulse. The count is shared, so the two may come from different slots.
        if (Shop::HomeScale > kClosingsBeforePulse) {
            if (SceneObject* home = HomeButton.Get()) {
                if (auto* pulse = home->Get<HeartBeatAnimationEffect>())
                    pulse->SetEnabled(true);
                else
                    Log::Error(Str("ShopImage '", Name(), "': HomeButton '", home->Name(),
                                   "' has no HeartBeatAnimationEffect"));
            }
        }
    }
    if (AudioSource* sound = CrossSound.Get()) sound->Play();
    CloseControls();
    // Only the display goes back; `number` holds the dropped preview until ShowScroll reloads it.
    const int kept = Stored();
    ShowPicture(kept);
    ShowVariant(kept);
}

const OperationTable* ShopImage::Operations() const {
    static const OperationTable table = OperationTable::Of<ShopImage>()
                                            .Add("ShowScroll", &ShopImage::ShowScroll)
                                            .Add("ChangeImage", &ShopImage::ChangeImage)
                                            .Add("ChangeImage2", &ShopImage::ChangeImage2)
                                            .Add("OkBtn", &ShopImage::OkBtn)
                                            .Add("CloseBtn", &ShopImage::CloseBtn);
    return &table;
}

}  // namespace cs
