// ChangeOnClick: a colour button or a pattern button of the free style scenes. A colour
// button's first press takes the spray bottle out of the colour list to its place beside the
// case (and lets the list scroll); every press pops the bottle, gives it this button's
// picture and recolours everything the paint uses: the particles (with their fading
// gradient), the spot, the paint template and the case's spray contact, whose laid spots
// take the new colour when sprayed again. A pattern button shows the cutter and lets the
// pattern show whole, across the mask's edge.
//
// The references a press needs are checked at the press: one missing is logged naming the
// field, and that press changes nothing.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

namespace cs {

class AudioSource;
class DragScript;
class ParticleSystem;
class ScrollView;
class SpriteRenderer;
class TweenAnimation;
class collisionScript;

class ChangeOnClick : public Behaviour {
public:
    static constexpr Vec3 kBottlePlace{-1.525712f, -2.8715f, 0};  // world, beside the case
    static constexpr Vec3 kBottleScale{0.4f, 0.4f, 0};
    static constexpr Vec3 kPopScale{0.45f, 0.45f, 0};  // the pop starts this big
    static constexpr float kPopTime = 0.25f;           // seconds, linear
    static constexpr float kCutterFadeTime = 0.2f;     // seconds

    // ---- set by the scene ----
    Handle<SceneObject> target;  // the spray bottle (colour) or the pattern (pattern)
    SpritePtr photo;             // given to target on press
    Handle<AudioSource> touch;   // optional: press sound of colour buttons
    Handle<ParticleSystem> sprayParticals;
    Color paintcolor{};
    Handle<SpriteRenderer> spot;
    Handle<SceneObject> colorPrefab;  // the paint template (a sprite)
    bool paint = false;               // a colour button
    bool Pattren = false;             // a pattern button
    Handle<collisionScript> sprayCollider;
    Handle<SceneObject> Cutter;  // sprite and box collider: shown by a pattern button
    Vec3 bottleLocalScele = kBottleScale;
    Handle<TweenAnimation> ScaleAnim;  // optional: the bottle's idle bob in the list
    bool CallOnlyOnce = true;
    Handle<ScrollView> scrollRect;  // optional: the colour list, scrollable after a press
    Handle<DragScript> dragScript;  // optional: the bottle's drag, told when it leaves the list

    // ---- buttons ----
    void ChangeScale();
    void changeimage();

    void RequireFields(RequiredFields& fields) const override;
    void OnStarted() override;
    const OperationTable* Operations() const override;

private:
    // Logs every field `fields` lists as missing for `operation`; true when none is.
    bool Ready(const RequiredFields& fields, const char* operation) const;
    void NeededForColour(RequiredFields& fields) const;
    void NeededForPattern(RequiredFields& fields) const;
    void Recolour();
    void ShowPattern();
};

}  // namespace cs
