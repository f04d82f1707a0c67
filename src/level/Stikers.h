// Stikers: a choice button of the free-style sticker and accessory panels. Each press places a
// new copy of the item template on the case under `PP`: the first of its kind at the centre,
// later ones at a random spot (stickers within 3 x 7 world units, accessories within 2 x 6),
// and counts it in the class-wide counts of the free-style drag behaviour (Dragobj::a for
// stickers, Dragobj::b for accessories).
#pragma once

#include "gestures/Dragobj.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Template.h"
#include "platform/render/Sprite.h"

namespace cs {

class Animator;

class Stikers : public Behaviour {
public:
    static constexpr float kStickerHalfWidth = 1.5f;     // world units
    static constexpr float kStickerHalfHeight = 3.5f;    // world units
    static constexpr float kAccessoryHalfWidth = 1.0f;   // world units
    static constexpr float kAccessoryHalfHeight = 3.0f;  // world units
    static constexpr float kPlacedScale = 0.5f;          // local scale under PP

    Template prefab;               // the item; child 1 draws its picture
    Handle<SceneObject> PP;        // optional: parent of the placed items
    SpritePtr img;                 // picture of this choice
    float scalevalue = 1.2f;       // local scale of the picture child, accessories only
    Handle<AudioSource> Appling;   // optional
    Handle<Animator> AnimNextbtn;  // optional: the Next button's animation

    // Place a sticker / an accessory. Each returns the new item (null if it could not be made).
    SceneObject* InstanObj();
    SceneObject* InstanAccess();

    void RequireFields(RequiredFields& fields) const override;
    const OperationTable* Operations() const override;

private:
    SceneObject* Place(bool accessory);
    void InstanObjOperation() { InstanObj(); }
    void InstanAccessOperation() { InstanAccess(); }
};

}  // namespace cs
