// "Home": the title, play and shop, the mute toggle, the coin counter, the settings menu in
// the bottom corner, the privacy notice until it is accepted, and the exit panel.
#include "effects/HeartBeatAnimationEffect.h"
#include "menus/Home.h"
#include "menus/MainMenuBtn.h"
#include "menus/PanalBehaviour.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/DailyRewardPanel.h"
#include "platform/ui/KitButton.h"
#include "platform/ui/KitPanel.h"
#include "platform/ui/KitShapes.h"
#include "platform/ui/KitStyle.h"
#include "platform/ui/KitSwitch.h"
#include "platform/ui/UiFactory.h"
#include "scenes/AdvertTimersPart.h"
#include "scenes/menus/MenuBuilders.h"
#include "scenes/menus/MenuParts.h"
#include "state/GameManager.h"
#include "state/SoundManager.h"
namespace cs {
namespace {
using namespace menu_parts;

// With the 140-unit round button centred here, it spans x 330 to 470 and y -870 to -730, which
// leaves 70 units to the canvas's right edge and 90 to its bottom.
constexpr Vec2 kMenuCorner{400, -800};     // the settings button
// A round button is 140 units tall, so this step leaves a gap of 30 between neighbours.
constexpr float kEntryStep = 170;          // between the menu's entries
constexpr float kEntrySlideTime = 0.3f;    // seconds
constexpr Vec2 kButtonsRiseFrom{0, -200};  // canvas units below their places
constexpr float kShopFollows = 0.06f;      // seconds after Play

// The element has no size of its own: it serves as an origin for its children and lets them be
// shown or hidden together. With the default `at`, children keep the coordinates of the parent.
SceneObject& Group(Engine& engine, SceneObject& parent, const std::string& name, Vec2 at = {}) {
    UiElementDef def;
    def.name = name;
    def.anchoredPosition = at;
    def.sizeDelta = {0, 0};
    return CreateUiElement(engine, parent, def);
}

// Makes two buttons in exactly the same spot, one per state, both calling soundBtnFun. Home
// receives a handle to each so that it can tell them apart. The centre is at x -540 + 110 = -430,
// so the button's left edge sits 40 units inside the canvas.
void BuildSoundToggle(Engine& engine, SceneObject& canvas, Home& home) {
    const Vec2 at{-kHalfWidth + 110, kTopBarY};
    for (bool on : {true, false}) {
        Button& button = MakeButton(engine, canvas, [&] {
            ButtonDef d;
            d.name = on ? "SoundOnBtn" : "SoundOffBtn";
            d.icon = on ? "ui/sound_on.svg" : "ui/sound_off.svg";
            d.position = at;
            d.size = {kRoundButton, kRoundButton};
            d.style = ButtonStyle::White;
            d.target = &home;
            d.operation = "soundBtnFun";
            return d;
        }());
        (on ? home.soundOnBtn : home.soundOffBtn) = &button.Object();
    }
}

// Play and Shop go into one group, which Home gets as Set2 and can switch as a unit. Play covers y
// -250 to -70 and Shop y -455 to -305, so 55 units separate them; a taller Play or Shop needs a
// new place for the other.
void BuildPlayButtons(Engine& engine, SceneObject& canvas, Home& home) {
    SceneObject& buttons = Group(engine, canvas, "Set2");
    Button& play = MakeButton(engine, buttons, [&] {
        ButtonDef d;
        d.name = "Play";
        d.label = "Play";
        d.icon = "ui/play.svg";
        d.position = {0, -160};
        d.size = {560, 180};
        d.style = ButtonStyle::Pink;
        d.fontSize = Kit::kHeadingSize;
        d.target = &home;
        d.operation = "movetonext";
        return d;
    }());
    // Play beats to draw the first tap; both rise into place whenever they show.
    play.Object().Add<HeartBeatAnimationEffect>();
    // This must follow the placing of the button, because the slide is worked out from the
    // position the element has at the time of the call: Play rests at y -160 and comes up from
    // -360.
    SlideInWhenShown(play.Object(), kButtonsRiseFrom);
    Button& shop = MakeButton(engine, buttons, [&] {
        ButtonDef d;
        d.name = "Shop";
        d.label = "Shop";
        d.icon = "ui/shop.svg";
        d.position = {0, -380};
        d.size = {460, 150};
        d.style = ButtonStyle::Violet;
        d.target = &home;
        d.operation = "movetoShop";
        return d;
    }());
    // Shop comes to rest at 0.06 + 0.35 = 0.41 seconds, just after Play.
    SlideInWhenShown(shop.Object(), kButtonsRiseFrom, kShopFollows);
    home.Set2 = &buttons;
}

// The settings menu: the button in the corner turns a quarter and opens a row of switches
// beside it and a column of rate and privacy above it, which slide out of the button.
void BuildSettingsMenu(Engine& engine, SceneObject& canvas) {
    // The holder stands at the settings button's own place, and the entries group sits on the same
    // point, so every position below is measured from that button.
    SceneObject& holder = Group(engine, canvas, "Settings", kMenuCorner);
    // The menu component lives on the holder and not on the entries group, because that group is
    // switched off while the menu is closed.
    MainMenuBtn& menu = holder.Add<MainMenuBtn>();
    SceneObject& entries = Group(engine, holder, "MenuBtns");
    menu.MenuBtns = &entries;

    // One row per switch. The last two members point at handle fields inside `menu`, so the loop
    // can store the finished pictures without a branch for each switch.
    struct SwitchSpec {
        const char* name;
        const char* label;
        const char* icon;
        const char* on;
        const char* off;
        Handle<SceneObject>* onPicture;
        Handle<SceneObject>* offPicture;
    };
    // The operations are plain text, so the compiler does not notice a misspelt one; a rename in
    // MainMenuBtn has to be repeated here.
    const SwitchSpec switches[] = {
        {"Sound", "Sound", "sound", "SoundOnfunction", "SoundOfffunction", &menu.SoundOn,
         &menu.SoundOff},
        {"Music", "Music", "music", "MusicOnfunction", "MusicOfffunction", &menu.MusicOn,
         &menu.MusicOff},
        {"Vibration", "Vibration", "vibration", "VibOnfunction", "VibOfffunction",
         &menu.ViberationOn, &menu.ViberationOff},
    };
    // The row runs leftward from the button: local x is -200, -390 and -580, which is 200, 10 and
    // -180 on the canvas.
    float x = -200;
    for (const SwitchSpec& s : switches) {
        // The icon's stem gives both pictures: "sound" becomes ui/sound_on.svg and
        // ui/sound_off.svg.
        const std::string icon = std::string("ui/") + s.icon;
        SwitchParts parts = MakeSwitch(engine, entries, [&] {
            SwitchDef d;
            d.name = s.name;
            d.label = s.label;
            d.iconOn = icon + "_on.svg";
            d.iconOff = icon + "_off.svg";
            d.position = {x, 0};
            d.target = &menu;
            d.onOperation = s.on;
            d.offOperation = s.off;
            return d;
        }());
        *s.onPicture = parts.on;
        *s.offPicture = parts.off;
        x -= 190;
    }

    // `openY` is the height above the settings button at which the entry rests once the menu is
    // open.
    struct EntrySpec {
        const char* name;
        const char* icon;
        const char* operation;
        float openY;
        Handle<SceneObject>* field;
    };
    // The entries come to rest 170 and 340 units above the button, which is y -630 and -460 on the
    // canvas. A further entry would take 3 * kEntryStep.
    const EntrySpec column[] = {
        {"RateButton", "ui/star.svg", "RateUs", kEntryStep, &menu.RateButton},
        {"PolicyButton", "ui/privacy.svg", "VisitPrivacy", 2 * kEntryStep, &menu.PolicyButton},
    };
    for (const EntrySpec& e : column) {
        // No position is set in this definition; `openY` reaches the entry only as the end of its
        // slide.
        Button& entry = MakeButton(engine, entries, [&] {
            ButtonDef d;
            d.name = e.name;
            d.icon = e.icon;
            d.size = {kRoundButton, kRoundButton};
            d.style = ButtonStyle::Gold;
            d.target = &menu;
            d.operation = e.operation;
            return d;
        }());
        // Slides out of the menu button each time the menu opens; MenuBtn slides it home.
        TweenAnimation& slide = entry.Object().Add<TweenAnimation>();
        // The move is local, so the end value counts from the entries group and still fits if
        // kMenuCorner changes.
        slide.kind = TweenAnimationKind::LocalMove;
        slide.endValue = {0, e.openY, 0};
        slide.duration = kEntrySlideTime;
        *e.field = &entry.Object();
    }
    // The group is hidden only after it has been filled, so the scene starts with the menu closed.
    entries.SetActive(false);

    // The settings button is a child of the holder, not of the entries, so it remains visible
    // while they are hidden. Being made after them it also lies on top, and the column slides out
    // from beneath it.
    Button& button = MakeButton(engine, holder, [&] {
        ButtonDef d;
        d.name = "MenuButton";
        d.icon = "ui/settings.svg";
        d.size = {kRoundButton, kRoundButton};
        d.style = ButtonStyle::Violet;
        d.target = &menu;
        d.operation = "MenuBtn";
        return d;
    }());
    menu.MenuButton = &button;

    // The click has its own object under the holder, outside the entries group, so hiding the
    // entries does not switch its source off.
    AudioSystem& audio = engine.System<AudioSystem>();
    AudioSource& click = engine.CreateObject("BTN", &holder.GetTransform()).Add<AudioSource>();
    click.clip = audio.LoadClip("sounds/tap_click.wav");
    menu.BTN = &click;
    // The music source belongs to SoundManager. When there is no instance, BG is left as it was.
    if (SoundManager* sounds = SoundManager::instance.Get()) menu.BG = sounds->BG.Get();
}

// Today's prize: the calendar panel and the button that opens it.
void BuildDailyReward(Engine& engine, SceneObject& canvas) {
    // The panel has to exist before its button, since the button's target is the DailyRewardView
    // on it. That order would leave the button on top, hence the reordering at the end.
    SceneObject& panel = MakeDailyRewardPanel(engine, canvas);
    MakeButton(engine, canvas, [&] {
        ButtonDef d;
        d.name = "DailyRewardButton";
        d.label = "Daily reward";
        d.icon = "ui/coin.svg";
        d.position = {0, 90};
        d.size = {480, 130};
        d.style = ButtonStyle::Gold;
        d.target = panel.Get<DailyRewardView>();
        d.operation = "OpenDailyReward";
        return d;
    }());
    panel.GetTransform().SetAsLastSibling();  // over the button that opens it
}

// The notice a new player meets first; accepting it shows the play buttons.
void BuildPrivacyNotice(Engine& engine, SceneObject& canvas, Home& home) {
    // Everything on the card is placed from its centre, and the card reaches 550 units up and
    // down. The picture covers y 50 to 390, the text -215 to 35, Accept -375 to -225 and the
    // policy button -520 to -400. Only 10 units lie between text and Accept, so longer wording
    // needs a new layout.
    PanelParts parts = MakePanel(engine, canvas, [&] {
        PanelDef d;
        d.name = "Set1";
        d.title = "Your privacy";
        d.size = {880, 1100};
        return d;
    }());
    // The behaviour sits on the backdrop and is handed both backdrop and card; the two buttons
    // below call it, not Home.
    PanalBehaviour& panel = parts.backdrop->Add<PanalBehaviour>();
    panel.panal = parts.card;
    panel.panalbg = parts.backdrop;
    Kit::MakePicture(engine, *parts.card, "PrivacyPicture", "front/panels/privacy.svg", {0, 220},
                     {420, 340});
    MakeText(engine, *parts.card, "PrivacyText",
             "Case Studio keeps your progress on this phone and counts how levels are played "
             "to make the game better. Read how in our privacy policy.",
             {0, -90}, {760, 250}, Kit::kSmallTextSize, Kit::Ink);
    MakeButton(engine, *parts.card, [&] {
        ButtonDef d;
        d.name = "Accept";
        d.label = "Accept";
        d.icon = "ui/check.svg";
        d.position = {0, -300};
        d.size = {520, 150};
        d.style = ButtonStyle::Green;
        d.target = &panel;
        d.operation = "AccaptPrivacy";
        return d;
    }());
    MakeButton(engine, *parts.card, [&] {
        ButtonDef d;
        d.name = "ReadPolicy";
        d.label = "Read the policy";
        d.position = {0, -460};
        d.size = {520, 120};
        d.style = ButtonStyle::Violet;
        d.fontSize = Kit::kSmallTextSize;
        d.target = &panel;
        d.operation = "VisitPrivacy";
        return d;
    }());
    // Home gets the backdrop, the root of the whole notice, so switching Set1 covers the card as
    // well.
    home.Set1 = parts.backdrop;
}
}  // namespace

// Home is added first because the builders below write their objects into its fields. The order of
// the calls is also the drawing order, as later children lie over earlier ones: the privacy notice
// must come after the buttons and the daily reward panel it covers, and the exit panel after the
// notice.
void BuildHome(Engine& engine) {
    SceneObject& canvas = MenuCanvas(engine, "front/backgrounds/home.svg");
    Home& home = canvas.Add<Home>();
    Kit::MakePicture(engine, canvas, "Title", "front/home/title.svg", {0, 430}, {760, 380});
    BuildSoundToggle(engine, canvas, home);
    AddCoinCounter(engine, canvas, kHalfWidth - 190);
    BuildPlayButtons(engine, canvas, home);
    BuildSettingsMenu(engine, canvas);
    BuildDailyReward(engine, canvas);
    BuildPrivacyNotice(engine, canvas, home);
    AddMenuMusic(engine, canvas);
    AddExitPanel(engine, canvas);
    AddAdvertTimers(engine);
}

}  // namespace cs
