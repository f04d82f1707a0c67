// The level's reward panel, opened 1.5 s after the last step: the coins won and the balance,
// the three keys, the reward chest with its claim for a rewarded video, double coins for a
// rewarded video, continue and no-thanks; over it the special-level offer, and the
// no-internet notice the rewarded offers show; over the panel and the balance the coins that fly
// from the coins won into the balance at each payout. Coinscripts, KeysScript and
// SpacialLevelScripts carry the flow; this part is their layout and wiring, built with the
// interface kit and the reward art (assets/front/reward, assets/front/panels).
//
// The chest row holds one chest per group of three levels; the panel offers the first one not
// claimed ("Reward" + p still 0). Every reward button (KeysScript.RewardBtn, one per level,
// kept hidden) is named after the chest on offer when the scene is built, so a claim marks
// that chest; a claim shows the open chest with its own continue (KeysScript.ClaimReward) in
// place of the panel's buttons.
#include <string>

#include "ads/VideoPanals.h"
#include "ads/WatchVideo.h"
#include "economy/ClaimReward.h"
#include "economy/Coinscripts.h"
#include "economy/Example.h"
#include "economy/GetItem.h"
#include "economy/GetItemEffect.h"
#include "economy/KeysScript.h"
#include "economy/SpacialLevelScripts.h"
#include "effects/HeartBeatAnimationEffect.h"
#include "effects/RewardAnim.h"
#include "level/LevelTable.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/SceneObject.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/KitButton.h"
#include "platform/ui/KitCounter.h"
#include "platform/ui/KitPanel.h"
#include "platform/ui/KitShapes.h"
#include "platform/ui/KitStyle.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "scenes/level/LevelBuild.h"
#include "scenes/menus/MenuParts.h"
#include "state/GameManager.h"

