// Particle systems at the fixed 1/60 s step: emission by rate and bursts, lifetimes, Stop,
// colour over lifetime, simulation space; and the Gradient they colour with.
#include <gtest/gtest.h>

#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Particles.h"
#include "testworld/TestWorld.h"

namespace cs {
namespace {

constexpr float kStep = 1.0f / 60;  // seconds, TestWorld's fixed step

void ExpectColor(Color got, Color want) {
    EXPECT_NEAR(got.r, want.r, 1e-4);
    EXPECT_NEAR(got.g, want.g, 1e-4);
    EXPECT_NEAR(got.b, want.b, 1e-4);
    EXPECT_NEAR(got.a, want.a, 1e-4);
}

TEST(Gradient, EvaluatesAtKeysBetweenKeysAndBeyondThem) {
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1}, green{0, 1, 0, 1};
    // The keys are given out of order on purpose: sorted, they are red at 0, green at 0.5 and blue
    // at 1, with alpha 1 up to 0.2 falling to 0 at 1.
    Gradient g({{blue, 1.0f}, {red, 0.0f}, {green, 0.5f}}, {{1, 0.2f}, {0, 1.0f}});
    struct Case {
        float t;
        Color want;
    };
    for (Case c :
         {Case{0.0f, {1, 0, 0, 1}}, Case{0.5f, {0, 1, 0, 0.625f}}, Case{1.0f, {0, 0, 1, 0}},
          Case{0.25f, {0.5f, 0.5f, 0, 0.9375f}}, Case{0.75f, {0, 0.5f, 0.5f, 0.3125f}},
          Case{-3.0f, {1, 0, 0, 1}}, Case{7.0f, {0, 0, 1, 0}}}) {
        SCOPED_TRACE(c.t);
        // Colour and alpha have separate keys and are blended separately. At 0.25 the colour is
        // halfway from red to green, while alpha is 1 - 0.05 / 0.8 = 0.9375. Times outside 0 to 1
        // give the end values.
        ExpectColor(g.Evaluate(c.t), c.want);
    }
    g.mode = GradientMode::Fixed;
    ExpectColor(g.Evaluate(0.25f), {0, 1, 0, 0});  // the next keys' values, no blend
    // A gradient without keys is opaque white, so multiplying by it changes nothing. FadeOut keeps
    // its colour and takes alpha from 1 to 0.
    ExpectColor(Gradient().Evaluate(0.3f), {1, 1, 1, 1});
    ExpectColor(Gradient::FadeOut({0.2f, 0.4f, 0.6f, 1}).Evaluate(0.5f), {0.2f, 0.4f, 0.6f, 0.5f});
}

class ParticlesTest : public ::testing::Test {
protected:
    TestWorld w;

