/*
 * Builds the shop-counter scene as one tree under a root object and wires the CutScene controller
 * to the parts it moves. The controller is created early but kept inactive while the sounds,
 * bubble, dialogue, customers and cover are made and handed to it, and it is switched on last.
 * Timing runs through animation events: the bubble and the thanks pop-up each carry a clip whose
 * events go through a CutSceneCue to the controller by operation name. Parts that come and go,
 * such as the bubble, the cover and the start card, are switched off as soon as they are set up.
 */
#include <string>

#include "effects/TypeWriter.h"
#include "level/DragPhone.h"
#include "menus/CutScene.h"
#include "menus/indicatorScript.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/base/Assert.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Assets.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/KitButton.h"
#include "platform/ui/KitShapes.h"
#include "platform/ui/KitStyle.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "scenes/Drawn.h"
#include "scenes/PersistentSingletons.h"
#include "scenes/cut/LevelCut.h"
#include "scenes/menus/MenuParts.h"

namespace cs {
namespace levelcut {
namespace {

// At 192 pixels a unit the screen is 1080 / 192 = 5.625 units wide, and with the origin in its
// middle the bottom edge lies at -960 / 192 = -5.
constexpr float kScreenWidth = 1080 * kPixel;
constexpr float kScreenBottom = -960 * kPixel;

constexpr Vec3 kBubbleAt{1.3f, 2.65f, 0};
constexpr Vec3 kCaseInBubble{22 * kPixel, 14 * kPixel, 0};  // local: the bubble's room
constexpr float kCaseInBubbleScale = 0.85f;
constexpr Vec3 kCoverRest{-1.35f, -3.75f, 0};
// Both cover boxes are in the cover's local units and shrink with its scale of 0.7: this one comes
// to about 0.73 by 1.46 world units, the touch box below to 0.42 by 0.7.
constexpr Vec2 kCoverPressBox{200 * kPixel, 400 * kPixel};  // the case picture, before scale
constexpr Vec2 kCoverTouchBox{0.6f, 1.0f};                  // what must reach the phone
constexpr Vec2 kPhoneSpotBox{0.9f, 1.6f};
constexpr Vec3 kHintOnCover{0.1f, -0.3f, 0};              // local to the cover: the fingertip on it
// A pivot counts up from the bottom, so a fingertip 82 pixels from the left and 10 below the top
// of a 200-pixel picture becomes (0.41, 0.95).
constexpr Vec2 kFingertip{82.0f / 200, 1 - 10.0f / 200};  // of hand.svg, from its bottom left
constexpr float kHintRepeat = 4.5f;                       // seconds between two hints
constexpr Vec3 kThanksAt{-1.25f, 2.2f, 0};
constexpr Vec3 kPanelAt{0, -1.05f, 0};  // below the face, above the request

constexpr int kCanvasOrder = 20;
constexpr Vec2 kDialogueAt{0, -640};  // canvas units: on the counter's front
constexpr Vec2 kDialogueSize{940, 150};
constexpr Vec2 kNextAt{0, 150};
constexpr Vec2 kNextSize{600, 170};
constexpr int kSpeechTextSize = 48;
const Color kSpeechColour{1, 1, 1, 0.95f};

constexpr float kPopSeconds = 0.35f;
constexpr float kRequestVoiceAt = kPopSeconds;
// Also the length of the bubble's clip, because PopsUp ends a clip at its second event. Keep it
// later than kPopSeconds, or the bubble has no time to finish growing.
constexpr float kRequestDoneAt = 2.6f;  // the request has been spoken: on to the level
constexpr float kThanksVoiceAt = kPopSeconds;
constexpr float kThanksDoneAt = 1.0f;

const char* const kRequest = "Can you decorate my phone case?";
// The typing waits from the moment the dialogue is shown, the voice from the start of the bubble's
// clip, so the two meet only if both objects are shown together.
constexpr float kTypeFrom = kRequestVoiceAt;  // the words come with the voice

// The request types itself each time the dialogue shows.
class TypedWhenShown : public Behaviour {
public:
    Handle<UiText> line;
    std::string words;
    float wait = 0;

    void OnEnabled() override {
        UiText* text = line.Get();
        CS_FAIL_IF(!text, "TypedWhenShown on '", Object().Name(), "': line is not set or is gone");
        // The line is built holding the whole request and may still hold it from the last showing,
        // so it is emptied before the typing starts.
        text->SetText("");
        HelperFunctions::TypeWriter::Type(*text, words, wait, false);
    }
    void RequireFields(RequiredFields& fields) const override { fields.Need("line", line); }
};

// The animation events of the bubble and the thanks pop-up reach the cut scene through this:
// an animator calls operations on its own object.
class CutSceneCue : public Behaviour {
public:
    Handle<CutScene> cut;

