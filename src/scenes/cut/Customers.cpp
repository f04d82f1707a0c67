#include <string>

#include "effects/EyeBlink.h"
#include "menus/AfterCharacterAni.h"
#include "menus/CutScene.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Assets.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "scenes/Drawn.h"
#include "scenes/cut/LevelCut.h"

namespace cs::levelcut {
namespace {

constexpr float kStepSeconds = 0.325f;    // one step of the walk: the body bobs once
constexpr float kBobHeight = 14;          // pixels
constexpr float kPhoneLift = 0.62f;       // world units: the phone stands on the hand
constexpr float kWalkOutDistance = 1100;  // pixels, off to the right

// The body picture's centre, from its top left (pixels).
constexpr Vec2 kBodyCentre{kBodySize.x / 2, kBodySize.y / 2};

// Where the game stands a customer, local to the customers' space (pixels).
Vec3 CounterPlace(bool male) {
    return male ? CutScene::kManAtCounter : CutScene::kWomanAtCounter;
}

// The figure (body, head, phone) sits inside the customer so that both placings put the body
// on the same spot at the counter.
Vec3 FigureOffset(bool male) {
    const Vec3 place = CounterPlace(male);
    return {kStandAt.x / kPixel - place.x, kStandAt.y / kPixel - place.y, 0};
}

// A point of the body picture (pixels from its top left) in the figure's world units.
Vec3 OnBody(Vec2 pixel) {
    return {(pixel.x - kBodyCentre.x) * kPixel, (kBodyCentre.y - pixel.y) * kPixel, 0};
}

std::string Number(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

// The walk: the customer's place slides by `distance` pixels from `from`, and the figure bobs
// once a step, ending on its own rest height.
AnimationClip Walk(const std::string& name, Vec3 from, float distance, Vec3 figure,
                   const char* endEvent) {
    AnimationClip clip;
    clip.name = name;
    clip.duration = kWalkSeconds;
    clip.Track(AnimProperty::LocalPosition, "",
               {{0, from}, {kWalkSeconds, from + Vec3{distance, 0, 0}}});
    std::vector<Keyframe> bob;
    int step = 0;
    for (float t = 0; t < kWalkSeconds; t += kStepSeconds / 2, ++step)
        bob.emplace_back(t, figure + Vec3{0, step % 2 ? kBobHeight : 0, 0});
    bob.emplace_back(kWalkSeconds, figure);
    clip.Track(AnimProperty::LocalPosition, "Figure", std::move(bob));
    clip.Event(0, "AnimationStart").Event(kWalkSeconds, endEvent);
    return clip;
}

}  // namespace

Vec3 PhoneAtCounter() {
    return kStandAt + OnBody(kHand) + Vec3{0, kPhoneLift, 0};
}

void BuildCustomers(Engine& engine, Transform& parent, CutScene& cut,
                    const CustomerShared& shared) {
    Assets& assets = engine.System<Renderer>().GetAssets();
    SpriteOptions body;
    body.pixelsPerUnit = kReferencePixelsPerUnit;
    SpriteOptions head = body;
    head.pivot = {0.5f, 0};  // the neck
    const SpritePtr phonePicture = assets.LoadSprite("front/cut/phone.svg", body);

    for (int n = 0; n < CutScene::kListSize; ++n) {
        const bool male = n > 0 && n % 2 == 0;
        const std::string number = Number(n);
        SceneObject& customer = engine.CreateObject("Character" + std::to_string(n), &parent);
        customer.GetTransform().SetLocalPosition(CounterPlace(male));
        customer.SetActive(false);

        // The figure in world units, whatever the customers' space is.
        SceneObject& figure = engine.CreateObject("Figure", &customer.GetTransform());
        figure.GetTransform().SetLocalPosition(FigureOffset(male));
        figure.GetTransform().SetLocalScale({1 / kPixel, 1 / kPixel, 1});
        Transform& figureSpace = figure.GetTransform();

        SceneObject* phone = nullptr;
        if (n == 0) {
            // Never a customer of its own: only a phone where the hand would be.
            phone = &Drawn(engine, "Phone", figureSpace, nullptr, kPhoneOrder);
        } else {
            const std::string path = "front/customers/" + number;
            Drawn(engine, "Body", figureSpace, assets.LoadSprite(path + "_body.svg", body),
                  kBodyOrder);
            SceneObject& face = Drawn(engine, "Head", figureSpace,
                                      assets.LoadSprite(path + "_head.svg", head), kHeadOrder);
            face.GetTransform().SetLocalPosition(OnBody(kNeck));
            SceneObject& shut = Drawn(engine, "Blink", face.GetTransform(),
                                      assets.LoadSprite(path + "_blink.svg", head), kBlinkOrder);
            shut.SetActive(false);
            // The open eyes are painted on the head: only the shut ones come and go.
            face.Add<EyeBlink>().CloseEye_Parts = {&shut};
            phone = &Drawn(engine, "Phone", figureSpace, phonePicture, kPhoneOrder);
        }
        phone->GetTransform().SetLocalPosition(OnBody(kHand) + Vec3{0, kPhoneLift, 0});
        phone->GetTransform().SetLocalScale({kPhoneScale, kPhoneScale, 1});

        const Vec3 place = CounterPlace(male);
        const Vec3 offset = FigureOffset(male);
        auto& animator = customer.Add<Animator>();
        animator.AddState(
            Walk("Arrive", place - Vec3{kWalkDistance, 0, 0}, kWalkDistance, offset, "Thought"));
        animator.AddState(Walk(male ? CutScene::kManWalkOut : CutScene::kWomanWalkOut, place,
                               kWalkOutDistance, offset, "NextPerson"));

        auto& person = customer.Add<AfterCharacterAni>();
        person.Male = male;
        person.Thoughtobj = shared.thought;
        person.Dialoge = shared.dialogue;
        person.Next = shared.next;
        person.Steps = shared.steps;

        cut.Characters.push_back(&customer);
        cut.Phones.push_back(phone);
    }
}

}  // namespace cs::levelcut