    // A new system that is not running yet, with long-lived, motionless particles.
    ParticleSystem& System(SceneObject* parent = nullptr) {
        SceneObject& obj = w.Create("Spray", parent);
        // The object is switched off while the system is set up, because showing it is what starts
        // a system with playOnAwake set. Callers can then change more fields before they call
        // Play.
        obj.SetActive(false);
        auto& ps = obj.Add<ParticleSystem>();
        ps.playOnAwake = false;
        // Particles that outlive the run let ParticleCount stand for the number emitted.
        ps.startLifetime = 100;
        ps.startSpeed = 0;
        ps.duration = 5;
        ps.rateOverTime = 0;
        obj.SetActive(true);
        return ps;
    }
    void Steps(int n) { w.Frames(n); }
};

TEST_F(ParticlesTest, EmitsByRateAndBurstsAtAFixedStep) {
    struct Case {
        // Shown by SCOPED_TRACE, so a failure names its row.
        const char* what;
        float rate;
        std::vector<ParticleBurst> bursts;
        float duration;
        bool looping;
        int steps;
        int want;
    };
    for (const Case& c : std::vector<Case>{
             {"rate for 1 s", 10, {}, 5, true, 60, 10},
             {"rate for 2.5 s", 10, {}, 5, true, 150, 25},
             {"rate across 1 s cycles", 10, {}, 1, true, 330, 55},
             {"rate stops at the end of a single cycle", 10, {}, 5, false, 600, 50},
             {"burst at the start", 0, {{0, 5}}, 5, true, 1, 5},
             {"burst later, repeated", 0, {{0.5f, 3, 2, 0.1f}}, 5, true, 40, 6},
             {"burst waits for its time", 0, {{0.5f, 3}}, 5, true, 29, 0},
             {"burst again in every cycle", 0, {{0, 5}}, 1, true, 63, 10},
             {"a single cycle bursts once", 0, {{0, 5}}, 1, false, 200, 5},
         }) {
        SCOPED_TRACE(c.what);
        auto& ps = System();
        ps.rateOverTime = c.rate;
        ps.bursts = c.bursts;
        ps.duration = c.duration;
        ps.looping = c.looping;
        ps.Play();
        Steps(c.steps);
        // At 10 per second, 330 steps are 5.5 s and give 55 across the cycle ends, while a single
        // 5 s cycle stops at 50 however long it runs. The burst {0.5, 3, 2, 0.1} fires 3 at 0.5 s
        // and 3 more at 0.6 s, both within 40 steps (0.667 s). 63 steps reach just into the second
        // 1 s cycle, so its burst has fired twice.
        EXPECT_EQ(ps.ParticleCount(), c.want);
        w.engine().Destroy(&ps.Object());
        Steps(1);
    }
}

TEST_F(ParticlesTest, ABurstOnAStepBoundaryFiresOnce) {
    w.engine().GetClock().UseFixedStep(0.25f);  // exact in binary: 0.5 s ends step 2
    auto& ps = System();
    ps.duration = 1;
    ps.bursts = {{0.5f, 3}};
    ps.Play();
    Steps(2);
    // A burst belongs to the step that begins at its time, not to the one that ends there. Step 2
    // ends at 0.5 s and emits nothing; step 3 emits the three.
    EXPECT_EQ(ps.ParticleCount(), 0);
    Steps(2);  // the cycle ends exactly at the end of step 4
    EXPECT_EQ(ps.ParticleCount(), 3);
    Steps(4);
    // Four more steps are the whole second cycle, which adds its own burst of 3.
    EXPECT_EQ(ps.ParticleCount(), 6);
}

TEST_F(ParticlesTest, ParticlesDieAtTheEndOfTheirLifetime) {
    auto& ps = System();
    ps.looping = false;
    ps.duration = 0.1f;
    ps.startLifetime = 0.55f;
    ps.bursts = {{0, 4}};
    ps.Play();
    Steps(1 + 30);  // emitted in the first step, then 0.5 s old
    EXPECT_EQ(ps.ParticleCount(), 4);
    // The 0.1 s cycle is long over, but a system counts as playing while particles of it are
    // alive.
    EXPECT_TRUE(ps.IsPlaying());
    Steps(4);  // 0.567 s old
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_FALSE(ps.IsPlaying());
}

TEST_F(ParticlesTest, StopEndsEmissionButLetsParticlesFinish) {
    auto& ps = System();
    ps.rateOverTime = 20;
    ps.startLifetime = 0.5f;
    ps.Play();
    Steps(60);
    int alive = ps.ParticleCount();
    // Old particles die as fast as new ones come, so the count settles at rate times lifetime, 20
    // * 0.5.
    EXPECT_EQ(alive, 10);  // 0.5 s worth at 20 per second
    ps.Stop();
    Steps(1);
    EXPECT_FALSE(ps.IsEmitting());
    EXPECT_TRUE(ps.IsPlaying());
    EXPECT_LT(ps.ParticleCount(), alive + 1);
    // With the step before, this is 31 steps since Stop, more than the 0.5 s (30 steps) that the
    // youngest particle has to live.
    Steps(30);
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_FALSE(ps.IsPlaying());

    ps.Play();
    Steps(6);
    EXPECT_EQ(ps.ParticleCount(), 2);  // Play after Stop starts a fresh emission
    ps.Clear();
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_TRUE(ps.IsPlaying());  // still emitting
}

TEST_F(ParticlesTest, NoMoreThanMaxParticlesLive) {
    auto& ps = System();
    ps.rateOverTime = 1000;
    ps.maxParticles = 7;
    ps.Play();
    Steps(30);
    // Without the limit 0.5 s would emit 500. None dies within the run, so no slot comes free
    // either.
    EXPECT_EQ(ps.ParticleCount(), 7);
}

TEST_F(ParticlesTest, ColourIsStartColourTimesTheGradientOverLifetime) {
    auto& ps = System();
    ps.startLifetime = 1;
    ps.startColor = Color{1, 0.5f, 1, 1};
    ps.colorOverLifetimeEnabled = true;
    // The gradient goes from white to green while alpha falls from 1 to 0. Halfway it is (0.5, 1,
    // 0.5, 0.5), and times the start colour that gives g = 1 * 0.5 = 0.5 and a = 0.5.
    ps.colorOverLifetime = Gradient({{{1, 1, 1, 1}, 0}, {{0, 1, 0, 1}, 1}}, {{1, 0}, {0, 1}});
    ps.bursts = {{0, 1}};
    ps.Play();
    Steps(1);
    // A particle has age 0 at the end of the step that emits it, so it still shows the gradient's
    // start.
    ExpectColor(ps.Particles()[0].color, {1, 0.5f, 1, 1});
    Steps(30);  // half its life
    Color c = ps.Particles()[0].color;
    EXPECT_NEAR(c.r, 0.5f, 1e-3);
    EXPECT_NEAR(c.g, 0.5f, 1e-3);
    EXPECT_NEAR(c.a, 0.5f, 1e-3);
    ps.colorOverLifetimeEnabled = false;
    Steps(1);
    // The start colour comes back whole, so the gradient is applied to it anew in each step and
    // not multiplied into the last result.
    ExpectColor(ps.Particles()[0].color, {1, 0.5f, 1, 1});
}

TEST_F(ParticlesTest, SpeedDirectionAndGravityMoveParticles) {
    auto& ps = System();
    ps.GetTransform().SetLocalRotation(90);  // the emitter's +y points to world -x
    ps.simulationSpace = SimulationSpace::World;
    ps.startSpeed = 6;
    ps.gravity = 10;
    ps.bursts = {{0, 1}};
    ps.Play();
    // The first step emits, and the next 60 move the particle for one second.
    Steps(1 + 60);
    const Particle& p = ps.Particles()[0];
    EXPECT_NEAR(p.velocity.x, -6, 1e-3);
    EXPECT_NEAR(p.velocity.y, -10, 1e-3);
    EXPECT_NEAR(p.position.x, -6, 1e-3);
    // Velocity changes before position in each step, so the fall is 10 / 3600 * (1 + 2 + ... + 60)
    // = 5.083, a little more than the 5 of the exact formula.
    EXPECT_NEAR(p.position.y, -10 * kStep * kStep * 60 * 61 / 2, 1e-3);  // stepped Euler
}

TEST_F(ParticlesTest, LocalParticlesFollowTheEmitterAndWorldParticlesStay) {
    for (SimulationSpace space : {SimulationSpace::Local, SimulationSpace::World}) {
        SceneObject& o = w.Create("Emitter");
        auto& ps = o.Add<ParticleSystem>();
        ps.simulationSpace = space;
        ps.startSpeed = 0;
        ps.startSize = 0.5f;
        ps.rateOverTime = 0;
        ps.bursts = {{0, 1}};
        // The particle has to be emitted while the object is still at the origin; the move and the
        // scaling come after.
        w.Frames(1);
        o.GetTransform().SetLocalPosition({3, 4, 0});
        o.GetTransform().SetLocalScale({2, 2, 1});
        std::vector<ParticleQuad> quads;
        // No frame runs after the move, so a local particle gets the emitter's transform when the
        // quads are asked for.
        ps.ParticlesForDrawing(quads);
        ASSERT_EQ(quads.size(), 1u);
        bool local = space == SimulationSpace::Local;
        EXPECT_FLOAT_EQ(quads[0].position.x, local ? 3.0f : 0.0f);
        EXPECT_FLOAT_EQ(quads[0].position.y, local ? 4.0f : 0.0f);
        // The emitter's scale of 2 doubles the local particle from 0.5 to 1; the world particle
        // keeps the size it was emitted with.
        EXPECT_FLOAT_EQ(quads[0].size, local ? 1.0f : 0.5f);
    }
}

TEST_F(ParticlesTest, ShowingAnObjectPlaysOnAwakeAndHidingItClears) {
    SceneObject& celebration = w.Create("Particals");
    // Hidden before the systems are added, so neither starts and the animation system lists none
    // of them.
    celebration.SetActive(false);
    SceneObject& child = w.Create("Confetti", &celebration);
    auto& parent = celebration.Add<ParticleSystem>();
    auto& confetti = child.Add<ParticleSystem>();
    confetti.playOnAwake = false;
    EXPECT_EQ(w.engine().GetSystem<AnimationSystem>()->ParticleSystems().size(), 0u);
    celebration.SetActive(true);
    // Checked without running a frame: activation itself starts the emission.
    EXPECT_TRUE(parent.IsEmitting());
    EXPECT_FALSE(confetti.IsEmitting());
    parent.Play();  // already emitting; its child starts with it
    EXPECT_TRUE(confetti.IsEmitting());
    w.Frames(30);
    EXPECT_GT(confetti.ParticleCount(), 0);
    celebration.SetActive(false);
    EXPECT_EQ(confetti.ParticleCount(), 0);
    EXPECT_FALSE(parent.IsPlaying());
    // Hiding the parent also takes both systems off the animation system's list, so hidden ones
    // cost no update.
    EXPECT_EQ(w.engine().GetSystem<AnimationSystem>()->ParticleSystems().size(), 0u);
}

}  // namespace
}  // namespace cs
