// ShopImage: one customise slot of the shop. The player opens its controls (EditBtn), steps
// through its variant pictures (Image) with next and previous, and keeps one with the tick or
// goes back to the kept one with the cross. The kept variant is the store key PrefabName.
// Stepping forward stores nothing until the tick; stepping back stores each step at once.
// Each variant has its own objects (RewardBtn, and RewardCoinsBtn when the slot has locks),
// shown only while that variant shows: the next button, and a coin or video lock.
//
// The displayed variant never leaves 0 .. Image.size() - 1: next stops at the last variant,
// previous at the first, and a stored key with no variant (an older save) shows variant 0.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiImage.h"

namespace cs {

class ShopImage : public Behaviour {
public:
    static constexpr float kSlideTime = 0.2f;  // seconds: BG slides to Xindex on edit

    std::vector<SpritePtr> Image;                     // the variant pictures, at least one
    std::vector<Handle<SceneObject>> RewardBtn;       // one per variant; carries the next button
    std::vector<Handle<SceneObject>> RewardCoinsBtn;  // one per variant, or none
    Handle<Button> BtnPrv;
    Handle<UiImage> Target;  // shows the displayed variant
    Handle<SceneObject> Buttons;
    Handle<SceneObject> EditBtn;
    int number = 0;  // the displayed variant
    std::string PrefabName;
    Handle<SceneObject> BG;
    float Xindex = 0;  // BG's local x while editing
    Handle<SceneObject> Parent;
    bool LastIndex = false;
    Handle<SceneObject> HomeButton;  // carries the scale pulse
    Handle<AudioSource> CrossSound;
    Handle<AudioSource> TickSound;
    Handle<AudioSource> NextSound;
    bool isCloseOnGreenClick = false;
    Handle<SceneObject> tickIcon;

    void ShowScroll();
    void ChangeImage();
    void ChangeImage2();
    void OkBtn();
    void CloseBtn();

    void OnStarted() override;
    void RequireFields(RequiredFields& fields) const override;
    const OperationTable* Operations() const override;

private:
    int Count() const { return static_cast<int>(Image.size()); }
    // The kept variant; a stored value with no variant is logged and reads 0.
    int Stored() const;
    void Store(int variant);
    // Hides every variant's objects, then shows those of `variant`.
    void ShowVariant(int variant);
    void ShowPicture(int variant);
    void SetNextInteractable(bool on);  // the last variant's next button
    void SetPreviousInteractable(bool on);
    // The object that carries a variant's lock, if any: its RewardCoinsBtn entry, or its
    // RewardBtn entry in a slot without RewardCoinsBtn.
    Handle<SceneObject> LockOf(int variant) const;
    // Shows tickIcon when the variant's lock object carries neither unlock.
    void TickIfFree(int variant);
    void CloseControls();
    void PlayNext();
};

}  // namespace cs
