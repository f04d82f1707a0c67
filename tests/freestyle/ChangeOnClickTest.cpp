// The colour and pattern buttons: the bottle leaves the list once and pops at every press, a
// colour reaches everything the paint uses, a pattern shows the cutter, a missing reference
// changes nothing; and the spray bottle ignores a drag whose press the input gate refused.
#include <gtest/gtest.h>

#include "ads/VideoPanals.h"
#include "freestyle/ChangeOnClick.h"
#include "freestyle/FreeStyle.h"
#include "level/DragScript.h"
#include "level/collisionScript.h"
#include "platform/anim/Particles.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/render/MaskInteraction.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/ScrollView.h"
#include "testworld/TestWorld.h"

namespace cs {
namespace {

// A colour button over a bottle that waits in a list, with the paint's pieces.
struct ColourRig {
    // Members are initialised in the order they are declared, so the world must stay first, and
    // the list must come before the bottle that is created under it. Destruction runs in reverse,
    // which lets the world go last.
    TestWorld world;
    SceneObject& list = world.Create("List");
    SceneObject& bottle = world.Create("Bottle", &list);
    SceneObject& mist = world.Create("Mist");
    SceneObject& paintTemplate = world.Create("Template");
    SceneObject& contact = world.Create("Contact");
    SceneObject& button = world.Create("Button");
    ChangeOnClick* change = nullptr;
    ParticleSystem* particles = nullptr;
    collisionScript* paint = nullptr;
    ScrollView* scroll = nullptr;

