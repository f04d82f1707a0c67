/*
 * Builds the shared menu pieces as children of the canvas root that MenuCanvas returns, keeping no
 * state between calls. Text and button helpers fill in a definition and pass it to the UI kit.
 * MakeNote and AddExitPanel each build a panel, give its card the pop and leave the backdrop
 * inactive, so activating the backdrop is what shows the card. Later children lie over earlier
 * ones, so a scene adds its background first and covering panels last.
 */
#include "scenes/menus/MenuParts.h"

#include "effects/TweenMoveHelper.h"
#include "menus/CoinsText.h"
#include "menus/MenuMusic.h"
#include "menus/PanalBehaviour.h"
#include "menus/SmallBehaviours.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/KitButton.h"
#include "platform/ui/KitCounter.h"
#include "platform/ui/KitPanel.h"
#include "platform/ui/KitShapes.h"
#include "platform/ui/KitStyle.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace cs::menu_parts {
namespace {
constexpr float kPopTime = 0.25f;  // seconds
// Half the width is 410, and the outer edges of the two exit buttons lie at 355, which leaves a
// margin of 55 on either side.
constexpr Vec2 kExitCard{820, 760};
}  // namespace

// An empty `background` gives a flat Kit::Blush fill stretched over the canvas; otherwise the
// picture is laid out at the full reference size, 1080 by 1920 units.
SceneObject& MenuCanvas(Engine& engine, const std::string& background) {
    Canvas& canvas = CreateCanvas(engine, "Canvas");
    SceneObject& root = canvas.Object();
    if (background.empty()) {
        SceneObject& plain = CreateUiElement(engine, root, Stretched("Background"));
        UiImage& image = plain.Add<UiImage>();
        image.SetColor(Kit::Blush);
        // The fill is decoration only and must not catch presses.
        image.raycastTarget = false;
    } else {
        Kit::MakePicture(engine, root, "Background", background, {0, 0},
                         {2 * kHalfWidth, 2 * kHalfHeight});
    }
    return root;
}

SceneObject& Element(Engine& engine, SceneObject& parent, const std::string& name, Vec2 centre,
                     Vec2 size) {
    UiElementDef def;
    def.name = name;
    def.anchoredPosition = centre;
    def.sizeDelta = size;
    return CreateUiElement(engine, parent, def);
}

// `size` is the box the text wraps in, so its width decides the line breaks and its height has to
// allow for them.
UiText& MakeText(Engine& engine, SceneObject& parent, const std::string& name,
                 const std::string& text, Vec2 centre, Vec2 size, int fontSize, Color color) {
    UiElementDef def;
    def.name = name;
    def.anchoredPosition = centre;
    def.sizeDelta = size;
    UiText& label = CreateUiElement(engine, parent, def).Add<UiText>(text);
    label.fontSize = fontSize;
    label.wrap = true;
    label.SetColor(color);
    return label;
}

Button& TopButton(Engine& engine, SceneObject& canvas, const std::string& name,
                  const std::string& icon, float x, ButtonStyle style, Behaviour& target,
                  const std::string& operation) {
    ButtonDef d;
    d.name = name;
    d.icon = icon;
    d.position = {x, kTopBarY};
    d.size = {kRoundButton, kRoundButton};
    d.style = style;
    d.target = &target;
    d.operation = operation;
    return MakeButton(engine, canvas, d);
}

// Each call adds an EnableFun of its own to the canvas. The panel is passed by name as the
// button's argument, so `panel` must equal the name in the PanelDef given to MakeNote.
Button& HelpButton(Engine& engine, SceneObject& canvas, const std::string& name, float x,
                   const std::string& panel) {
    EnableFun& opener = canvas.Add<EnableFun>();
    ButtonDef d;
    d.name = name;
    d.label = "?";
    d.position = {x, kTopBarY};
    d.size = {kRoundButton, kRoundButton};
    d.style = ButtonStyle::Gold;
    d.fontSize = Kit::kHeadingSize;
    d.target = &opener;
    d.operation = "EnableOnClick";
    d.argument = panel;
    return MakeButton(engine, canvas, d);
}

