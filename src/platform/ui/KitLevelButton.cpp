/*
 * Takes an ordinary labelled button and lays a lock cover and a reward mark over it. Both are
 * children of the button, so they move and hide with it. They exist for each level button whatever
 * its state, and callers switch them through the returned pointers.
 */
#include "platform/ui/KitLevelButton.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/ui/KitButton.h"
#include "platform/ui/KitShapes.h"
#include "platform/ui/KitStyle.h"
#include "platform/ui/UiFactory.h"

namespace cs {

LevelButtonParts MakeLevelButton(Engine& engine, SceneObject& parent, const LevelButtonDef& def) {
    ButtonDef bd;
    bd.name = "Level" + std::to_string(def.level);
    bd.label = std::to_string(def.level);
    bd.position = def.position;
    bd.size = def.size;
    bd.style = ButtonStyle::Violet;
    bd.fontSize = Kit::kHeadingSize;
    bd.target = def.target;
    bd.operation = def.operation;
    bd.argument = def.level;
    SceneObject& button = MakeButton(engine, parent, bd).Object();

    // This repeats MakeButton's radius for labelled buttons (220 high gives 88). If the two
    // formulas differ, the violet corners can show around the cover.
    const float radius = def.size.y * Kit::kButtonRadius;
    const float shorter = std::min(def.size.x, def.size.y);
    // The cover hides the number and the violet edge under it: a locked level shows only
    // its padlock on a muted face.
    UiElementDef ld;
    ld.name = "Lock";
    ld.sizeDelta = def.size;
    SceneObject& lock = CreateUiElement(engine, button, ld);
    Kit::MakeRoundedRect(engine, lock, "LockEdge", {0, -Kit::kEdgeHeight}, def.size, radius,
                         Kit::LockedEdge);
    Kit::MakeRoundedRect(engine, lock, "LockFace", {0, 0}, def.size, radius, Kit::Locked);
    Kit::MakePicture(engine, lock, "LockIcon", "ui/lock.svg", {0, 0},
                     {shorter * 0.5f, shorter * 0.5f});

    // On a 220 square the mark is 92.4 across and centred at 110 - 27.72 = 82.28 on both axes, so
    // it reaches about 18.5 units past the button's sides.
    const float mark = shorter * 0.42f;
    Vec2 corner{def.size.x / 2 - mark * 0.3f, def.size.y / 2 - mark * 0.3f};
    SceneObject& video =
        Kit::MakeRoundedRect(engine, button, "Video", corner, {mark, mark}, mark / 2, Kit::Gold);
    Kit::MakePicture(engine, video, "VideoIcon", "ui/video.svg", {0, 0},
                     {mark * 0.6f, mark * 0.6f});
    // The mark is built even when hidden, so rewardMark is never null.
    video.SetActive(def.rewarded);
    return {&button, &lock, &video};
}

}  // namespace cs