    ColourRig() {
        list.GetTransform().SetPosition({2, -3, 0});
        // A starting scale of 0.3 lies well away from the 0.4 at which the pop settles, so an
        // untouched bottle cannot pass the scale checks.
        bottle.GetTransform().SetLocalScale({0.3f, 0.3f, 1});
        bottle.Add<SpriteRenderer>();
        mist.Add<SpriteRenderer>();
        paintTemplate.Add<SpriteRenderer>();
        particles = &world.Create("Particles").Add<ParticleSystem>();
        paint = &contact.Add<collisionScript>();
        scroll = &list.Add<ScrollView>();
        // Switched off here so that a test can see the first press switch it on.
        scroll->SetEnabled(false);
        change = &button.Add<ChangeOnClick>();
        // Selects the colour branch; the pattern test sets `Pattren` instead.
        change->paint = true;
        change->target = &bottle;
        change->sprayParticals = particles;
        change->paintcolor = Color{0.1f, 0.8f, 0.5f, 1};
        change->spot = mist.Get<SpriteRenderer>();
        change->colorPrefab = &paintTemplate;
        change->sprayCollider = paint;
        change->scrollRect = scroll;
        // One frame passes so the components can start before anything is pressed.
        world.Frames(1);
    }
    // A press runs both handlers, ChangeScale first. A test that is only about the look calls
    // changeimage alone.
    void Press() {
        change->ChangeScale();
        change->changeimage();
    }
};

// Only x and y are compared; z plays no part in the pop.
void ExpectScale(const Transform& t, float scale, float tolerance = 1e-4f) {
    EXPECT_NEAR(t.LocalScale().x, scale, tolerance);
    EXPECT_NEAR(t.LocalScale().y, scale, tolerance);
}

TEST(ChangeOnClickBottle, LeavesTheListOnTheFirstPressAndPopsAtEveryPress) {
    ColourRig rig;
    Transform& bottle = rig.bottle.GetTransform();
    rig.Press();
    EXPECT_EQ(bottle.Parent(), nullptr);
    EXPECT_TRUE(rig.scroll->Enabled());
    // Cleared by the first press. The second press further down then leaves the bottle's position
    // alone and only repeats the pop.
    EXPECT_FALSE(rig.change->CallOnlyOnce);
    // The bottle is in its place as soon as the press returns, before any frame has run.
    EXPECT_FLOAT_EQ(bottle.Position().x, ChangeOnClick::kBottlePlace.x);
    EXPECT_FLOAT_EQ(bottle.Position().y, ChangeOnClick::kBottlePlace.y);
    rig.world.Frames(1);
    EXPECT_GT(bottle.LocalScale().x, 0.44f) << "the pop starts big";
    // One frame of the pop has already run, so it is taken off to land on the middle. A linear pop
    // from 0.45 to 0.4 is at 0.425 there.
    rig.world.Seconds(ChangeOnClick::kPopTime / 2 - 1.0 / 60);
    ExpectScale(bottle, 0.425f, 0.004f);  // linear: half way half way
    // Together with the steps above this is about one and a half pop times, so the scale has
    // settled.
    rig.world.Seconds(ChangeOnClick::kPopTime);
    ExpectScale(bottle, 0.4f);

    // Moved by the player, the bottle stays where it is at the next colour; it only pops.
    bottle.SetPosition({0.5f, 0.5f, 0});
    rig.Press();
    EXPECT_FLOAT_EQ(bottle.Position().x, 0.5f);
    EXPECT_FLOAT_EQ(bottle.Position().y, 0.5f);
    rig.world.Frames(1);
    EXPECT_GT(bottle.LocalScale().x, 0.44f);
    rig.world.Seconds(ChangeOnClick::kPopTime + 0.05);
    ExpectScale(bottle, 0.4f);
}

TEST(ChangeOnClickColour, ReachesEverythingThePaintUses) {
    ColourRig rig;
    SceneObject& controllerObject = rig.world.Create("FreeStyle");
    // The controller stays inactive until its collider list is filled, so it starts with the body
    // part already known.
    controllerObject.SetActive(false);
    auto& controller = controllerObject.Add<FreeStyle>();
    SceneObject& bodyPart = rig.world.Create("BodyPart");
    auto& bodyBox = bodyPart.Add<BoxCollider>();
    // This collider and the laid spot's one below begin disabled, so finding them enabled
    // afterwards can only be the work of the press.
    bodyBox.SetEnabled(false);
    controller.colliders.push_back(&bodyBox);
    controllerObject.SetActive(true);
    SceneObject& laid = rig.world.Create("White1");
    auto& laidBox = laid.Add<BoxCollider>();
    laidBox.SetEnabled(false);
    rig.paint->colorClones.push_back(&laidBox);
    // Hidden beforehand so that the check on ActiveSelf shows the press brings the bottle into
    // view.
    rig.bottle.SetActive(false);
    // The bare controller complains of what it lacks when it starts; the press adds nothing.
    const size_t errorsBefore = rig.world.Errors().size();

    rig.Press();
    const Color colour = rig.change->paintcolor;
    EXPECT_TRUE(rig.bottle.ActiveSelf());
    // The start colour is a range; setting both ends to the same colour leaves no variation
    // between particles.
    EXPECT_EQ(rig.particles->startColor.min, colour);
    EXPECT_EQ(rig.particles->startColor.max, colour);
    ASSERT_TRUE(rig.particles->colorOverLifetimeEnabled);
    // Over a particle's life the colour stays the same and only the alpha falls, from 1 at birth
    // to 0 at the end.
    Color born = rig.particles->colorOverLifetime.Evaluate(0);
    Color dying = rig.particles->colorOverLifetime.Evaluate(1);
    EXPECT_FLOAT_EQ(born.g, colour.g);
    EXPECT_FLOAT_EQ(born.a, 1);
    EXPECT_FLOAT_EQ(dying.b, colour.b);
    EXPECT_FLOAT_EQ(dying.a, 0);
    // The mist is recoloured while hidden, so it already has the right colour when it is next
    // shown.
    EXPECT_FALSE(rig.mist.ActiveSelf());
    EXPECT_EQ(rig.mist.Get<SpriteRenderer>()->GetColor(), colour);
    EXPECT_EQ(rig.paintTemplate.Get<SpriteRenderer>()->GetColor(), colour);
    EXPECT_EQ(rig.paint->bottleColor, colour);
    EXPECT_TRUE(laidBox.Enabled()) << "laid spots take the colour when sprayed again";
    EXPECT_TRUE(bodyBox.Enabled());
    EXPECT_EQ(rig.world.Errors().size(), errorsBefore) << rig.world.Errors().back();
}

TEST(ChangeOnClickColour, AMissingReferenceChangesNothing) {
    ColourRig rig;
    auto picture = std::make_shared<Sprite>();
    rig.change->photo = picture;
    // One missing reference must stop the whole change, not just its own part. The bottle
    // therefore keeps its empty sprite although `photo` is set, and the particles keep their old
    // colour.
    rig.change->sprayCollider = nullptr;
    rig.change->changeimage();
    EXPECT_EQ(rig.bottle.Get<SpriteRenderer>()->GetSprite(), nullptr);
    EXPECT_NE(rig.particles->startColor.min, rig.change->paintcolor);
    ASSERT_EQ(rig.world.Errors().size(), 1u);
    EXPECT_NE(rig.world.Errors()[0].find("sprayCollider"), std::string::npos)
        << rig.world.Errors()[0];
}

TEST(ChangeOnClickPattern, ShowsTheCutterAndThePatternWhole) {
    TestWorld world;
    SceneObject& pattern = world.Create("Pattern");
    auto& patternPicture = pattern.Add<SpriteRenderer>();
    // Starts out visible only inside a mask; the press must lift that, or the pattern would show
    // only where a mask covers it.
    patternPicture.SetMaskInteraction(MaskInteraction::VisibleInsideMask);
    pattern.SetActive(false);
    SceneObject& cutter = world.Create("Cutter");
    auto& cutterPicture = cutter.Add<SpriteRenderer>();
    // The cutter begins fully transparent with its collider off, so both the fade and the enabling
    // can be observed.
    cutterPicture.SetAlpha(0);
    auto& cutterBox = cutter.Add<BoxCollider>();
    cutterBox.SetEnabled(false);
    auto& change = world.Create("PatternButton").Add<ChangeOnClick>();
    change.Pattren = true;
    change.target = &pattern;
    change.Cutter = &cutter;
    change.photo = std::make_shared<Sprite>();
    world.Frames(1);

    change.changeimage();
    EXPECT_TRUE(pattern.ActiveSelf());
    EXPECT_EQ(patternPicture.GetSprite(), change.photo);
    EXPECT_EQ(patternPicture.GetMaskInteraction(), MaskInteraction::None);
    // The collider is on at once, without waiting for the fade to finish.
    EXPECT_TRUE(cutterBox.Enabled());
    world.Seconds(ChangeOnClick::kCutterFadeTime / 2);
    // The bounds are loose on purpose: they show that the fade is under way without fixing its
    // curve.
    EXPECT_GT(cutterPicture.GetColor().a, 0.2f);
    EXPECT_LT(cutterPicture.GetColor().a, 1);
    world.Seconds(ChangeOnClick::kCutterFadeTime);
    EXPECT_FLOAT_EQ(cutterPicture.GetColor().a, 1);
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(world.Errors().empty()) << world.Errors().front();
}

TEST(SprayBottleGate, ADragAfterARefusedPressLeavesTheBottleWhereItIs) {
    TestWorld world;
    SceneObject& bottle = world.Create("Bottle");
    bottle.Add<BoxCollider>().SetSize({1, 1});
    SceneObject& nozzle = world.Create("Nozzle", &bottle);
    auto& spray = nozzle.Add<CircleCollider>();
    // Off at the start, so the check after the drag shows that the refused press did not turn the
    // spray on.
    spray.SetEnabled(false);
    auto& drag = bottle.Add<DragScript>();
    drag.ColliderCircle = &spray;
    drag.ps = &nozzle.Add<ParticleSystem>();
    drag.spot = &world.Create("Mist").Add<SpriteRenderer>();
    world.Frames(2);

    // The gate is closed only for the moment of the press. It is open again before the finger
    // moves, so what holds the bottle still is the refusal remembered from the press, not the
    // state of the gate during the drag.
    VideoPanals::touch = false;
    world.PressAt({0, 0, 0});
    VideoPanals::touch = true;  // the panel closes while the finger is still down
    world.MoveTo({1.5f, 1, 0}, 5);
    Vec3 at = bottle.GetTransform().Position();
    EXPECT_FLOAT_EQ(at.x, 0);
    EXPECT_FLOAT_EQ(at.y, 0);
    EXPECT_FALSE(spray.Enabled());
    // The refused press lasts until the finger lifts; only a new press can pick the bottle up.
    world.Release();

    // The next press is let through and the bottle follows.
    world.PressAt({0, 0, 0});
    world.MoveTo({1.5f, 1, 0}, 5);
    // The same path as before now carries the bottle along, which shows that the earlier
    // standstill came from the gate and not from the setup.
    EXPECT_NEAR(bottle.GetTransform().Position().x, 1.5f, 0.05f);
    world.Release();
}

}  // namespace
}  // namespace cs
