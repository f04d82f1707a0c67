/*
 * Loads the pictures of the free style cases and builds the stand that one of them is put on.
 * BuildCaseStand comes first, as PutCaseOnStand needs the stand it returns. The mask and the case
 * are both children of that stand and take the same FreeStyle::kCaseScale, so the outline keeps
 * fitting the shell; change one scale and the other has to follow.
 */
#include "scenes/freestyle/CaseStand.h"

#include <string>

#include "freestyle/FreeStyle.h"
#include "platform/core/SceneObject.h"
#include "scenes/Drawn.h"

namespace cs::freestyle_parts {

std::vector<CaseArt> LoadCases(Assets& assets) {
    std::vector<CaseArt> cases(kCases);
    SpriteOptions big;
    big.pixelsPerUnit = kCasePixelsPerUnit;
    for (int i = 0; i < kCases; ++i) {
        const std::string base = "level/cases/case" + std::to_string(i);
        // The index is also the number in the file names, so entry 3 holds the case3 pictures.
        CaseArt& look = cases[static_cast<size_t>(i)];
        look.body = assets.LoadSprite(base + "_body.svg", big);
        look.mask = assets.LoadSprite(base + "_mask.svg", big);
        look.top = assets.LoadSprite(base + "_top.svg", big);
    }
    return cases;
}

CaseStand BuildCaseStand(Engine& engine, Transform* world, const SpritePtr& firstOutline) {
    SceneObject& stand = engine.CreateObject("CaseStand", world);
    stand.GetTransform().SetLocalPosition(kCaseCentre);
    stand.GetTransform().SetLocalScale(kStandScale);
    SceneObject& mask = engine.CreateObject("masktarget", &stand.GetTransform());
    mask.GetTransform().SetLocalScale(FreeStyle::kCaseScale);
    return {&stand, &mask.Add<SpriteMask>(firstOutline)};
}

SceneObject& PutCaseOnStand(Engine& engine, SceneObject& stand, int number, const CaseArt& look) {
    SceneObject& phone =
        Drawn(engine, "Case" + std::to_string(number), stand.GetTransform(), look.body, kCaseOrder);
    phone.GetTransform().SetLocalScale(FreeStyle::kCaseScale);
    // Created before anything else is hung on the phone, which is what makes it child 0.
    Drawn(engine, "CaseTop", phone.GetTransform(), look.top, kCaseTopOrder);
    return phone;
}

}  // namespace cs::freestyle_parts
