/*
 * Builds a placed item from a template for two kinds, stickers and accessories, which differ in
 * the count used, the spread and the scaling of the picture. Both public calls go through Place(),
 * which reads the count to choose the spot and raises it only once the item has been made. The
 * counts are static, so all buttons of a kind share one.
 */
#include "level/Stikers.h"

#include "platform/anim/Animator.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/render/SpriteRenderer.h"

namespace cs {

SceneObject* Stikers::InstanObj() {
    return Place(false);
}

SceneObject* Stikers::InstanAccess() {
    return Place(true);
}

void Stikers::RequireFields(RequiredFields& fields) const {
    fields.Need("prefab", static_cast<bool>(prefab));
}

SceneObject* Stikers::Place(bool accessory) {
    if (AudioSource* sound = Appling.Get(); sound && !sound->IsPlaying()) sound->Play();
    Engine& engine = Object().GetEngine();
    if (SceneObject* openFrame = engine.Find(Dragobj::kFrameName)) openFrame->SetActive(false);
    // The sound and the hiding of the frame above happen even when no item can be made.
    if (!prefab) {
        Log::Error(Str("Stikers on '", Object().Name(), "': no item template"));
        return nullptr;
    }

    // This is a reference, so the increment near the end reaches the class-wide count.
    int& count = accessory ? Dragobj::b : Dragobj::a;
    Vec3 place{};
    if (count != 0) {
        float halfWidth = accessory ? kAccessoryHalfWidth : kStickerHalfWidth;
        float halfHeight = accessory ? kAccessoryHalfHeight : kStickerHalfHeight;
        place = {Random::Range(-halfWidth, halfWidth), Random::Range(-halfHeight, halfHeight), 0};
    }

    SceneObject& item = engine.Instantiate(prefab);
    item.GetTransform().SetPosition(place);
    item.GetTransform().SetRotation(0);
    if (SceneObject* picture = item.Child(1)) {
        if (accessory) picture->GetTransform().SetLocalScale({scalevalue, scalevalue, 0});
        if (auto* renderer = picture->Get<SpriteRenderer>())
            renderer->SetSprite(img);
        else
            Log::Error(Str("Stikers: child 1 of '", item.Name(), "' has no sprite renderer"));
    } else {
        Log::Error(Str("Stikers: '", item.Name(), "' has no picture child"));
    }
    if (SceneObject* parent = PP.Get())
        item.GetTransform().SetParent(&parent->GetTransform(), true);
    // Set after the parenting, so that 0.5 holds in the space of PP. With the default scalevalue
    // an accessory's picture ends at 1.2 x 0.5 = 0.6 in x and y.
    item.GetTransform().SetLocalScale({kPlacedScale, kPlacedScale, 0});
    ++count;
    if (Animator* next = AnimNextbtn.Get(); next && !next->Enabled()) next->SetEnabled(true);
    return &item;
}

const OperationTable* Stikers::Operations() const {
    // The table takes the void wrappers, which drop the returned item.
    static const OperationTable table = OperationTable::Of<Stikers>()
                                            .Add("InstanObj", &Stikers::InstanObjOperation)
                                            .Add("InstanAccess", &Stikers::InstanAccessOperation);
    return &table;
}

}  // namespace cs