    void PlayVoiceOver() { Forward("PlayVoiceOver"); }
    void MoveWithDely() { Forward("MoveWithDely"); }
    void PlayThanks() { Forward("PlayThanks"); }
    void ReturnAnimation() { Forward("ReturnAnimation"); }

    void RequireFields(RequiredFields& fields) const override { fields.Need("cut", cut); }
    const OperationTable* Operations() const override {
        // Events find these operations by string, so each name must match what PopsUp is given;
        // the compiler does not notice a misspelling. The table is static, built on the first call
        // and shared by every cue.
        static const OperationTable table =
            OperationTable::Of<CutSceneCue>()
                .Add("PlayVoiceOver", &CutSceneCue::PlayVoiceOver)
                .Add("MoveWithDely", &CutSceneCue::MoveWithDely)
                .Add("PlayThanks", &CutSceneCue::PlayThanks)
                .Add("ReturnAnimation", &CutSceneCue::ReturnAnimation);
        return &table;
    }

private:
    // The name is passed on unchanged, so CutScene has to offer an operation with the same name.
    // If the controller is already gone, the event is dropped.
    void Forward(const char* operation) {
        if (CutScene* scene = cut.Get()) scene->CallOperation(operation);
    }
};

AudioSource& Sound(Engine& engine, Transform& parent, const char* name, const char* path) {
    auto& source = engine.CreateObject(name, &parent).Add<AudioSource>();
    source.clip = engine.System<AudioSystem>().LoadClip(path);
    return source;
}

// A pop-up that grows in and calls two cut-scene moments on the way.
void PopsUp(SceneObject& popup, CutScene& cut, float firstAt, const char* first, float secondAt,
            const char* second) {
    AnimationClip clip;
    clip.name = "Pop";
    // The clip ends on its second event. The bubble overshoots to 1.1 at 0.245 s, settles at 1 at
    // 0.35 s as the voice event fires, then holds still until 2.6 s. The thanks pop-up grows the
    // same way but ends at 1.0 s. A secondAt below 0.35 would leave the last scale key beyond the
    // end of the clip.
    clip.duration = secondAt;
    clip.Track(AnimProperty::LocalScale, "",
               {{0, Vec3{0, 0, 1}},
                {kPopSeconds * 0.7f, Vec3{1.1f, 1.1f, 1}},
                {kPopSeconds, Vec3{1, 1, 1}}});
    clip.Event(firstAt, first).Event(secondAt, second);
    popup.Add<Animator>().AddState(std::move(clip));
    popup.Add<CutSceneCue>().cut = &cut;
}

// Pads the number to two digits: level 7 gives case_07.svg and level 12 gives case_12.svg.
std::string CasePath(int level) {
    return std::string("front/cases/case_") + (level < 10 ? "0" : "") + std::to_string(level) +
           ".svg";
}

}  // namespace
}  // namespace levelcut

void BuildLevelCutScene(Engine& engine) {
    using namespace levelcut;
    EnsurePersistentSingletons(engine);
    Renderer& renderer = engine.System<Renderer>();
    renderer.SetClearColor(Color::Hex("#FDE7EF"));
    Assets& assets = renderer.GetAssets();
    SpriteOptions plain;
    plain.pixelsPerUnit = kReferencePixelsPerUnit;

    SceneObject& root = engine.CreateObject(kLevelCutScene);
    Transform* stage = &root.GetTransform();
    // The controller waits inactive until every reference is wired.
    SceneObject& controller = engine.CreateObject("CutScene", stage);
    controller.SetActive(false);
    CutScene& cut = controller.Add<CutScene>();
    // Filled in level order, so an index into Cases is also the number in the file name. DragPhone
    // is given this list further down, so it has to be complete before then.
    for (int level = 0; level < CutScene::kListSize; ++level)
        cut.Cases.push_back(assets.LoadSprite(CasePath(level), plain));

    // ---- the shop: the street behind, the counter in front of the customer ----
    Drawn(engine, "Shop", stage, assets.LoadSprite("front/backgrounds/shop_street.svg", plain),
          kBackdropOrder);
    SpritePtr counterPicture = assets.LoadSprite("front/cut/counter.svg", plain);
    SceneObject& counter = Drawn(engine, "Counter", stage, counterPicture, kCounterOrder);
    {
        // As wide as the screen, standing on its bottom edge, whatever size it was drawn.
        const Vec2 drawn = counterPicture->Size();
        // A picture 2.8125 units wide and 1 unit tall gets scale 5.625 / 2.8125 = 2, and its
        // centre goes to -5 + 1 * 2 / 2 = -4, which puts its lower edge on the screen's. A width
        // of zero keeps scale 1 instead of dividing by it.
        const float scale = drawn.x > 0 ? kScreenWidth / drawn.x : 1;
        counter.GetTransform().SetLocalScale({scale, scale, 1});
        counter.GetTransform().SetLocalPosition({0, kScreenBottom + drawn.y * scale / 2, 0});
    }

    // ---- sounds ----
    SceneObject& audio = engine.CreateObject("Audio", stage);
    Transform& sounds = audio.GetTransform();
    cut.Man = &Sound(engine, sounds, "Man", "sounds/voice_man_ask.wav");
    cut.Women = &Sound(engine, sounds, "Women", "sounds/voice_woman_ask.wav");
    cut.ManThanks = &Sound(engine, sounds, "ManThanks", "sounds/voice_man_thanks.wav");
    cut.WomenThanks = &Sound(engine, sounds, "WomenThanks", "sounds/voice_woman_thanks.wav");
    AudioSource& steps = Sound(engine, sounds, "Steps", "sounds/footsteps.wav");
    // Looped so that a short clip can last through a walk of any length; it plays on until
    // something stops it. The customers get this source through CustomerShared.
    steps.loop = true;
    AudioSource& applying = Sound(engine, sounds, "Applying", "sounds/apply.wav");
    AudioSource& pickup = Sound(engine, sounds, "Pickup", "sounds/pickup.wav");

    // ---- the thought bubble with the case asked for ----
    SceneObject& bubble = Drawn(engine, "Thought", stage,
                                assets.LoadSprite("front/cut/bubble.svg", plain), kBubbleOrder);
    bubble.GetTransform().SetLocalPosition(kBubbleAt);
    // Made without a sprite, since the case asked for is not known while the scene is being built.
    // The controller reaches the renderer's object through cut.target.
    SceneObject& asked =
        Drawn(engine, "RequestedCase", &bubble.GetTransform(), nullptr, kBubbleCaseOrder);
    asked.GetTransform().SetLocalPosition(kCaseInBubble);
    asked.GetTransform().SetLocalScale({kCaseInBubbleScale, kCaseInBubbleScale, 1});
    cut.target = &asked;
    PopsUp(bubble, cut, kRequestVoiceAt, "PlayVoiceOver", kRequestDoneAt, "MoveWithDely");
    bubble.SetActive(false);

    // ---- what is said, and the Next button ----
    Canvas& canvas = CreateCanvas(engine, "CutCanvas", kCanvasOrder);
    canvas.GetTransform().SetParent(stage, false);
    SceneObject& dialogue = Kit::MakeRoundedRect(engine, canvas.Object(), "Dialogue", kDialogueAt,
                                                 kDialogueSize, Kit::kCardRadius, kSpeechColour);
    {
        SceneObject& line = CreateUiElement(engine, dialogue, Stretched("Line"));
        auto& text = line.Add<UiText>(kRequest);
        text.fontSize = kSpeechTextSize;
        text.SetColor(Kit::Ink);
        auto& typed = dialogue.Add<TypedWhenShown>();
        typed.line = &text;
        typed.words = kRequest;
        typed.wait = kTypeFrom;
    }
    dialogue.SetActive(false);

    ButtonDef nextDef;
    nextDef.name = "Next";
    nextDef.label = "Next customer";
    nextDef.icon = "ui/play.svg";
    nextDef.position = kNextAt;
    nextDef.size = kNextSize;
    nextDef.style = ButtonStyle::Pink;
    nextDef.fontSize = Kit::kButtonTextSize;
    // The button holds the controller and the operation's name, so renaming NextCustomer in
    // CutScene means changing the string here too.
    nextDef.target = &cut;
    nextDef.operation = "NextCustomer";
    SceneObject& next = MakeButton(engine, canvas.Object(), nextDef).Object();
    next.SetActive(false);

    // ---- the customers ----
    SceneObject& people = engine.CreateObject("Customers", stage);
    // Under this scale customer positions are plain pixels: a walk of 1000 covers about 5.2 world
    // units. BuildCustomers scales each figure back up by 1 / kPixel, so the pictures keep their
    // normal size.
    people.GetTransform().SetLocalScale({kPixel, kPixel, 1});
    // Has to follow the bubble, dialogue, Next button and footsteps, because each customer stores
    // pointers to all four. It appends to cut.Characters and cut.Phones, so calling it twice would
    // double both lists.
    BuildCustomers(engine, people.GetTransform(), cut, {&bubble, &dialogue, &next, &steps});

    // ---- the hand-over: the phone's place, the cover, the hint, the thanks ----
    SceneObject& spot = engine.CreateObject("PhoneSpot", stage);
    spot.SetTag(DragPhone::kTargetTag);
    // Works out at about (0.73, -0.94): the body centre at y -1.30, the hand 0.73 to the right and
    // 0.26 down, then 0.62 up for the held phone. BuildCustomers places the phones from the same
    // constants, so moving the hand moves both together.
    spot.GetTransform().SetLocalPosition(PhoneAtCounter());
    spot.Add<BoxCollider>().SetSize(kPhoneSpotBox);

    SceneObject& thanks = Drawn(engine, "ThanksPop", stage,
                                assets.LoadSprite("front/cut/thanks.svg", plain), kThanksOrder);
    thanks.GetTransform().SetLocalPosition(kThanksAt);
    PopsUp(thanks, cut, kThanksVoiceAt, "PlayThanks", kThanksDoneAt, "ReturnAnimation");
    thanks.SetActive(false);
    cut.tankUpPopup = &thanks;

    SceneObject& cover = Drawn(engine, "CompletePhone", stage, nullptr, kCoverOrder);
    cover.GetTransform().SetLocalPosition(kCoverRest);
    cover.GetTransform().SetLocalScale({kPhoneScale, kPhoneScale, 1});
    // The cover carries two colliders: this solid one spans the whole case picture for pressing,
    // while the smaller trigger after it is what has to meet the phone's place. The cover must
    // therefore be brought well over the phone, not just touch it with an edge.
    cover.Add<BoxCollider>().SetSize(kCoverPressBox);
    auto& touch = cover.Add<BoxCollider>();
    touch.SetSize(kCoverTouchBox);
    touch.SetTrigger(true);
    cut.CompletePhone = &cover;

    SpriteOptions fingertip = plain;
    fingertip.pivot = kFingertip;
    SceneObject& hint = Drawn(engine, "Indicator", &cover.GetTransform(),
                              assets.LoadSprite("front/cut/hand.svg", fingertip), kHintOrder);
    hint.GetTransform().SetLocalPosition(kHintOnCover);
    // Cancels the cover's scale of 0.7, so the hand shows at the size it was drawn while still
    // following the cover as its child.
    hint.GetTransform().SetLocalScale({1 / kPhoneScale, 1 / kPhoneScale, 1});
    // Hidden by alpha and not by SetActive, so the object and its script stay active whenever the
    // cover is.
    hint.Get<SpriteRenderer>()->SetAlpha(0);
    hint.Add<AudioSource>().clip = engine.System<AudioSystem>().LoadClip("sounds/hint.wav");
    auto& pointer = hint.Add<indicatorScript>();
    // The hint points at the same spot object that carries the target tag, so the place shown and
    // the place tested cannot drift apart.
    pointer.targetPosition = &spot;
    pointer.repeatTime = kHintRepeat;

    auto& handOver = cover.Add<DragPhone>();
    handOver.cut = &cut;
    handOver.Indicator = &hint;
    handOver.ThanksPop = &thanks;
    handOver.pickup = &pickup;
    handOver.Applying = &applying;
    handOver.Cases = cut.Cases;
    // Switches off the hint as well, because it is a child of the cover.
    cover.SetActive(false);

    // ---- the start card ----
    SceneObject& panel = Drawn(engine, "Panal", stage,
                               assets.LoadSprite("front/cut/panel_start.svg", plain), kPanelOrder);
    panel.GetTransform().SetLocalPosition(kPanelAt);
    panel.SetActive(false);
    cut.Panal = &panel;

    menu_parts::AddExitPanel(engine, canvas.Object());

    // Keep this last: the controller's lists, sounds and object pointers are all set by now, and a
    // field filled after this line could be missed by code that runs when the controller wakes.
    controller.SetActive(true);
}

void RegisterLevelCutScene(Engine& engine) {
    // Only ties the name to the builder; no scene object is created here.
    engine.Scenes().Register(kLevelCutScene, BuildLevelCutScene);
}

}  // namespace cs
