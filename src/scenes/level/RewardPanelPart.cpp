// The level's reward panel, opened 1.5 s after the last step: the coins won and the balance,
// the three keys, the reward chest with its claim for a rewarded video, double coins for a
// rewarded video, continue and no-thanks; over it the special-level offer, and the
// no-internet notice the rewarded offers show. Coinscripts, KeysScript and
// SpacialLevelScripts carry the flow; this part is their layout and wiring.
//
// The chest row holds one chest per group of three levels; the panel offers the first one not
// claimed ("Reward" + p still 0). Every reward button (KeysScript.RewardBtn, one per level) is
// named after the chest on offer when the scene is built, so a claim marks that chest.
#include <string>

#include "ads/VideoPanals.h"
#include "ads/WatchVideo.h"
#include "economy/ClaimReward.h"
#include "economy/Coinscripts.h"
#include "economy/KeysScript.h"
#include "economy/SpacialLevelScripts.h"
#include "level/LevelTable.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "scenes/level/LevelBuild.h"
#include "state/GameManager.h"

namespace cs {
namespace {

constexpr int kRewardCanvasOrder = 50;
constexpr int kNoticeCanvasOrder = 60;  // the no-internet notice covers the panel and the offer
constexpr int kCoinBarCanvasOrder = 45;
constexpr int kLevelCoins = 50;  // winCoinsValue
constexpr int kChests = (kLastLevel + 2) / 3;
constexpr int kOfferOpenIndex = 1;  // SpacialLvlOpenIndux, kept only

// Canvas units, relative to the parent's centre.
constexpr Vec2 kCardSize{900, 1320};
constexpr Vec2 kWideButton{560, 140};
constexpr Vec2 kSmallButton{360, 90};
constexpr Vec2 kKeySlot{170, 170};
constexpr Vec2 kChestSize{240, 220};
constexpr Vec2 kCoinBarAt{350, 860};
constexpr Vec2 kCoinBarSize{300, 110};
constexpr float kTitleY = 560;
constexpr float kCoinsWonY = 440;
constexpr float kKeysY = 270;
constexpr float kChestY = 50;
constexpr float kClaimY = -120;
constexpr float kDoubleY = -300;
constexpr float kContinueY = -450;
constexpr float kNoThanksY = -565;
constexpr float kKeyGap = 200;

const Color kInk = Color::Hex("#7A2E55");
const Color kPink = Color::Hex("#FF6FA5");
const Color kGold = Color::Hex("#F5B82E");
const Color kGreen = Color::Hex("#4CC38A");
const Color kWhite{1, 1, 1, 1};
const Color kDim{0, 0, 0, 0.45f};
const Color kSoft = Color::Hex("#FFE3EF");

// ---- small layout pieces ----

SceneObject& Element(Engine& engine, SceneObject& parent, const std::string& name, Vec2 at,
                     Vec2 size) {
    UiElementDef def;
    def.name = name;
    def.anchoredPosition = at;
    def.sizeDelta = size;
    return CreateUiElement(engine, parent, def);
}

UiText& Text(Engine& engine, SceneObject& parent, const std::string& name, const std::string& text,
             Vec2 at, int size, Color colour) {
    SceneObject& object = Element(engine, parent, name, at, {800, static_cast<float>(size) * 1.6f});
    auto& label = object.Add<UiText>(text);
    label.fontSize = size;
    label.SetColor(colour);
    return label;
}

SceneObject& Block(Engine& engine, SceneObject& parent, const std::string& name, Vec2 at, Vec2 size,
                   Color colour) {
    SceneObject& object = Element(engine, parent, name, at, size);
    object.Add<UiImage>().SetColor(colour);
    return object;
}

// A picture that lets presses through to what is under it (glows, bursts).
SceneObject& Decoration(Engine& engine, SceneObject& parent, const std::string& name, Vec2 at,
                        Vec2 size, Color colour) {
    SceneObject& object = Block(engine, parent, name, at, size, colour);
    object.Get<UiImage>()->raycastTarget = false;
    return object;
}

Button& ActionButton(Engine& engine, SceneObject& parent, const std::string& name,
                     const std::string& label, Vec2 at, Vec2 size, Color colour, Behaviour& target,
                     const std::string& operation, OpArg argument = {}) {
    SceneObject& object = Block(engine, parent, name, at, size, colour);
    auto& button = object.Add<Button>();
    button.Bind(target, operation, std::move(argument));
    Text(engine, object, name + "Label", label, {0, 0}, size.y > 100 ? 48 : 34,
         colour.a == 0 ? kInk : kWhite);
    return button;
}

// A full-screen dimmed backdrop on `parent`.
void Backdrop(SceneObject& object) {
    auto& rect =
        object.Get<RectTransform>() ? *object.Get<RectTransform>() : object.Add<RectTransform>();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    object.Add<UiImage>().SetColor(kDim);
}

// A state that grows `path` from nothing to its size with a small overshoot.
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

AnimationClip Still(const std::string& name) {
    AnimationClip clip;
    clip.name = name;
    clip.duration = 0.1f;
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

// ---- the parts ----

// The balance, top right, in CoinPanal (hidden by the level controller for a new player).
void BuildCoinBar(LevelBuild& build, Coinscripts& coins) {
    Engine& engine = build.engine;
    SceneObject* coinPanel = build.scene.CoinPanal.Get();
    if (!coinPanel) return;
    Canvas& canvas = CreateCanvas(engine, "CoinCanvas", kCoinBarCanvasOrder);
    coinPanel->GetTransform().SetParent(&canvas.GetTransform(), false);
    auto& rect = coinPanel->Add<RectTransform>();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    SceneObject& bar = Block(engine, *coinPanel, "CoinsBar", kCoinBarAt, kCoinBarSize, kWhite);
    GameManager* game = GameManager::Instance.Get();
    coins.CoinsBarText = &Text(engine, bar, "CoinsBarText",
                               std::to_string(game ? game->Coins() : 0), {30, 0}, 48, kInk);
    Block(engine, bar, "CoinIcon", {-100, 0}, {70, 70}, kGold);
    auto& animator = bar.Add<Animator>();
    animator.AddState(Still("Idle"));
    animator.AddState(Pulse("coinsBarAnim", 1.15f, 0.3f, false));
    coins.CoinsAnim = &animator;
}

// The key slots, the chest row, the claim button and the chest's reward buttons.
void BuildChest(LevelBuild& build, SceneObject& card, Coinscripts& coins, KeysScript& keys) {
    Engine& engine = build.engine;
    SceneObject& chestPanel = Element(engine, card, "ChestPanel", {0, 150}, {860, 560});
    keys.RewardPanal = &chestPanel;

    SceneObject& keyBar = Element(engine, chestPanel, "KeyBar", {0, kKeysY - 150}, {640, 200});
    auto& keyBarImage = keyBar.Add<UiImage>();
    keyBarImage.SetColor(kSoft);
    keys.ImageDisable = &keyBarImage;
    keys.Keys.push_back(nullptr);
    for (int i = 1; i <= 3; ++i) {
        SceneObject& slot = Block(engine, keyBar, "Key" + std::to_string(i), {(i - 2) * kKeyGap, 0},
                                  kKeySlot, Color::Hex("#E9C9D8"));
        SceneObject& lit = Decoration(engine, slot, "LitKey", {0, 0}, kKeySlot * 0.8f, kGold);
        lit.SetActive(false);
        keys.Keys.push_back(&slot);
    }

    SceneObject& row = Element(engine, chestPanel, "ChestRow", {0, kChestY - 150}, {860, 260});
    keys.ObjectOf.push_back(&row);
    keys.Rewarded.push_back(nullptr);
    for (int p = 1; p <= kChests; ++p) {
        SceneObject& chest = Block(engine, row, "Chest" + std::to_string(p), {0, 0}, kChestSize,
                                   Color::Hex("#B5743A"));
        auto& chestButton = chest.Add<Button>();
        chestButton.SetInteractable(false);
        chestButton.Bind(coins, "GetPriceClamed");
        SceneObject& open = Block(engine, chest, "OpenChest", {0, 0}, kChestSize * 0.9f, kGold);
        auto& openButton = open.Add<Button>();
        openButton.SetInteractable(false);
        openButton.Bind(coins, "GetPriceClamed");
        auto& shake = open.Add<Animator>();
        shake.AddState(Pulse("ChestShake", 1.08f, 0.6f, true));
        shake.SetEnabled(false);
        open.SetActive(false);
        chest.SetActive(false);
        keys.Rewarded.push_back(&chestButton);
    }

    SceneObject& glow = Decoration(engine, chestPanel, "ChestGlow", {0, kChestY - 150},
                                   kChestSize * 1.3f, Color{1, 0.85f, 0.3f, 0.35f});
    glow.Add<Animator>().AddState(Pulse("Glow", 1.12f, 1.0f, true));
    glow.SetActive(false);
    keys.particle = &glow;

    Button& claim = ActionButton(engine, chestPanel, "ClaimButton", "Open chest",
                                 {-90, kClaimY - 150}, {400, 120}, kGreen, coins, "GetPriceClamed");
    ActionButton(engine, claim.Object(), "ChestNoThanks", "Later", {330, 0}, {200, 90},
                 Color{0, 0, 0, 0}, coins, "NoThanksOnRewardClaimFun");
    claim.Object().SetActive(false);
    keys.claimBtn = &claim.Object();

    SceneObject& burst = Decoration(engine, chestPanel, "ClaimedBurst", {0, kChestY - 150},
                                    kChestSize * 1.6f, Color{1, 0.9f, 0.4f, 0.5f});
    burst.Add<Animator>().AddState(Pulse("Burst", 1.2f, 0.8f, true));
    burst.SetActive(false);
    keys.ParticeloBJECT = &burst;

    // One reward button per level; only this level's is on show, as the chest's prize.
    SettingsStore& store = SettingsStore::Current();
    const int level = store.GetInt("LevelNumber");
    int offered = kChests;
    for (int p = kChests; p >= 1; --p)
        if (store.GetInt("Reward" + std::to_string(p)) == 0) offered = p;
    keys.RewardBtn.push_back(nullptr);
    for (int n = 1; n <= kLastLevel; ++n) {
        SceneObject& prize = Element(engine, chestPanel, "Prize" + std::to_string(n),
                                     {0, kChestY - 150}, {420, 200});
        Text(engine, prize, "PrizeText", "Collected!", {0, 0}, 64, kInk);
        prize.SetActive(false);
        SceneObject& reward = Block(engine, chestPanel, "Reward" + std::to_string(offered),
                                    {250, kChestY - 150}, {110, 110}, kSoft);
        Text(engine, reward, "RewardMark", "?", {0, 0}, 56, kInk);
        auto& claimReward = reward.Add<ClaimReward>();
        claimReward.RewardObejct = &prize;
        auto& rewardButton = reward.Add<Button>();
        rewardButton.Bind(claimReward, "OpenPanalAlreadyOpend");
        reward.SetActive(n == level);
        keys.RewardBtn.push_back(&rewardButton);
    }
}

// The special-level offer, over the card.
void BuildSpecialOffer(LevelBuild& build, SceneObject& panel, Coinscripts& coins) {
    Engine& engine = build.engine;
    SceneObject& holder = Element(engine, panel, "SpecialLevelOffer", {0, 0}, {0, 0});
    auto& offer = holder.Add<SpacialLevelScripts>();
    offer.SpacialLvlOpenIndux = kOfferOpenIndex;
    offer.clipName = "SpecialLvlAnim";

    SceneObject& popup = Element(engine, holder, "SpecialLvelPopUP", {0, 0}, {1080, 1920});
    Backdrop(popup);
    SceneObject& card = Block(engine, popup, "SpecialLvelCard", {0, 0}, {820, 900}, kWhite);
    Text(engine, card, "SpecialTitle", "Special Level!", {0, 340}, 72, kInk);
    Block(engine, card, "SpecialBadge", {0, 90}, {300, 300}, kGold);
    Text(engine, card, "SpecialText", "Watch a video to play it", {0, -130}, 36, kInk);
    ActionButton(engine, card, "SpecialPlay", "Play", {0, -250}, kWideButton, kGreen, offer,
                 "PlaySpecialLvlWithReward");
    ActionButton(engine, card, "SpecialNoThanks", "No thanks", {0, -370}, kSmallButton,
                 Color{0, 0, 0, 0}, offer, "NothanksFun");
    auto& animator = popup.Add<Animator>();
    animator.AddState(Still("Idle"));
    animator.AddState(PopIn("SpecialLvlAnim", "SpecialLvelCard", 0.4f));
    animator.AddState(Shrink("specialvlBackAnim", "SpecialLvelCard", 0.6f));
    popup.SetActive(false);
    offer.SpecialLvelPopUP = &popup;
    offer.Animator = &animator;
    coins.spacialLevel = &offer;
}

// WatchVideo and VideoPanals with the no-internet notice.
void BuildRewardedVideo(LevelBuild& build) {
    Engine& engine = build.engine;
    engine.CreateObject("WatchVideo", build.world).Add<WatchVideo>();
    Canvas& canvas = CreateCanvas(engine, "NoticeCanvas", kNoticeCanvasOrder);
    auto& panels = canvas.Object().Add<VideoPanals>();
    SceneObject& notice = CreateUiElement(engine, canvas.Object(), Stretched("no_internet"));
    Backdrop(notice);
    SceneObject& card = Block(engine, notice, "NoInternetCard", {0, 0}, {800, 700}, kWhite);
    Text(engine, card, "NoInternetTitle", "No internet", {0, 230}, 64, kInk);
    Text(engine, card, "NoInternetText", "Connect to watch a video", {0, 60}, 40, kInk);
    ActionButton(engine, card, "NoInternetOk", "OK", {0, -200}, kWideButton, kPink, panels,
                 "scalezero", std::string("no_internet"));
    notice.SetActive(false);
    panels.no_internet = &notice;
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
    panel->Add<RectTransform>();
    Backdrop(*panel);

    SceneObject& card = Block(engine, *panel, "RewardCard", {0, 0}, kCardSize, kWhite);
    Text(engine, card, "RewardTitle", "Level Complete!", {0, kTitleY}, 76, kInk);
    coins.CoinsOnWintext = &Text(engine, card, "CoinsOnWintext", std::to_string(kLevelCoins),
                                 {30, kCoinsWonY}, 64, kGold);
    Block(engine, card, "CoinsWonIcon", {-90, kCoinsWonY}, {80, 80}, kGold);

    BuildChest(build, card, coins, *keys);
    Button& doubled = ActionButton(engine, card, "DoubleCoins", "x2 Coins", {0, kDoubleY},
                                   kWideButton, kGold, coins, "GetCoinsOnReward");
    (void)doubled;
    ActionButton(engine, card, "ContinueButton", "Continue", {0, kContinueY}, kWideButton, kPink,
                 *keys, "Next");
    coins.noThanksBtn = &ActionButton(engine, card, "NoThanks", "No thanks", {0, kNoThanksY},
                                      kSmallButton, Color{0, 0, 0, 0}, coins, "NoThanksFun");

    BuildSpecialOffer(build, *panel, coins);
    BuildCoinBar(build, coins);
    BuildRewardedVideo(build);
}

}  // namespace cs
