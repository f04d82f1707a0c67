// DragPhone: the finished cover the player hands over in the cut scene. A press puts the
// finished case on the customer's phone (the cut scene's `Tamp`, hidden until the end) and
// the cover follows the finger; the moment its trigger collider touches the collider tagged
// "Target" it slides onto the phone in 0.5 s, the phone and the thanks pop-up show and the
// cover goes. Let go before that and it slides back to where it started, in 0.2 s, as often as
// it takes. It lands once. Presses and drags wait for the input gate; releases do not.
#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/input/ToolDrag.h"
#include "platform/input/ToolEvents.h"
#include "platform/render/Sprite.h"

namespace cs {

class AudioSource;
class CutScene;
class SceneObject;

class DragPhone : public Behaviour, public ToolEvents {
public:
    static constexpr const char* kTargetTag = "Target";
    static constexpr float kLandSeconds = 0.5f;
    static constexpr float kHomeSeconds = 0.2f;
    static constexpr float kPhoneScale = 0.7f;  // a phone drawn as a sprite, once it has the case

    // ---- set by the scene ----
    Handle<SceneObject> Indicator;  // optional: hint, hidden at the first press
    Handle<CutScene> cut;           // its Tamp is the phone to fill
    Handle<SceneObject> ThanksPop;  // shown once the cover is on
    Handle<AudioSource> pickup;     // optional: at the press
    Handle<AudioSource> Applying;   // when the cover lands
    std::vector<SpritePtr> Cases;   // the finished case of each level (entry level - 1)

    // ---- set at run time ----
    Vec3 startposition{};        // local: where the cover rests
    Handle<SceneObject> target;  // the phone, from cut.Tamp at every press
    int LvlNumber = 0;

    bool Hit() const { return hit_; }
    bool Landing() const { return CallsOnlyOnce; }

    // Lands the cover if it has reached the phone and has not begun landing.
    void OnMouseUpCallingFun();
    // Shows the thanks pop-up and reports the end of the hand-over.
    void callAfterSomeTimerafterAds();

    void RequireFields(RequiredFields& fields) const override;
    void OnStarted() override;
    void OnPressBegan() override;
    void OnPressDragged() override;
    void OnPressReleased() override;
    void OnTriggerStart(Collider& other) override;
    const OperationTable* Operations() const override;

private:
    void Land();
    void Landed();

    ToolDrag drag_;
    bool hit_ = false;
    bool isTriggerPlace = false;
    bool CallsOnlyOnce = false;
};

}  // namespace cs
