// Pieces every menu scene is built from: the portrait canvas with its full-screen
// background, headings, the round buttons and the coin counter of the top bar, the exit
// panel behind the back key, the menu music, and the pop a panel's card makes each time the
// panel shows.
#pragma once

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/ui/KitPanel.h"
#include "platform/ui/KitStyle.h"

namespace cs {

class Behaviour;
class Button;
class SceneObject;
class UiText;

namespace menu_parts {

// Canvas reference size, in canvas units: the origin is the screen's centre.
inline constexpr float kHalfWidth = 540;
inline constexpr float kHalfHeight = 960;
inline constexpr float kTopBarY = 840;  // the row of small round buttons and counters
inline constexpr float kRoundButton = 140;

// The scene's canvas root with a full-screen background picture ("" for a plain colour).
SceneObject& MenuCanvas(Engine& engine, const std::string& background);
// An empty element `size` canvas units large, centred on `centre`: a holder for other parts.
SceneObject& Element(Engine& engine, SceneObject& parent, const std::string& name, Vec2 centre,
                     Vec2 size);
// A text element: a heading or a note on a card.
UiText& MakeText(Engine& engine, SceneObject& parent, const std::string& name,
                 const std::string& text, Vec2 centre, Vec2 size, int fontSize, Color color);
// A round icon button in the top bar, `x` canvas units from the centre (home, back).
Button& TopButton(Engine& engine, SceneObject& canvas, const std::string& name,
                  const std::string& icon, float x, ButtonStyle style, Behaviour& target,
                  const std::string& operation);
// The gold "?" button in the top bar that shows the canvas's child `panel` (an EnableFun on
// the canvas opens it).
Button& HelpButton(Engine& engine, SceneObject& canvas, const std::string& name, float x,
                   const std::string& panel);
// A note that a HelpButton opens: the panel `def`, hidden, whose card pops in each time it
// shows. The caller fills the card.
PanelParts MakeNote(Engine& engine, SceneObject& canvas, const PanelDef& def);
// The coin counter ("Coins") in the top bar, kept up to date with the player's coins.
void AddCoinCounter(Engine& engine, SceneObject& canvas, float x);
// Scales `card` up to full size whenever it is shown again after being shrunk away.
void PopWhenShown(SceneObject& card);
// Each time `element` shows it slides into its place from `offset` (canvas units) away,
// after `delay` seconds. Short and near, so that a tap the moment a menu opens still lands.
void SlideInWhenShown(SceneObject& element, Vec2 offset, float delay = 0);
inline constexpr float kSlideInTime = 0.35f;  // seconds
// The exit panel ("Exit"), hidden until the back key is released; Yes quits, No closes it.
void AddExitPanel(Engine& engine, SceneObject& canvas);
// Starts the menu tune if no menu has yet in this run.
void AddMenuMusic(Engine& engine, SceneObject& canvas);

}  // namespace menu_parts
}  // namespace cs
