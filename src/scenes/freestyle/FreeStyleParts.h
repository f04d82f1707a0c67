// What the two free style scenes ("freeStyleGameplay" and "PatCutScene") build alike: the
// interface buttons and tray panels, the accessory and sticker shelves with the items they
// place, and the confetti of the end.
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
inline constexpr int kConfettiOrder = 40;  // sorting order of the end's confetti

// A round or pill button on the interface bound to `operation` of `target`.
Button& SceneButton(Engine& engine, SceneObject& parent, const std::string& name,
                    const std::string& label, const std::string& icon, Vec2 position, Vec2 size,
                    ButtonStyle style, Behaviour& target, const std::string& operation);

// A stretched, inactive panel with a white tray along the bottom.
SceneObject& PanelOn(Engine& engine, SceneObject& canvas, const std::string& name);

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

// The end's two bursts of confetti on `confetti`.
void BuildConfetti(Engine& engine, SceneObject& confetti);

}  // namespace freestyle_parts
}  // namespace cs