namespace cs {
namespace {
using menu_parts::Element;

constexpr int kRewardCanvasOrder = 50;
constexpr int kNoticeCanvasOrder = 60;   // the no-internet notice covers the panel and the offer
constexpr int kCoinBarCanvasOrder = 55;  // the balance stays bright over the panel
constexpr int kCoinFlyCanvasOrder = 56;  // flying coins pass over the panel and the balance
constexpr int kLevelCoins = 50;          // winCoinsValue
constexpr int kChests = (kLastLevel + 2) / 3;
constexpr int kOfferOpenIndex = 1;  // SpacialLvlOpenIndux, kept only

// Canvas units (reference pixels), relative to the parent's centre.
constexpr Vec2 kCardSize{920, 1460};
constexpr Vec2 kWideButton{600, 140};
constexpr Vec2 kSmallButton{340, 100};
constexpr Vec2 kKeySlot{170, 170};
constexpr Vec2 kChestSize{300, 270};
constexpr Vec2 kCoinBarAt{360, 850};
constexpr Vec2 kCoinIcon{96, 96};
constexpr Vec2 kFlyingCoin{84, 84};
constexpr float kCoinsWonY = 520;
constexpr float kKeysY = 340;
constexpr float kKeyGap = 210;
constexpr float kChestY = 95;
constexpr float kClaimY = -120;
constexpr float kDoubleY = -310;
constexpr float kContinueY = -465;
constexpr float kNoThanksY = -600;

const Color kGlow{1, 0.8f, 0.2f, 0.35f};
constexpr const char* kCoinItem = "Coin";  // the fly-out entry the payouts launch

// ---- small layout pieces ----

UiText& Text(Engine& engine, SceneObject& parent, const std::string& name, const std::string& text,
             Vec2 at, int size, Color colour, float width = 820) {
    SceneObject& object =
        Element(engine, parent, name, at, {width, static_cast<float>(size) * 1.6f});
    auto& label = object.Add<UiText>(text);
    label.font = size >= Kit::kButtonTextSize ? Kit::kTitleFont : Kit::kSmallFont;
    label.fontSize = size;
    label.SetColor(colour);
    return label;
}

Button& KitButton(Engine& engine, SceneObject& parent, const std::string& name,
                  const std::string& label, const std::string& icon, Vec2 at, Vec2 size,
                  ButtonStyle style, Behaviour& target, const std::string& operation,
                  OpArg argument = {}) {
    ButtonDef def;
    def.name = name;
    def.label = label;
    def.icon = icon;
    def.position = at;
    def.size = size;
    def.style = style;
    def.fontSize = size.y >= 130 ? Kit::kButtonTextSize : Kit::kSmallTextSize;
    def.target = &target;
    def.operation = operation;
    def.argument = std::move(argument);
    return MakeButton(engine, parent, def);
}

// A picture that catches presses, for the chest buttons.
UiImage& PressablePicture(Engine& engine, SceneObject& parent, const std::string& name,
                          const std::string& path, Vec2 at, Vec2 size) {
    SceneObject& object = Element(engine, parent, name, at, size);
    auto& image = object.Add<UiImage>();
    image.SetSprite(Kit::LoadUiSprite(engine, path));
    image.preserveAspect = true;
    return image;
}

// States for the animators: still, a pop-in and a shrink of a child, a pulse of the object.
AnimationClip Still(const std::string& name) {
    AnimationClip clip;
    clip.name = name;
    clip.duration = 0.1f;
    return clip;
}

AnimationClip PopIn(const std::string& name, const std::string& path, float seconds) {
    AnimationClip clip;
    clip.name = name;
    clip.duration = seconds;
    clip.Track(
        AnimProperty::LocalScale, path,
        {{0, Vec3{0, 0, 1}}, {seconds * 0.7f, Vec3{1.08f, 1.08f, 1}}, {seconds, Vec3{1, 1, 1}}});
    return clip;
}

AnimationClip Shrink(const std::string& name, const std::string& path, float seconds) {
    AnimationClip clip;
    clip.name = name;
    clip.duration = seconds;
    clip.Track(AnimProperty::LocalScale, path, {{0, Vec3{1, 1, 1}}, {seconds, Vec3{0, 0, 1}}});
    return clip;
}

AnimationClip Pulse(const std::string& name, float scale, float seconds, bool loop) {
    AnimationClip clip;
    clip.name = name;
    clip.duration = seconds;
    clip.loop = loop;
    clip.Track(
        AnimProperty::LocalScale, "",
        {{0, Vec3{1, 1, 1}}, {seconds / 2, Vec3{scale, scale, 1}}, {seconds, Vec3{1, 1, 1}}});
    return clip;
}

// The object fills its parent (a canvas).
void FillParent(SceneObject& object) {
    auto* rect = object.Get<RectTransform>();
    if (!rect) rect = &object.Add<RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
}

// ---- the parts ----

// The balance, top right, in CoinPanal (hidden by the level controller for a new player).
// Returns the counter's coin icon (where the flying coins land), or null without a CoinPanal.
SceneObject* BuildCoinBar(LevelBuild& build, Coinscripts& coins) {
    Engine& engine = build.engine;
    SceneObject* coinPanel = build.scene.CoinPanal.Get();
    if (!coinPanel) return nullptr;
    Canvas& canvas = CreateCanvas(engine, "CoinCanvas", kCoinBarCanvasOrder);
    coinPanel->GetTransform().SetParent(&canvas.GetTransform(), false);
    FillParent(*coinPanel);
    GameManager* game = GameManager::Instance.Get();
    CounterDef def;
    def.name = "CoinsBar";
    def.icon = "ui/coin.svg";
    def.position = kCoinBarAt;
    def.text = std::to_string(game ? game->Coins() : 0);
    CounterParts bar = MakeCounter(engine, *coinPanel, def);
    coins.CoinsBarText = bar.text;
    auto& animator = bar.root->Add<Animator>();
    animator.AddState(Still("Idle"));
    animator.AddState(Pulse("coinsBarAnim", 1.15f, 0.3f, false));
    coins.CoinsAnim = &animator;
    return bar.root->FindChild("Icon");
}

// The coin fly-out: coins burst from the coins won on the card into the balance's icon, which
// pulses as each one lands (the bar's own animator scales the whole bar, so the icon is free).
void BuildCoinFlyout(LevelBuild& build, SceneObject& spawn, SceneObject& counterIcon,
                     Coinscripts& coins) {
    Engine& engine = build.engine;
    Canvas& canvas = CreateCanvas(engine, "CoinFlyCanvas", kCoinFlyCanvasOrder);
    SceneObject& layer = CreateUiElement(engine, canvas.Object(), Stretched("CoinFlyout"));
    layer.Add<AudioSource>().clip = engine.System<AudioSystem>().LoadClip("sounds/coins.wav");

    Handle<SceneObject> into(&layer);
    Template coin;
    coin.name = "FlyingCoin";
    coin.build = [into](Engine& e) -> SceneObject& {
        SceneObject* parent = into.Get();
        CS_ASSERT(parent, "the coin fly-out layer is gone while its effect builds coins");
        UiImage& picture = Kit::MakePicture(e, *parent, "FlyingCoin", "front/reward/coin_big.svg",
                                            {0, 0}, kFlyingCoin);
        picture.raycastTarget = false;
        picture.Object().Add<GetItem>();
        return picture.Object();
    };

    auto& effect = layer.Add<GetItemEffect>();
    Item entry;
    entry.mItemName = kCoinItem;
    entry.copy = coin;
    entry.mItemTemplate = coin.build(engine).Get<GetItem>();
    entry.mItemToWhere = counterIcon.Get<RectTransform>();
    effect.mGetItem.push_back(std::move(entry));

    auto& example = layer.Add<Example>();
    example.mItemName = kCoinItem;
    example.itemEffect = &effect;
    example.TargetCoinsEffects = &counterIcon;
    example.PointofCoinsSpown = spawn.Get<RectTransform>();
    coins.example = &example;
}

// The key slots, the chest row, the claim button and the chest's reward buttons.
void BuildChest(LevelBuild& build, SceneObject& card, Coinscripts& coins, KeysScript& keys) {
    Engine& engine = build.engine;
    SceneObject& chestPanel = Element(engine, card, "ChestPanel", {0, 0}, {880, 1000});
    keys.RewardPanal = &chestPanel;

    SceneObject& keyBar = Element(engine, chestPanel, "KeyBar", {0, kKeysY}, {800, 210});
    auto& band = keyBar.Add<UiImage>();
    band.SetColor(Kit::Blush);
    band.raycastTarget = false;
    keys.ImageDisable = &band;
    keys.Keys.push_back(nullptr);
    for (int i = 1; i <= 3; ++i) {
        SceneObject& slot =
            Element(engine, keyBar, "Key" + std::to_string(i), {(i - 2) * kKeyGap, 0}, kKeySlot);
        auto& empty = slot.Add<UiImage>();
        empty.SetSprite(Kit::LoadUiSprite(engine, "front/reward/key_slot.svg"));
        empty.preserveAspect = true;
        empty.raycastTarget = false;
        // The lit key is the slot's child 0.
        Kit::MakePicture(engine, slot, "LitKey", "front/reward/key.svg", {0, 0}, kKeySlot)
            .Object()
            .SetActive(false);
        keys.Keys.push_back(&slot);
    }

    SceneObject& glow = Kit::MakeRoundedRect(engine, chestPanel, "ChestGlow", {0, kChestY},
                                             kChestSize * 1.1f, kChestSize.x, kGlow);
    glow.Add<Animator>().AddState(Pulse("Glow", 1.12f, 1.0f, true));
    glow.Add<RewardAnim>();  // the glow, the burst and the chest's shake drift apart
    glow.SetActive(false);
    keys.particle = &glow;

    SceneObject& row = Element(engine, chestPanel, "ChestRow", {0, kChestY}, kChestSize);
    keys.ObjectOf.push_back(&row);
    keys.Rewarded.push_back(nullptr);
    for (int p = 1; p <= kChests; ++p) {
        SceneObject& chest = Element(engine, row, "Chest" + std::to_string(p), {0, 0}, kChestSize);
        auto& chestButton = chest.Add<Button>();
        chestButton.SetInteractable(false);
        UiImage& picture = PressablePicture(engine, chest, "OpenChest", "front/reward/chest.svg",
                                            {0, 0}, kChestSize);
        SceneObject& open = picture.Object();
        auto& openButton = open.Add<Button>();
        openButton.SetInteractable(false);
        openButton.Bind(coins, "GetPriceClamed");
        auto& shake = open.Add<Animator>();
        shake.AddState(Pulse("ChestShake", 1.08f, 0.6f, true));
        shake.SetEnabled(false);
        open.Add<RewardAnim>();
        open.SetActive(false);
        chest.SetActive(false);
        keys.Rewarded.push_back(&chestButton);
    }

    SceneObject& burst =
        Element(engine, chestPanel, "ClaimedBurst", {0, kChestY}, kChestSize * 1.5f);
    Kit::MakePicture(engine, burst, "Rays", "ui/star.svg", {0, 0}, kChestSize * 1.5f, Kit::Gold);
    burst.Add<Animator>().AddState(Pulse("Burst", 1.15f, 0.8f, true));
    burst.Add<RewardAnim>();
    burst.SetActive(false);
    keys.ParticeloBJECT = &burst;

    Button& claim =
        KitButton(engine, chestPanel, "ClaimButton", "Open", "ui/video.svg", {-80, kClaimY},
                  {380, 130}, ButtonStyle::Green, coins, "GetPriceClamed");
    KitButton(engine, claim.Object(), "ChestNoThanks", "Later", "", {320, 0}, {220, 100},
              ButtonStyle::White, coins, "NoThanksOnRewardClaimFun");
    claim.Object().SetActive(false);
    keys.claimBtn = &claim.Object();

    // What a claim shows: the open chest, and a continue that leaves through ClaimReward.
    SceneObject& prize = Element(engine, chestPanel, "ChestPrize", {0, kChestY}, kChestSize);
    Kit::MakePicture(engine, prize, "Open", "front/reward/chest_open.svg", {0, 0}, kChestSize);
    Kit::MakePicture(engine, prize, "Collected", "front/reward/collected.svg", {0, -90},
                     {360, 150});
    Button& leave =
        KitButton(engine, prize, "ClaimedContinue", "Continue", "", {0, kContinueY - kChestY},
                  kWideButton, ButtonStyle::Pink, keys, "ClaimReward");
    leave.Bind(coins, "PakaAddCheck");  // leaving the level is a natural advert break
    prize.SetActive(false);

    // One reward button per level (kept hidden), all named after the chest on offer.
    SettingsStore& store = SettingsStore::Current();
    int offered = kChests;
    for (int p = kChests; p >= 1; --p)
        if (store.GetInt("Reward" + std::to_string(p)) == 0) offered = p;
    const SpritePtr collected = Kit::LoadUiSprite(engine, "front/reward/collected.svg");
    keys.RewardBtn.push_back(nullptr);
    for (int n = 1; n <= kLastLevel; ++n) {
        SceneObject& reward = Element(engine, chestPanel, "Reward" + std::to_string(offered),
                                      {300, kChestY}, {120, 120});
        reward.Add<UiImage>().raycastTarget = false;
        auto& claimReward = reward.Add<ClaimReward>();
        claimReward.RewardObejct = &prize;
        claimReward.Collected = collected;
        auto& rewardButton = reward.Add<Button>();
        rewardButton.Bind(claimReward, "OpenPanalAlreadyOpend");
        reward.SetActive(false);
        keys.RewardBtn.push_back(&rewardButton);
    }
}

// The special-level offer, over the card.
void BuildSpecialOffer(LevelBuild& build, SceneObject& panel, Coinscripts& coins) {
    Engine& engine = build.engine;
    SceneObject& holder = CreateUiElement(engine, panel, Stretched("SpecialLevelOffer"));
    auto& offer = holder.Add<SpacialLevelScripts>();
    offer.SpacialLvlOpenIndux = kOfferOpenIndex;
    offer.clipName = "SpecialLvlAnim";
    auto& audio = engine.System<AudioSystem>();
    offer.popUpOpenAudio = audio.LoadClip("sounds/popup_open.wav");
    offer.popUpCloseAudio = audio.LoadClip("sounds/popup_close.wav");

    PanelDef def;
    def.name = "SpecialLvelPopUP";
    def.title = "Special Level!";
    def.size = {840, 1040};
    def.closeTarget = &offer;
    def.closeOperation = "NothanksFun";
    PanelParts popup = MakePanel(engine, holder, def);
    SceneObject& card = *popup.card;
    Kit::MakePicture(engine, card, "SpecialBadge", "front/reward/special_level.svg", {0, 170},
                     {380, 380});
    Text(engine, card, "SpecialText", "Watch a video to play a special level", {0, -90},
         Kit::kSmallTextSize, Kit::Ink, 720);
    KitButton(engine, card, "SpecialPlay", "Play", "ui/video.svg", {0, -240}, kWideButton,
              ButtonStyle::Green, offer, "PlaySpecialLvlWithReward");
    KitButton(engine, card, "SpecialNoThanks", "No thanks", "", {0, -390}, kSmallButton,
              ButtonStyle::White, offer, "NothanksFun");
    auto& animator = popup.backdrop->Add<Animator>();
    animator.AddState(Still("Idle"));
    animator.AddState(PopIn("SpecialLvlAnim", card.Name(), 0.4f));
    animator.AddState(Shrink("specialvlBackAnim", card.Name(), 0.6f));
    popup.backdrop->SetActive(false);
    offer.SpecialLvelPopUP = popup.backdrop;
    offer.Animator = &animator;
    coins.spacialLevel = &offer;
}

// WatchVideo and VideoPanals with the no-internet notice.
void BuildRewardedVideo(LevelBuild& build) {
    Engine& engine = build.engine;
    engine.CreateObject("WatchVideo", build.world).Add<WatchVideo>();
    Canvas& canvas = CreateCanvas(engine, "NoticeCanvas", kNoticeCanvasOrder);
    auto& panels = canvas.Object().Add<VideoPanals>();
    PanelDef def;
    def.name = "no_internet";
    def.title = "No internet";
    def.size = {820, 900};
    def.closeTarget = &panels;
    def.closeOperation = "scalezero";
    PanelParts notice = MakePanel(engine, canvas.Object(), def);
    if (notice.close) {
        notice.close->ClearBindings();
        notice.close->Bind(panels, "scalezero", std::string(def.name));
    }
    Kit::MakePicture(engine, *notice.card, "NoInternetPicture", "front/panels/no_internet.svg",
                     {0, 130}, {380, 380});
    Text(engine, *notice.card, "NoInternetText", "Connect to the internet to watch a video",
         {0, -120}, Kit::kSmallTextSize, Kit::Ink, 720);
    KitButton(engine, *notice.card, "NoInternetOk", "OK", "", {0, -300}, {420, 130},
              ButtonStyle::Pink, panels, "scalezero", std::string(def.name));
    notice.backdrop->SetActive(false);
    panels.no_internet = notice.backdrop;
}

}  // namespace

void BuildRewardPanel(LevelBuild& build) {
    Engine& engine = build.engine;
    SceneObject* panel = build.scene.RewardPanal.Get();
    if (!panel) return;
    KeysScript* keys = panel->Get<KeysScript>();
    if (!keys) keys = &panel->Add<KeysScript>();
    auto& coins = panel->Add<Coinscripts>();
    coins.winCoinsValue = kLevelCoins;
    coins.keysScript = keys;

    Canvas& canvas = CreateCanvas(engine, "RewardCanvas", kRewardCanvasOrder);
    panel->GetTransform().SetParent(&canvas.GetTransform(), false);
    FillParent(*panel);

    PanelDef def;
    def.name = "RewardBackdrop";
    def.title = "Level Complete!";
    def.size = kCardSize;
    SceneObject& card = *MakePanel(engine, *panel, def).card;

    SceneObject& wonIcon =
        Kit::MakePicture(engine, card, "CoinsWonIcon", "ui/coin.svg", {-80, kCoinsWonY}, kCoinIcon)
            .Object();
    coins.CoinsOnWintext = &Text(engine, card, "CoinsOnWintext", std::to_string(kLevelCoins),
                                 {60, kCoinsWonY}, Kit::kHeadingSize, Kit::GoldDark, 200);

    BuildChest(build, card, coins, *keys);
    Button& doubled =
        KitButton(engine, card, "DoubleCoins", "Double coins", "ui/video.svg", {0, kDoubleY},
                  kWideButton, ButtonStyle::Gold, coins, "GetCoinsOnReward");
    // The offer beats to be noticed (the chest's claim cannot: its "Later" hangs under it).
    doubled.Object().Add<HeartBeatAnimationEffect>();
    Button& next = KitButton(engine, card, "ContinueButton", "Continue", "", {0, kContinueY},
                             kWideButton, ButtonStyle::Pink, *keys, "Next");
    // Leaving the level is a natural break: the loading screen may show an advert.
    next.Bind(coins, "PakaAddCheck");
    Button& noThanks = KitButton(engine, card, "NoThanks", "No thanks", "", {0, kNoThanksY},
                                 kSmallButton, ButtonStyle::White, coins, "NoThanksFun");
    noThanks.Bind(coins, "PakaAddCheck");
    coins.noThanksBtn = &noThanks;
    // After a claim only the chest's own continue is left.
    for (Button* button : {&doubled, &next, &noThanks}) keys->ObjectOf.push_back(&button->Object());

    BuildSpecialOffer(build, *panel, coins);
    if (SceneObject* counterIcon = BuildCoinBar(build, coins))
        BuildCoinFlyout(build, wonIcon, *counterIcon, coins);
    BuildRewardedVideo(build);
}

}  // namespace cs
