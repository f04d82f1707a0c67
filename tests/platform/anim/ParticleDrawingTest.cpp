// Particles reach the renderer as tinted quads owned by their emitter.
#include <gtest/gtest.h>

#include "platform/anim/Particles.h"
#include "platform/render/DrawRecord.h"
#include "platform/render/Renderer.h"
#include "testworld/TestWorld.h"

namespace cs {
namespace {

TEST(ParticleDrawing, EachLiveParticleIsOneQuadInTheSystemsSorting) {
    TestWorld w;
    SceneObject& o = w.Create("Sparkle");
    o.GetTransform().SetLocalPosition({1, 2, 3});
    auto& ps = o.Add<ParticleSystem>();
    // With no rate and no speed, the burst of three is the one source of particles, and they stay
    // where the object is.
    ps.rateOverTime = 0;
    ps.startSpeed = 0;
    ps.startColor = Color{1, 0.8f, 0.2f, 0.5f};
    ps.bursts = {{0, 3}};
    ps.sortingOrder = 7;
    w.Frames(1);
    const Renderer& r = *Renderer::Of(w.engine());
    int quads = 0;
    for (const DrawRecord& d : r.LastFrame()) {
        // The frame may hold records of other owners, so the count takes just those of this
        // object.
        if (d.owner != &o) continue;
        ++quads;
        EXPECT_EQ(d.kind, DrawRecord::Quad);
        EXPECT_EQ(d.sortingOrder, 7);
        // Depth is the z the object was placed at.
        EXPECT_FLOAT_EQ(d.depth, 3);
        EXPECT_FLOAT_EQ(d.color.g, 0.8f);
        EXPECT_NE(d.texture, nullptr);  // the soft dot
    }
    EXPECT_EQ(quads, 3);
    ps.Clear();
    w.Frames(1);
    // The burst at 0 s has already fired in this cycle, so the frame after Clear emits nothing
    // new.
    for (const DrawRecord& d : r.LastFrame()) EXPECT_NE(d.owner, &o);
}

}  // namespace
}  // namespace cs
