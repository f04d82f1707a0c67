// The "Demo" scene. A phone case (body, outline mask, lens on top) with a pattern sheet that
// slides under the mask, so only the part inside the case outline shows; the same sheet's
// shadow shows only outside the mask.
#include "scenes/DemoScene.h"

#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/render/Assets.h"
#include "platform/render/SpriteRenderer.h"

namespace cs {
namespace {

constexpr float kSwayAmplitude = 0.4f;  // case units (the sheet overlaps the case by 0.57)
constexpr float kSwayPeriod = 4.0f;     // seconds for one back-and-forth
constexpr float kCaseScale = 1.2f;      // of the drawn size

// Slides its object side to side about where it started.
class DemoSway : public Behaviour {
  public:
    float amplitude = kSwayAmplitude;
    float period = kSwayPeriod;

    void OnStarted() override { origin_ = GetTransform().LocalPosition(); }
    void OnFrame() override {
        time_ += Object().GetEngine().DeltaTime();
        float x = amplitude * std::sin(2 * kPi * time_ / period);
        GetTransform().SetLocalPosition({origin_.x + x, origin_.y - 0.5f * x, origin_.z});
    }

  private:
    Vec3 origin_;
    float time_ = 0;
};

SpriteRenderer& AddSprite(Engine& e, Transform& parent, const char* name, SpritePtr sprite,
                          int order) {
    auto& o = e.CreateObject(name, &parent);
    auto& sr = o.Add<SpriteRenderer>(std::move(sprite));
    sr.sortingOrder = order;
    return sr;
}

void BuildDemo(Engine& e) {
    Renderer* renderer = Renderer::Of(e);
    if (!renderer) return;
    renderer->SetClearColor(Color::Hex("#FFE8F1"));
    Assets& assets = renderer->GetAssets();
    SpriteOptions art;
    art.pixelsPerUnit = kReferencePixelsPerUnit;
    art.rasterScale = 0;  // what the screen needs

    auto& root = e.CreateObject("Demo");
    auto& phone = e.CreateObject("PhoneCase", &root.GetTransform());
    phone.GetTransform().SetLocalScale({kCaseScale, kCaseScale, 1});
    AddSprite(e, phone.GetTransform(), "CaseBody", assets.LoadSprite("cases/case0.svg", art), 0);

    // One outline mask per case; the pattern is tested against it.
    auto& mask = e.CreateObject("Mask", &phone.GetTransform());
    mask.Add<SpriteMask>(assets.LoadSprite("cases/case0_mask.svg", art));

    auto& pattern = AddSprite(e, phone.GetTransform(), "Pattern",
                              assets.LoadSprite("patterns/dots.svg", art), 1);
    pattern.maskInteraction = MaskInteraction::VisibleInsideMask;
    pattern.Object().Add<DemoSway>();

    // The sheet's faint shadow beyond the case edge: the other side of the same mask.
    auto& spill = AddSprite(e, pattern.GetTransform(), "PatternSpill", pattern.sprite, -1);
    spill.maskInteraction = MaskInteraction::VisibleOutsideMask;
    spill.color = {0.29f, 0.17f, 0.25f, 0.12f};

    AddSprite(e, phone.GetTransform(), "CaseTop", assets.LoadSprite("cases/case0_top.svg", art), 2);

    // ---- places for the other pieces of the engine ----
    // Interface (canvas): a filled image (progress bar), a text label and a button that
    //   plays a sound go under a canvas object here.
    // Animator: a state machine on "PhoneCase" with an event at the end of its wobble.
    // Particles: a sparkle particle system at the lens, sorting order 3.
}

}  // namespace

void RegisterDemoScene(Engine& engine) {
    engine.Scenes().Register("Demo", BuildDemo);
}

}  // namespace cs