PanelParts MakeNote(Engine& engine, SceneObject& canvas, const PanelDef& def) {
    PanelParts note = MakePanel(engine, canvas, def);
    PopWhenShown(*note.card);
    // Hiding the backdrop does not stop the caller from filling the card through the returned
    // parts.
    note.backdrop->SetActive(false);
    return note;
}

void AddCoinCounter(Engine& engine, SceneObject& canvas, float x) {
    CounterDef d;
    d.name = "Coins";
    d.icon = "ui/coin.svg";
    d.position = {x, kTopBarY};
    CounterParts coins = MakeCounter(engine, canvas, d);
    coins.root->Add<CoinsText>().text = coins.text;
}

// Only the end scale is given, so the growth shows when the card starts out smaller than 1.
// OutBack carries it slightly past full size before it settles.
void PopWhenShown(SceneObject& card) {
    TweenAnimation& pop = card.Add<TweenAnimation>();
    pop.kind = TweenAnimationKind::Scale;
    pop.endValue = {1, 1, 1};
    pop.duration = kPopTime;
    pop.ease = Ease::OutBack;
}

// Call this once the element is in its final place, because that place is read here and later
// moves are not followed.
void SlideInWhenShown(SceneObject& element, Vec2 offset, float delay) {
    auto& slide = element.Add<TweenMoveHelper>();
    slide.islocal = true;
    slide.toTransform = 1;
    // EndPoint holds the far end of the slide, not the resting place: an element at y -160 with an
    // offset of -200 gets -360.
    slide.EndPoint = element.GetTransform().LocalPosition() + Vec3{offset.x, offset.y, 0};
    slide.time = kSlideInTime;
    slide.delay = delay;
    slide.EaseType = Ease::OutQuad;
}

// PanalToUse sits on a holder that stays active, since the backdrop is switched off at the end and
// a component there would be off with it. The card's close button and Stay both call scalezero,
// while Quit calls ExitGame.
void AddExitPanel(Engine& engine, SceneObject& canvas) {
    SceneObject& holder = CreateUiElement(engine, canvas, Stretched("ExitPanels"));
    PanalToUse& exitPanel = holder.Add<PanalToUse>();
    PanelParts parts = MakePanel(engine, holder, [&] {
        PanelDef d;
        d.name = "Exit";
        d.title = "Leaving?";
        d.size = kExitCard;
        d.closeTarget = &exitPanel;
        d.closeOperation = "scalezero";
        return d;
    }());
    Kit::MakePicture(engine, *parts.card, "ExitPicture", "front/panels/exit.svg", {0, 110},
                     {360, 291});
    MakeText(engine, *parts.card, "ExitQuestion", "Close Case Studio?", {0, -90}, {720, 90},
             Kit::kHeadingSize, Kit::Ink);
    // Quit spans x -355 to -25 and Stay 25 to 355, a gap of 50 between them.
    MakeButton(engine, *parts.card, [&] {
        ButtonDef d;
        d.name = "ExitYes";
        d.label = "Quit";
        d.icon = "ui/exit.svg";
        d.position = {-190, -260};
        d.size = {330, 140};
        d.style = ButtonStyle::Pink;
        d.target = &exitPanel;
        d.operation = "ExitGame";
        return d;
    }());
    MakeButton(engine, *parts.card, [&] {
        ButtonDef d;
        d.name = "ExitNo";
        d.label = "Stay";
        d.position = {190, -260};
        d.size = {330, 140};
        d.style = ButtonStyle::Green;
        d.target = &exitPanel;
        d.operation = "scalezero";
        return d;
    }());
    PopWhenShown(*parts.card);
    // The component needs both parts: the backdrop that is switched on and off, and the card that
    // is scaled.
    exitPanel.exit = parts.backdrop;
    exitPanel.exitpanal = parts.card;
    // While the panel is up the tools ignore presses and drags (a drag under way stops).
    parts.backdrop->Add<PanalOpen>();
    // PanalOpen is on the backdrop, so it is active only while the panel shows; leaving the
    // backdrop on here would block the tools from the start.
    parts.backdrop->SetActive(false);
}

// Every call adds a new object; the check for a tune already started is left to MenuMusic.
void AddMenuMusic(Engine& engine, SceneObject& canvas) {
    engine.CreateObject("MenuMusic", &canvas.GetTransform()).Add<MenuMusic>();
}

}  // namespace cs::menu_parts
