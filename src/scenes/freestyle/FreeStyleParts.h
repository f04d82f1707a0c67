// What the two free style scenes ("freeStyleGameplay" and "PatCutScene") build alike: the
// backdrop and its shelf, the interface buttons and tray panels, the capture frame round the
// case, the accessory and sticker shelves with the items they place, the confetti of the end,
// and the way home. The cases themselves are in CaseStand.h.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/core/Template.h"
#include "platform/render/Sprite.h"
#include "platform/ui/KitButton.h"
#include "scenes/level/LevelArt.h"

namespace cs {

class Button;

namespace freestyle_parts {

// ---- the interface, canvas units ----
inline constexpr float kTrayY = -850;  // the trays along the bottom
inline constexpr Vec2 kTraySize{1040, 190};
inline constexpr Vec2 kTopButtons{370, 820};  // Next / Done right, home left
inline constexpr Vec2 kNextSize{300, 130};
inline constexpr int kCanvasOrder = 10;
inline constexpr int kExitCanvasOrder = 70;

// ---- the world's sorting orders below the cases ----
inline constexpr int kBaseOrder = -20;
inline constexpr int kShelfOrder = -2;
inline constexpr Vec3 kShelfAt{0, -3.96f, 0};  // world units

// The background wash and the tool shelf (named `shelfName`) over it; returns the shelf.
SceneObject& BuildBackdrop(Engine& engine, Transform* world, const LevelArt& art,
                           const std::string& shelfName);

// A round or pill button on the interface bound to `operation` of `target`.
Button& SceneButton(Engine& engine, SceneObject& parent, const std::string& name,
                    const std::string& label, const std::string& icon, Vec2 position, Vec2 size,
                    ButtonStyle style, Behaviour& target, const std::string& operation);

// A white tray button bound to `operation` of `target` showing `picture` inside it: a child
// `pictureName`, `share` of the button's size, that takes no presses.
Button& PictureButton(Engine& engine, SceneObject& parent, const std::string& name, Vec2 position,
                      Vec2 size, Behaviour& target, const std::string& operation,
                      const SpritePtr& picture, const std::string& pictureName, float share);

// A stretched, inactive panel with a white tray along the bottom.
SceneObject& PanelOn(Engine& engine, SceneObject& canvas, const std::string& name);

// The capture area of the finished case ("ScreenShot"), on the case: the controller gives it
// the case's outline and size; it is never drawn.
SceneObject& BuildCaptureFrame(Engine& engine, SceneObject& canvas);

// The items a shelf choice places (Stikers.prefab).
Template StickerTemplate(SpritePtr frame, SpritePtr cross);
Template AccessoryTemplate(SpritePtr cross);
// The first pictures of a shelf as choice buttons on the panel's tray.
void BuildShelf(Engine& engine, SceneObject& panel, const std::vector<SpritePtr>& pictures,
                bool accessories, const Template& item, SceneObject& decorations);

struct DecorationPanels {
    SceneObject* accessories = nullptr;  // "AccessoryPanal", Next -> NextStiker
    SceneObject* stickers = nullptr;     // "StikerPanal", Done -> MovetoShop
};
// Both shelves on `canvas`, placing under `decorations`; their buttons call `controller`.
DecorationPanels BuildDecorationPanels(Engine& engine, SceneObject& canvas, const LevelArt& art,
                                       SceneObject& decorations, Behaviour& controller);

// "Particals" above the case with the confetti shower, hidden until the end.
SceneObject& AddConfetti(Engine& engine, Transform* world);

// The home button (to `controller`'s FreeStyleTypebutton) on `canvas`, and the exit panel on
// a canvas of its own above everything.
void AddWayHome(Engine& engine, SceneObject& canvas, Behaviour& controller);

}  // namespace freestyle_parts
}  // namespace cs
