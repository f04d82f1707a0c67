// "Shop": the studio the player dresses (wall, shelf, mascot) at the top, the customise and
// free style buttons under it, and the scrolling catalogue of the 23 covers below. Customise
// lays the three slots over the catalogue; each opens its controls (previous, next, keep,
// cancel) and shows a variant's lock in the middle: a price, a video, or the tick.
#include "scenes/shop/ShopScene.h"

#include <cstdio>
#include <string>
#include <vector>

#include "ads/FIrebaseEvent.h"
#include "ads/RewardedVideoAdCaller.h"
#include "ads/ShowBannerInshop.h"
#include "ads/VideoPanals.h"
#include "ads/WatchVideo.h"
#include "economy/BuyitemsFromCoins.h"
#include "economy/Shop.h"
#include "economy/Shop1.h"
#include "economy/ShopImage.h"
#include "effects/HeartBeatAnimationEffect.h"
#include "platform/anim/Particles.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/KitButton.h"
#include "platform/ui/KitPanel.h"
#include "platform/ui/KitShapes.h"
#include "platform/ui/KitStyle.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "scenes/menus/MenuParts.h"
#include "scenes/menus/MenuScenes.h"
#include "scenes/menus/PricePill.h"
#include "state/Levels.h"

namespace cs {
namespace {
using namespace menu_parts;

// ---- layout, canvas units (origin at the screen's centre) ----
constexpr Vec2 kStudioAt{0, 505};
// BuildShop frames the studio with a card 24 units larger each way, which leaves a white rim of 12
// on every side. The wallpaper uses this same size, so it fills the studio edge to edge.
constexpr Vec2 kStudioSize{900, 440};
constexpr float kModeRowY = 215;
constexpr Vec2 kModeButton{420, 140};
constexpr float kCatalogueTop = 130;
// The catalogue view spans these two heights: 130 - (-950) = 1080 units, centred at -410. The
// customise panel takes its place and height from the same pair, so moving one bound moves both.
constexpr float kCatalogueBottom = -950;
constexpr int kColumns = 3;
constexpr Vec2 kCoverCard{290, 470};
// The steps leave 30 units between cards: 320 - 290 across and 500 - 470 down. The three columns
// sit at -320, 0 and 320.
constexpr float kColumnStep = 320;
constexpr float kRowStep = 500;
constexpr Vec2 kCasePicture{170, 340};
constexpr float kSlotRowHeight = 270;
constexpr float kSlotWidth = 960;
constexpr float kControlsY = -40;      // the slot's controls, below its name
constexpr float kControlsSlide = 260;  // canvas units the controls slide in from the right
constexpr float kControl = 130;        // round controls
constexpr Vec2 kLockPill{300, 130};
constexpr float kBurstTime = 0.3f;  // seconds: the unlock sparkle grows, then as long to vanish

// ---- prices ----
constexpr int kCoverBase = 50;  // coins: the cover of level k costs base + step * k
constexpr int kCoverStep = 25;

// {0, false} is free, {50, false} costs 50 coins and {0, true} needs a video. VariantLock tests
// video first, so coins has no effect when video is set.
struct VariantSpec {
    int coins;   // 0: free, unless video
    bool video;  // unlocked by a rewarded video
};

// A variant's place in the list is its number in the picture file and in the lock's name:
// wallpaper entry 2 is "shop/wallpaper_2.svg" and "ShopWallpaper2". Inserting an entry in the
// middle renumbers those after it, so new variants belong at the end.
struct SlotSpec {
    const char* name;     // "Wallpaper": the objects are named after it
    const char* title;    // shown on the slot
    const char* key;      // PrefabName; each lock object is key + variant
    const char* picture;  // "shop/wallpaper_" + variant + ".svg"
    std::vector<VariantSpec> variants;
    Vec2 at;  // the picture in the studio
    Vec2 size;
    // False for the wallpaper because it fills the whole studio: in front, it would hide the shelf
    // and the mascot.
    bool lastIndex;  // brought to the front of the studio while edited
};

// Built on the first call and shared from then on. The order counts twice: BuildSlot adds the
// studio pictures in it, so the wallpaper must come first to lie behind the others, and the
// customise rows follow it from top to bottom.
const std::vector<SlotSpec>& Slots() {
    static const std::vector<SlotSpec> slots = {
        {"Wallpaper",
         "Wall",
         "ShopWallpaper",
         "shop/wallpaper_",
         {{0, false}, {0, false}, {50, false}, {120, false}, {0, true}},
         {0, 0},
         kStudioSize,
         false},
        {"Shelf",
         "Shelf",
         "ShopShelf",
         "shop/shelf_",
         {{0, false}, {80, false}, {0, true}, {0, false}},
         {0, -30},
         {900, 200},
         true},
        {"Mascot",
         "Mascot",
         "ShopMascot",
         "shop/mascot_",
         {{0, false}, {60, false}, {100, false}, {0, true}},
         {300, -80},
         {240, 260},
         true},
    };
    return slots;
}

// A white card with a soft shadow.
SceneObject& Card(Engine& engine, SceneObject& parent, const std::string& name, Vec2 at, Vec2 size,
                  float radius = Kit::kCardRadius) {
    SceneObject& card = Element(engine, parent, name, at, size);
    // Made before the face and 10 units lower, so the face covers it except for a strip at the
    // bottom edge. In the opposite order the shadow would tint the card.
    Kit::MakeRoundedRect(engine, card, "Shadow", {0, -10}, size, radius, {0, 0, 0, 0.12f});
    Kit::MakeRoundedRect(engine, card, "Face", {0, 0}, size, radius, Kit::White);
    return card;
}

// An invisible surface that takes presses, so that what lies behind does not.
UiImage& PressSurface(SceneObject& object) {
    UiImage& surface = object.Add<UiImage>();
    surface.SetColor({1, 1, 1, 0});
    return surface;
}

// The operation is a plain string that the compiler cannot check against the target, so renaming
// an operation means changing the strings in this scene too.
Button& Round(Engine& engine, SceneObject& parent, const std::string& name, const char* icon,
              Vec2 at, ButtonStyle style, Behaviour& target, const std::string& operation) {
    ButtonDef d;
    d.name = name;
    d.icon = icon;
    d.position = at;
    d.size = {kControl, kControl};
    d.style = style;
    d.target = &target;
    d.operation = operation;
    return MakeButton(engine, parent, d);
}

// Puts the source on a child object of its own, which lets one parent hold several sounds under
// separate names.
AudioSource& Sound(Engine& engine, SceneObject& parent, const std::string& name,
                   const std::string& clip) {
    AudioSource& source = engine.CreateObject(name, &parent.GetTransform()).Add<AudioSource>();
    source.clip = engine.System<AudioSystem>().LoadClip(clip);
    return source;
}

// The sparkle of a first unlock: hidden until the unlock shows it, then it pops and vanishes.
// Its particle system is the unlock's hook; the picture is what the player sees.
ParticleSystem& Burst(Engine& engine, SceneObject& parent, const std::string& name, Vec2 at) {
    UiImage& sparkle =
        Kit::MakePicture(engine, parent, name, "ui/star.svg", at, {200, 200}, Kit::Gold);
    SceneObject& burst = sparkle.Object();
    // Size 0 is both the start and the end of the pop: the two yoyo loops go from 0 to 1.3 in 0.3
    // s and back to 0 in another 0.3 s, so the star is gone after 0.6 s without a further step.
    burst.GetTransform().SetLocalScale({0, 0, 1});
    TweenAnimation& pop = burst.Add<TweenAnimation>();
    pop.kind = TweenAnimationKind::Scale;
    pop.endValue = {1.3f, 1.3f, 1};
    pop.duration = kBurstTime;
    pop.ease = Ease::OutBack;
    pop.loops = 2;
    pop.loopType = LoopType::Yoyo;
    ParticleSystem& particles = burst.Add<ParticleSystem>();
    // With no start on awake, no looping and a rate of 0, the system emits nothing by itself; the
    // star's tween carries the visible effect.
    particles.playOnAwake = false;
    particles.looping = false;
    particles.rateOverTime = 0;
    AudioSource& sound = burst.Add<AudioSource>();
    sound.clip = engine.System<AudioSystem>().LoadClip("sounds/sparkle.wav");
    burst.SetActive(false);
    return particles;
}

// ---------------------------------------------------------------- the cover catalogue

Button& WatchPill(Engine& engine, SceneObject& parent, const std::string& name, Vec2 at, Vec2 size,
                  RewardedVideoAdCaller& lock) {
    ButtonDef d;
    d.name = name;
    d.label = "Watch";
    d.icon = "ui/video.svg";
    d.position = at;
    d.size = size;
    d.style = ButtonStyle::Pink;
    d.target = &lock;
    d.operation = "WatchRewardedVideo";
    return MakeButton(engine, parent, d);
}

// The dimmed face over a locked cover, holding `what` (a price or a video offer).
SceneObject& CoverLock(Engine& engine, SceneObject& cover, const std::string& name) {
    // Created after the case picture and the name, so it is drawn over both. The icon sits at y 60
    // to leave room for the pill that BuildCover adds at y -80.
    SceneObject& lock = Element(engine, cover, name, {0, 0}, kCoverCard);
    Kit::MakeRoundedRect(engine, lock, "Dim", {0, 0}, kCoverCard, Kit::kCardRadius,
                         {Kit::Locked.r, Kit::Locked.g, Kit::Locked.b, 0.72f});
    Kit::MakePicture(engine, lock, "LockIcon", "ui/lock.svg", {0, 60}, {110, 110});
    PressSurface(lock);  // a locked cover takes no choice
    return lock;
}

void BuildCover(Engine& engine, SceneObject& content, Shop& shop, int level, Vec2 at) {
    const std::string key = LevelKey(level);
    SceneObject& cover = Card(engine, content, key, at, kCoverCard);
    PressSurface(cover);
    cover.Add<Button>().Bind(shop, "ChoseLevel", level);
    char picture[32];
    // Two digits with a leading zero: level 7 reads case_07.svg. The longest path takes 23
    // characters and the terminator, which fits the 32 bytes; a longer folder name needs a new
    // count.
    std::snprintf(picture, sizeof picture, "front/cases/case_%02d.svg", level);
    Kit::MakePicture(engine, cover, "Case", picture, {0, 40}, kCasePicture);
    MakeText(engine, cover, "Name", "Level " + std::to_string(level), {0, -185}, {260, 60},
             Kit::kSmallTextSize, Kit::Ink);
    // Levels arrive in rising order from 1, so level n lands n - 1 places after the first entry,
    // whereas isRward is indexed by the level itself. This has to stay above the early return, or
    // the first cover would be missing and the rest would shift.
    shop.myLevels.push_back(&cover);
    if (level == kFirstLevel) return;  // the first cover is always open

    if (shop.isRward[static_cast<size_t>(level)]) {
        // The unlock sits on the cover, not on the lock, and receives the whole lock (dim face,
        // icon and pill) as its icon. For a variant, only the pill plays that part.
        auto& unlock = cover.Add<RewardedVideoAdCaller>();
        SceneObject& lock = CoverLock(engine, cover, key + "VideoLock");
        WatchPill(engine, lock, key + "Watch", {0, -80}, {240, 110}, unlock);
        unlock.videoicon = &lock;
        // The corner mark stays: a rewarded customer keeps their video badge.
        SceneObject& mark =
            Kit::MakeRoundedRect(engine, cover, "Video", {115, 205}, {90, 90}, 45, Kit::Gold);
        Kit::MakePicture(engine, mark, "VideoIcon", "ui/video.svg", {0, 0}, {54, 54});
        return;
    }
    auto& unlock = cover.Add<BuyitemsFromCoins>();
    // Level 2 asks 50 + 25 * 2 = 100 coins, the least a coin cover can cost, since level 1 has
    // already returned.
    unlock.RequiredCoins = CoverPrice(level);
    SceneObject& lock = CoverLock(engine, cover, key + "Lock");
    PricePill(engine, lock, key + "Price", {0, -80}, {240, 110}, unlock);
    unlock.CoinsIcon = &lock;
}

void BuildCatalogue(Engine& engine, SceneObject& canvas, Shop& shop) {
    const float height = kCatalogueTop - kCatalogueBottom;
    SceneObject& view =
        Element(engine, canvas, "Covers", {0, (kCatalogueTop + kCatalogueBottom) / 2},
                {2 * kHalfWidth, height});
    PressSurface(view);
    // Rounds up, so that a part-filled row still counts: (23 + 2) / 3 = 8 rows, the last holding
    // only levels 22 and 23.
    const int rows = (kLastLevel + kColumns - 1) / kColumns;
    UiElementDef d;
    d.name = "CoverList";
    // Anchor and pivot at the top centre hang the list from the view's top edge, so the first row
    // is what shows before any scrolling and the extra height runs out below.
    d.anchorMin = d.anchorMax = {0.5f, 1};
    d.pivot = {0.5f, 1};
    d.sizeDelta = {2 * kHalfWidth, rows * kRowStep + 40};
    SceneObject& content = CreateUiElement(engine, view, d);
    ScrollView& scroll = view.Add<ScrollView>();
    scroll.SetContent(content.Get<RectTransform>());
    scroll.SetEnabled(false);  // the shop lets it scroll once the first visit is over
    shop.scroll = &scroll;

    // One entry more than there are levels, so a level number indexes it directly and entry 0
    // stays unused. Both lines must run before the loop below, since BuildCover reads the table.
    // The slot numbers are not range checked: they must lie within 0 to 23.
    shop.isRward.assign(kLastLevel + 1, false);
    for (int slot : kRewardedSlots) shop.isRward[static_cast<size_t>(slot)] = true;
    // Cover positions count from the middle of the list, so the first row's centre is half the
    // height up, less half a row and a margin of 10: 4040 / 2 - 250 - 10 = 1760.
    const float top = d.sizeDelta.y / 2 - kRowStep / 2 - 10;
    for (int level = kFirstLevel; level <= kLastLevel; ++level) {
        // Levels start at 1, hence the - 1: level 1 gives column 0, row 0 at (-320, 1760), and
        // level 23 gives column 1, row 7 at (0, -1740).
        const int column = (level - 1) % kColumns;
        const int row = (level - 1) / kColumns;
        BuildCover(engine, content, shop, level,
                   {(column - (kColumns - 1) / 2.0f) * kColumnStep, top - row * kRowStep});
    }
}

// ---------------------------------------------------------------- the customise slots

// The lock of variant `i` in the middle of the slot's controls: a price, a video offer, or
// nothing (the slot's own tick shows through).
SceneObject& VariantLock(Engine& engine, SceneObject& controls, ShopImage& slot,
                         const SlotSpec& spec, int i) {
    const std::string key = spec.key + std::to_string(i);
    const VariantSpec& v = spec.variants[static_cast<size_t>(i)];
    SceneObject& lock = Element(engine, controls, key, {0, 0}, kLockPill);
    // A free variant still returns an object, an empty one, so that the caller's list keeps one
    // entry per variant. It has no press surface, which leaves the slot's tick beneath it usable.
    if (!v.video && v.coins == 0) return lock;

    // A paid variant gets a tick of its own at the same spot as its pill and with the same
    // operation as the slot's tick. The unlock holds both, along with the sparkle.
    Button& tick = Round(engine, lock, key + "Tick", "ui/check.svg", {0, 0}, ButtonStyle::Green,
                         slot, "OkBtn");
    ParticleSystem& burst = Burst(engine, lock, key + "Burst", {0, 0});
    if (v.video) {
        auto& unlock = lock.Add<RewardedVideoAdCaller>();
        // Set only for variants; the covers leave it at its default and pass neither a tick nor a
        // sparkle.
        unlock.IsTick = true;
        unlock.tickBtn = &tick.Object();
        unlock.Particle = &burst;
        unlock.videoicon =
            &WatchPill(engine, lock, key + "Watch", {0, 0}, kLockPill, unlock).Object();
    } else {
        auto& unlock = lock.Add<BuyitemsFromCoins>();
        unlock.IsTick = true;
        unlock.RequiredCoins = v.coins;
        unlock.tickBtn = &tick.Object();
        unlock.Particle = &burst;
        unlock.CoinsIcon =
            &PricePill(engine, lock, key + "Price", {0, 0}, kLockPill, unlock).Object();
    }
    // The pill was created after the sparkle and would be drawn over it, so the sparkle is moved
    // to the front again.
    burst.Object().GetTransform().SetAsLastSibling();
    return lock;
}

// Splits a slot over two places: the picture, behaviour and sounds go into the studio, while the
// title and buttons go into a row of the customise panel. The row is returned so that the caller
// can switch it with the rest of that mode.
SceneObject& BuildSlot(Engine& engine, SceneObject& parent, SceneObject& studio,
                       SceneObject& homeButton, const SlotSpec& spec, float y) {
    SceneObject& row =
        Card(engine, parent, std::string(spec.name) + "Slot", {0, y}, {kSlotWidth, kSlotRowHeight});
    PressSurface(row);
    // The slot's behaviour lives on its picture in the studio, which always shows, so the kept
    // variant is on the wall from the start (the row only shows in customise mode).
    UiImage& picture = Kit::MakePicture(engine, studio, std::string(spec.name) + "Picture",
                                        spec.picture + std::string("0.svg"), spec.at, spec.size);
    SceneObject& holder = picture.Object();
    ShopImage& slot = holder.Add<ShopImage>();
    slot.Target = &picture;
    slot.PrefabName = spec.key;
    slot.LastIndex = spec.lastIndex;
    slot.Parent = &studio;
    slot.HomeButton = &homeButton;
    // Keeps Image in variant order, so entry i is the picture whose file name ends in i. RewardBtn
    // and RewardCoinsBtn below are filled in the same order and to the same length.
    for (size_t i = 0; i < spec.variants.size(); ++i)
        slot.Image.push_back(Kit::LoadUiSprite(engine, spec.picture + std::to_string(i) + ".svg"));
    MakeText(engine, row, "Title", spec.title, {-300, 85}, {300, 70}, Kit::kButtonTextSize,
             Kit::Ink);
    // The sounds hang from the studio picture rather than the row, because the row is inactive
    // outside customise mode.
    slot.CrossSound = &Sound(engine, holder, "CrossSound", "sounds/popup_close.wav");
    slot.TickSound = &Sound(engine, holder, "TickSound", "sounds/apply.wav");
    slot.NextSound = &Sound(engine, holder, "NextSound", "sounds/pop.wav");

    // The lambda captures by reference and is called on the spot, so nothing outlives the names it
    // uses.
    slot.EditBtn = &MakeButton(engine, row,
                               [&] {
                                   ButtonDef d;
                                   d.name = std::string(spec.name) + "Edit";
                                   d.label = "Change";
                                   d.icon = "shop/edit.svg";
                                   d.position = {200, kControlsY};
                                   d.size = {400, kControl};
                                   d.style = ButtonStyle::Pink;
                                   d.target = &slot;
                                   d.operation = "ShowScroll";
                                   return d;
                               }())
                        .Object();

    // Starts 260 units to the right of its resting place, which is the x of 0 stored in Xindex
    // below. Everything the player uses while editing is a child of this object, so it moves and
    // hides as one.
    SceneObject& controls = Element(engine, row, std::string(spec.name) + "Controls",
                                    {kControlsSlide, kControlsY}, {kSlotWidth, kControl});
    slot.Buttons = &controls;
    slot.BG = &controls;
    slot.Xindex = 0;
    slot.BtnPrv = &Round(engine, controls, std::string(spec.name) + "Previous", "shop/previous.svg",
                         {-380, 0}, ButtonStyle::Violet, slot, "ChangeImage2");
    // Created before the variant locks, so that a price or video pill covers it while a free
    // variant's empty lock lets it show.
    slot.tickIcon = &Round(engine, controls, std::string(spec.name) + "Tick", "ui/check.svg",
                           {0, 0}, ButtonStyle::Green, slot, "OkBtn")
                         .Object();
    for (size_t i = 0; i < spec.variants.size(); ++i) {
        // One Next button per variant, all at the same place. At x 220 and 130 wide it begins at
        // 155, just clear of the lock pill, which ends at 150; a wider pill would run under it.
        slot.RewardBtn.push_back(
            &Round(engine, controls, std::string(spec.name) + "Next" + std::to_string(i),
                   "shop/next.svg", {220, 0}, ButtonStyle::Violet, slot, "ChangeImage")
                 .Object());
        slot.RewardCoinsBtn.push_back(
            &VariantLock(engine, controls, slot, spec, static_cast<int>(i)));
    }
    Round(engine, controls, std::string(spec.name) + "Cross", "ui/close.svg", {390, 0},
          ButtonStyle::White, slot, "CloseBtn");
    // Hidden only after all the parts are in. A slot therefore opens with its Change button alone.
    controls.SetActive(false);
    return row;
}

void BuildCustomise(Engine& engine, SceneObject& canvas, Shop& shop, SceneObject& studio,
                    SceneObject& homeButton) {
    // 20 units taller than the catalogue and centred on the same height, so it spans 140 to -960
    // and overlaps the covers by 10 at both ends.
    const float height = kCatalogueTop - kCatalogueBottom + 20;
    SceneObject& back =
        Element(engine, canvas, "CustomiseBack", {0, (kCatalogueTop + kCatalogueBottom) / 2},
                {2 * kHalfWidth, height});
    Kit::MakeRoundedRect(engine, back, "Face", {0, 0}, {2 * kHalfWidth, height}, Kit::kCardRadius,
                         Kit::Lilac);
    PressSurface(back);
    // Buttoms collects whatever belongs to customise mode. A new part has to be added to it as
    // well, or it would stay visible over the catalogue from the start. The panel goes first
    // because it has to lie behind the rows.
    shop.Buttoms.push_back(&back);
    float y = -20;
    for (const SlotSpec& spec : Slots()) {
        shop.Buttoms.push_back(&BuildSlot(engine, canvas, studio, homeButton, spec, y));
        // Rows are 310 apart, leaving gaps of 40: they sit at -20, -330 and -640, and y leaves the
        // loop at -950. Done is then placed at y + 60 = -890. A fourth slot would push Done to
        // -1200, below the panel's edge at -960.
        y -= kSlotRowHeight + 40;
    }
    shop.Buttoms.push_back(&MakeButton(engine, canvas,
                                       [&] {
                                           ButtonDef d;
                                           d.name = "CustomiseDone";
                                           d.label = "Done";
                                           d.icon = "ui/check.svg";
                                           d.position = {0, y + 60};
                                           d.size = {460, 140};
                                           d.style = ButtonStyle::Green;
                                           d.target = &shop;
                                           d.operation = "UnCustomize";
                                           return d;
                                       }())
                                .Object());
    // The scene opens in catalogue mode, so the whole group starts hidden.
    for (const Handle<SceneObject>& entry : shop.Buttoms) entry->SetActive(false);
}

// ---------------------------------------------------------------- the rest of the screen

void BuildInfoPanel(Engine& engine, SceneObject& canvas, Shop& shop) {
    // The close button goes to the shop's own CloseBtn; the slots' cross buttons use the same
    // operation name but with their ShopImage as the target.
    PanelParts info = MakeNote(engine, canvas,
                               {.name = "ShopInfo",
                                .title = "The shop",
                                .size = {820, 700},
                                .closeTarget = &shop,
                                .closeOperation = "CloseBtn"});
    Kit::MakePicture(engine, *info.card, "InfoCoin", "ui/coin.svg", {0, 120}, {200, 200});
    MakeText(engine, *info.card, "InfoText",
             "Tap a cover you own to make it for a customer. Unlock the others with coins or a "
             "video, and dress up your studio with Customise.",
             {0, -120}, {720, 260}, Kit::kSmallTextSize, Kit::Ink);
    shop.panal = info.card;
    shop.panalbg = info.backdrop;
}

// WatchVideo and VideoPanals with the no-internet notice, for the video unlocks.
void BuildRewardedVideo(Engine& engine, SceneObject& canvas) {
    engine.CreateObject("WatchVideo", &canvas.GetTransform()).Add<WatchVideo>();
    auto& panels = canvas.Add<VideoPanals>();
    PanelParts notice = MakePanel(engine, canvas, [&] {
        PanelDef d;
        d.name = "no_internet";
        d.title = "No internet";
        d.size = {820, 900};
        return d;
    }());
    Kit::MakePicture(engine, *notice.card, "NoInternetPicture", "front/panels/no_internet.svg",
                     {0, 130}, {380, 380});
    MakeText(engine, *notice.card, "NoInternetText", "Connect to the internet to watch a video",
             {0, -120}, {720, 160}, Kit::kSmallTextSize, Kit::Ink);
    MakeButton(engine, *notice.card, [&] {
        ButtonDef d;
        d.name = "NoInternetOk";
        d.label = "OK";
        d.position = {0, -300};
        d.size = {420, 130};
        d.target = &panels;
        d.operation = "scalezero";
        // Must equal the panel's name above, as it tells scalezero which panel is meant.
        d.argument = std::string("no_internet");
        return d;
    }());
    // The backdrop is what gets hidden and handed over, not the card.
    notice.backdrop->SetActive(false);
    panels.no_internet = notice.backdrop;
}

void BuildShop(Engine& engine) {
    SceneObject& canvas = MenuCanvas(engine, "shop/background.svg");
    // Added before any button, because the home, customise, cover and panel buttons all take it as
    // their target and the later builders fill in its fields.
    Shop& shop = canvas.Add<Shop>();
    canvas.Add<Shop1>();
    canvas.Add<FIrebaseEvent>();
    canvas.Add<ShowBannerInshop>();

    Button& home = TopButton(engine, canvas, "HomeButton", "ui/home.svg", -kHalfWidth + 110,
                             ButtonStyle::White, shop, "HomeBtn");
    // The heartbeat is attached but switched off here, as on the customise button below; the home
    // button itself is also handed to each slot.
    home.Object().Add<HeartBeatAnimationEffect>().SetEnabled(false);
    MakeText(engine, canvas, "Heading", "Shop", {0, kTopBarY}, {500, 120}, Kit::kTitleSize,
             Kit::Ink);
    AddCoinCounter(engine, canvas, kHalfWidth - 190);

    SceneObject& frame = Card(engine, canvas, "StudioFrame", kStudioAt,
                              {kStudioSize.x + 24, kStudioSize.y + 24}, Kit::kCardRadius + 12);
    SceneObject& studio = Element(engine, frame, "Studio", {0, 0}, kStudioSize);

    Button& customise = MakeButton(engine, canvas, [&] {
        ButtonDef d;
        d.name = "CustomiseButton";
        d.label = "Customise";
        d.icon = "shop/customise.svg";
        d.position = {-225, kModeRowY};
        d.size = kModeButton;
        d.style = ButtonStyle::Violet;
        d.target = &shop;
        d.operation = "Customize";
        return d;
    }());
    customise.Object().Add<HeartBeatAnimationEffect>().SetEnabled(false);
    shop.CustumBtn = &customise.Object();
    shop.shopBtn = &customise;
    MakeButton(engine, canvas, [&] {
        ButtonDef d;
        d.name = "FreeStyleButton";
        d.label = "Free style";
        d.icon = "ui/free_style.svg";
        d.position = {225, kModeRowY};
        d.size = kModeButton;
        d.style = ButtonStyle::Pink;
        d.target = &shop;
        d.operation = "goToFreeStyleMode";
        return d;
    }());

    // The order of these two calls sets what lies in front: the customise panel has to come after
    // the catalogue to cover it and take its presses. It also needs the studio and the home
    // button, which exist by now.
    BuildCatalogue(engine, canvas, shop);
    BuildCustomise(engine, canvas, shop, studio, home.Object());

    // The customise hint: a hand that pops up under the button on the first visit (the shop
    // restarts its pop) and taps the air above it; on later visits it stays at size 0.
    SceneObject& hint =
        Element(engine, canvas, "CustomiseHint", {-225, kModeRowY - 150}, {160, 160});
    // Hides the hint without deactivating it. The scale tween below ends at 1, so playing it is
    // what makes the hand appear.
    hint.GetTransform().SetLocalScale({0, 0, 1});
    UiImage& hand =
        Kit::MakePicture(engine, hint, "Hand", "front/cut/hand.svg", {0, 0}, {160, 160});
    // The tapping moves the hand, a child of the hint, while the pop scales the hint itself, so
    // the two tweens never work on the same object. This one moves 40 units up and back without
    // end.
    TweenAnimation& tapping = hand.Object().Add<TweenAnimation>();
    tapping.kind = TweenAnimationKind::LocalMove;
    tapping.endValue = {0, 40, 0};
    tapping.duration = 0.45f;
    tapping.loops = -1;
    tapping.loopType = LoopType::Yoyo;
    TweenAnimation& tap = hint.Add<TweenAnimation>();
    tap.kind = TweenAnimationKind::Scale;
    tap.endValue = {1, 1, 1};
    tap.duration = 0.4f;
    tap.ease = Ease::OutBack;
    // Without this the pop would play by itself on every visit. The shop gets the tween through
    // shopCustomAnim and starts it when needed.
    tap.autoplay = false;
    tap.id = "playCustumAnimation";
    shop.shopCustomAnim = &tap;
    shop.CustumizePanal = &hint;

    // The panels come after the catalogue, the slots and the hint, so that they open in front of
    // them.
    BuildInfoPanel(engine, canvas, shop);
    // The last argument is the name given to the note in BuildInfoPanel; change the two together.
    HelpButton(engine, canvas, "ShopInfoButton", -kHalfWidth + 270, "ShopInfo");
    BuildRewardedVideo(engine, canvas);
    AddMenuMusic(engine, canvas);
    AddExitPanel(engine, canvas);
}
}  // namespace

// Grows by 25 coins per level, from 100 at level 2 to 625 at level 23. The level is not checked: 1
// would give 75, though its cover is never locked.
int CoverPrice(int level) {
    return kCoverBase + kCoverStep * level;
}

// Only stores the builder under the scene's name; nothing is created until the scene is loaded.
void RegisterShopScene(Engine& engine) {
    engine.Scenes().Register("Shop", BuildShop);
}

}  // namespace cs
