/*
 * Supplies the parts the free style scenes are put together from: backdrop, capture frame,
 * decoration panels, confetti and the way home. BuildDecorationPanels ties most of it together: it
 * makes two hidden panels, fills each through BuildShelf and gives it a button that calls the
 * controller. A shelf button does not place an item itself; it calls a Stikers component that
 * holds the template, the picture and the parent for decorations. The templates are recipes that
 * build a fresh item each time they are run.
 */
#include "scenes/freestyle/FreeStyleParts.h"

#include "gestures/CrossBtn.h"
#include "gestures/Dragobj.h"
#include "level/Accesseries.h"
#include "level/Stikers.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Assets.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/KitShapes.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "scenes/Drawn.h"
#include "scenes/freestyle/CaseStand.h"
#include "scenes/level/Confetti.h"
#include "scenes/level/LevelBuild.h"
#include "scenes/menus/MenuParts.h"

namespace cs::freestyle_parts {
namespace {
constexpr int kShelfItems = 6;                // accessories and stickers on each shelf
constexpr float kStickerPictureScale = 2.0f;  // picture drawn at 192 px a unit, placed at 0.5
constexpr float kAccessoryPictureScale = 2.2f;
constexpr Vec2 kItemBox{2.4f, 2.4f};  // local units of a placed item (1.2 world at 0.5)
constexpr Vec2 kCrossOffset{0.9f, 0.9f};
constexpr float kCrossScale = 0.7f;
constexpr Vec2 kShelfButton{140, 140};
// Buttons are 140 wide, so a step of 160 leaves a gap of 20 between neighbours.
constexpr float kShelfStep = 160;
}  // namespace

Button& SceneButton(Engine& engine, SceneObject& parent, const std::string& name,
                    const std::string& label, const std::string& icon, Vec2 position, Vec2 size,
                    ButtonStyle style, Behaviour& target, const std::string& operation) {
    ButtonDef def;
    def.name = name;
    def.label = label;
    def.icon = icon;
    def.position = position;
    def.size = size;
    def.style = style;
    def.target = &target;
    // The operation is kept as a string, so it has to match a name the target offers; the compiler
    // cannot check it.
    def.operation = operation;
    return MakeButton(engine, parent, def);
}

Button& PictureButton(Engine& engine, SceneObject& parent, const std::string& name, Vec2 position,
                      Vec2 size, Behaviour& target, const std::string& operation,
                      const SpritePtr& picture, const std::string& pictureName, float share) {
    Button& button = SceneButton(engine, parent, name, "", "", position, size, ButtonStyle::White,
                                 target, operation);
    UiElementDef iconDef;
    iconDef.name = pictureName;
    // The picture takes the given share of the button in both directions: 0.7 of a 140 button is
    // 98.
    iconDef.sizeDelta = {size.x * share, size.y * share};
    SceneObject& icon = CreateUiElement(engine, button.Object(), iconDef);
    // The picture lies over the button, so it must not catch presses meant for the button beneath.
    icon.Add<UiImage>(picture).raycastTarget = false;
    return button;
}

SceneObject& BuildBackdrop(Engine& engine, Transform* world, const LevelArt& art,
                           const std::string& shelfName) {
    Drawn(engine, "Background", world, art.background, kBaseOrder);
    SceneObject& shelf = Drawn(engine, shelfName, world, art.tray, kShelfOrder);
    shelf.GetTransform().SetLocalPosition(kShelfAt);
    return shelf;
}

SceneObject& BuildCaptureFrame(Engine& engine, SceneObject& canvas) {
    UiElementDef frameDef;
    frameDef.name = "ScreenShot";
    // Turns the case's place from world units into canvas units, so the frame is centred on the
    // case: 0.9 * 192 = 172.8 above the middle.
    frameDef.anchoredPosition = {kCaseCentre.x * kReferencePixelsPerUnit,
                                 kCaseCentre.y * kReferencePixelsPerUnit};
    SceneObject& frame = CreateUiElement(engine, canvas, frameDef);
    auto& frameImage = frame.Add<UiImage>();
    // The image only marks an area: it is fully transparent and lets presses through, so it
    // neither shows nor blocks what lies under it.
    frameImage.SetAlpha(0);
    frameImage.raycastTarget = false;
    return frame;
}

SceneObject& PanelOn(Engine& engine, SceneObject& canvas, const std::string& name) {
    SceneObject& panel = CreateUiElement(engine, canvas, Stretched(name));
    Kit::MakeRoundedRect(engine, panel, "Tray", {0, kTrayY}, kTraySize, 60, Color{1, 1, 1, 0.92f});
    // Starts hidden, and whatever is added to the panel later stays hidden with it until the panel
    // is switched on.
    panel.SetActive(false);
    return panel;
}

Template StickerTemplate(SpritePtr frame, SpritePtr cross) {
    // The function captures both sprites by value because it runs long after StickerTemplate has
    // returned; captured references would dangle by then.
    return Template{
        "PlacedSticker", [frame, cross](Engine& engine) -> SceneObject& {
            SceneObject& item = engine.CreateObject("PlacedSticker");
            item.Add<BoxCollider>().SetSize(kItemBox);
            SceneObject& cage = engine.CreateObject(Dragobj::kFrameName, &item.GetTransform());
            auto& outline = cage.Add<SpriteRenderer>(frame);
            outline.SetColor(Color{1, 1, 1, 0.6f});
            // One below the picture, so the frame shows behind the sticker.
            outline.SetSortingOrder(Dragobj::kRestingOrder - 1);
            cage.GetTransform().SetLocalScale({2.6f, 2.6f, 1});
            SceneObject& picture = engine.CreateObject("Picture", &item.GetTransform());
            picture.GetTransform().SetLocalScale({kStickerPictureScale, kStickerPictureScale, 1});
            // No sprite yet: the same template serves every sticker, and the picture chosen is
            // held by the Stikers entry in BuildShelf.
            auto& drawn = picture.Add<SpriteRenderer>();
            drawn.SetSortingOrder(Dragobj::kRestingOrder);
            // The cross hangs on the cage so that it appears and disappears with the frame. The
            // cage is scaled by 2.6, so offset and scale are divided by 2.6 to cancel that: 0.9 /
            // 2.6 is about 0.35, which lands at 0.9 in the item's units again. Changing the cage's
            // scale means changing these divisors too.
            SceneObject& remove = engine.CreateObject("Cross", &cage.GetTransform());
            remove.GetTransform().SetLocalPosition(
                {kCrossOffset.x / 2.6f, kCrossOffset.y / 2.6f, 0});
            remove.GetTransform().SetLocalScale({kCrossScale / 2.6f, kCrossScale / 2.6f, 1});
            remove.Add<SpriteRenderer>(cross).SetSortingOrder(Dragobj::kSelectedOrder + 1);
            remove.Add<BoxCollider>().SetSize({1, 1});
            remove.Add<CrossBtn>().StickerCase = &item;
            // A new sticker starts with its frame and cross hidden; Dragobj gets the cage so that
            // it can show them.
            cage.SetActive(false);
            auto& drag = item.Add<Dragobj>();
            drag.Cage = &cage;
            drag.spriteRenderer = &drawn;
            return item;
        }};
}

Template AccessoryTemplate(SpritePtr cross) {
    return Template{"PlacedAccessory", [cross](Engine& engine) -> SceneObject& {
                        SceneObject& item = engine.CreateObject("PlacedAccessory");
                        item.Add<BoxCollider>().SetSize(kItemBox);
                        // Here the cross is a direct child of the item, with no scaled cage
                        // between, so its offset and scale are used as they are.
                        SceneObject& mark = engine.CreateObject("Cross", &item.GetTransform());
                        mark.GetTransform().SetLocalPosition({kCrossOffset.x, kCrossOffset.y, 0});
                        mark.GetTransform().SetLocalScale({kCrossScale, kCrossScale, 1});
                        mark.Add<SpriteRenderer>(cross).SetSortingOrder(Dragobj::kSelectedOrder);
                        mark.SetActive(false);
                        // Unlike the sticker's picture this one gets no scale here; the accessory
                        // scale is handed over in BuildShelf through scalevalue.
                        SceneObject& picture = engine.CreateObject("Picture", &item.GetTransform());
                        picture.Add<SpriteRenderer>().SetSortingOrder(Dragobj::kRestingOrder);
                        item.Add<Accesseries>().Cross = &mark;
                        return item;
                    }};
}

void BuildShelf(Engine& engine, SceneObject& panel, const std::vector<SpritePtr>& pictures,
                bool accessories, const Template& item, SceneObject& decorations) {
    // One source serves the whole shelf, so every choice on it plays through the same sound
    // object.
    AudioSource& sound = SoundOn(engine, engine.CreateObject("ShelfSound", &panel.GetTransform()),
                                 "sounds/sparkle.wav");
    const std::string kind = accessories ? "Accessory" : "Sticker";
    // Stops at six or at the end of the list, whichever comes first: further pictures are left
    // out, and a shorter list leaves the right end of the tray empty.
    for (int i = 0; i < kShelfItems && i < static_cast<int>(pictures.size()); ++i) {
        SceneObject& holder =
            engine.CreateObject(kind + "Choice" + std::to_string(i), &panel.GetTransform());
        auto& choice = holder.Add<Stikers>();
        // Each choice holds what its button needs to place an item: the template, the parent for
        // it and the picture.
        choice.prefab = item;
        choice.PP = &decorations;
        choice.img = pictures[static_cast<size_t>(i)];
        choice.scalevalue = kAccessoryPictureScale;
        choice.Appling = &sound;
        // Centres six buttons about the middle: x runs -400, -240, -80, 80, 240, 400. The 2.5 is
        // half of the five steps between them, so it has to change along with kShelfItems.
        const Vec2 at{-kShelfStep * 2.5f + kShelfStep * i, kTrayY};
        PictureButton(engine, panel, kind + std::to_string(i), at, kShelfButton, choice,
                      accessories ? "InstanAccess" : "InstanObj", pictures[static_cast<size_t>(i)],
                      "Item", 0.7f);
    }
}

SceneObject& AddConfetti(Engine& engine, Transform* world) {
    SceneObject& confetti = engine.CreateObject("Particals", world);
    // The shower starts 1.5 units above the case's centre, at y = 0.9 + 1.5 = 2.4.
    confetti.GetTransform().SetLocalPosition({kCaseCentre.x, kCaseCentre.y + 1.5f, 0});
    AddConfettiShower(confetti);
    confetti.SetActive(false);
    return confetti;
}

void AddWayHome(Engine& engine, SceneObject& canvas, Behaviour& controller) {
    // Negating x mirrors the place of the Next and Done buttons, so the home button sits at the
    // same height on the opposite side.
    SceneButton(engine, canvas, "HomeButton", "", "ui/home.svg", {-kTopButtons.x, kTopButtons.y},
                {menu_parts::kRoundButton, menu_parts::kRoundButton}, ButtonStyle::Violet,
                controller, "FreeStyleTypebutton");
    // The exit panel gets a canvas of its own, so its sorting order can be set apart from the
    // scene's canvas.
    menu_parts::AddExitPanel(engine, CreateCanvas(engine, "ExitCanvas", kExitCanvasOrder).Object());
}

DecorationPanels BuildDecorationPanels(Engine& engine, SceneObject& canvas, const LevelArt& art,
                                       SceneObject& decorations, Behaviour& controller) {
    // Loaded once and shared by both templates.
    const SpritePtr cross = Kit::LoadUiSprite(engine, "ui/close.svg");
    SceneObject& accessoryPanel = PanelOn(engine, canvas, "AccessoryPanal");
    // The flag and the template have to agree: true makes the buttons call InstanAccess, false
    // InstanObj, and each must be paired with the matching kind of item.
    BuildShelf(engine, accessoryPanel, art.accessories, true, AccessoryTemplate(cross),
               decorations);
    SceneButton(engine, accessoryPanel, "NextAccessories", "Next", "", kTopButtons, kNextSize,
                ButtonStyle::Green, controller, "NextStiker");
    SceneObject& stickerPanel = PanelOn(engine, canvas, "StikerPanal");
    BuildShelf(engine, stickerPanel, art.stickers, false, StickerTemplate(art.hintGlow, cross),
               decorations);
    SceneButton(engine, stickerPanel, "Done", "Done", "", kTopButtons, kNextSize, ButtonStyle::Pink,
                controller, "MovetoShop");
    // Both panels are still hidden when they are returned, so the caller has to switch on the one
    // it wants to show.
    return {&accessoryPanel, &stickerPanel};
}

}  // namespace cs::freestyle_parts
