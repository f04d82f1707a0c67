// The two alpha-dilate behaviours on the null device, through a device that records every blit:
// which passes run, through which targets, and how the shared "AlphaDilate" list sits at the
// camera's after-image-effects stage. The pictures themselves are checked on GL (gl/).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "level/AlphaDilate.h"
#include "platform/base/Log.h"
#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/render/CommandList.h"
#include "platform/render/Material.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/Renderer.h"
#include "platform/render/SceneCamera.h"
#include "platform/render/Texture.h"
#include "testworld/TestWorld.h"

namespace cs {
namespace {

// The tests describe a frame as a sequence of these two names, one for each recorded blit.
constexpr const char* kDilate = "Custom/AlphaDilate";
constexpr const char* kCopy = "";  // a blit without material

// Draws nothing; remembers targets and every blit.
class BlitRecorder : public RenderDevice {
public:
    // The two ids are of different kinds: the source is a texture, the destination a render
    // target. To check that one pass reads what another wrote, look up the target's colour texture
    // and compare that with the source.
    struct Copy {
        uint32_t sourceTexture, target;
        std::string shader;
    };
    struct TargetInfo {
        int w, h;
        uint32_t color;
    };
    std::vector<Copy> blits;
    // Keyed by target id. Entries are never erased, because DestroyTarget does nothing, so the
    // size of a replaced target can still be looked up.
    std::map<uint32_t, TargetInfo> targets;

    bool IsGpu() const override { return false; }
    // Textures and targets draw on one counter that starts at 1, so no id is handed out twice and
    // 0 is never given to either.
    uint32_t CreateTexture(int, int, const uint8_t*, bool) override { return next_++; }
    void DestroyTexture(uint32_t) override {}
    uint32_t CreateTarget(int w, int h, bool, bool, uint32_t& colorTexture) override {
        // The colour texture takes its number first: with next_ at 5 it gets 5 and the target gets
        // 6. Since the two always differ, mixing them up in a test shows as a mismatch.
        colorTexture = next_++;
        uint32_t id = next_++;
        targets[id] = {w, h, colorTexture};
        return id;
    }
    void DestroyTarget(uint32_t) override {}
    void DrawFrame(const FrameData&, uint32_t, int, int, PixelRect, Color) override {}
    void Blit(const Texture& source, uint32_t target, int, int, const Material* m) override {
        // Copies the shader's name, so the record does not depend on the material living on. A
        // material that reaches this point must have a shader.
        blits.push_back({source.Id(), target, m ? m->GetShader()->name : std::string(kCopy)});
    }
    bool ReadPixels(uint32_t, int, int, Image&) override { return false; }

private:
    uint32_t next_ = 1;
};

// An engine whose renderer draws through the recorder. Tests add behaviours to objects, run frames
// and compare the blits, the targets and the command lists of the main camera.
class DilateTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetOutputEnabled(false);
        // Errors still arrive here with output switched off, which the test without a camera
        // depends on. The lambda holds this, so it must be removed before the fixture goes.
        listener_ = Log::AddListener([this](LogLevel level, const std::string& m) {
            if (level == LogLevel::Error) errors_.push_back(m);
        });
        engine_ = std::make_unique<Engine>();
        // Ownership is shared with the renderer, so the fixture can read the records directly.
        device_ = std::make_shared<BlitRecorder>();
        renderer_ = &engine_->AddSystem<Renderer>(std::make_unique<Renderer>(device_),
                                                  {FrameStage::Render});
    }
    void TearDown() override {
        // The engine goes first, so an error logged while it shuts down still reaches a live
        // listener. After this renderer_ must not be used.
        engine_.reset();
        Log::RemoveListener(listener_);
        Log::SetOutputEnabled(true);
    }

    SceneObject& CameraObject(const char* name = "Main Camera") {
        auto& o = engine_->CreateObject(name);
        o.Add<SceneCamera>();
        return o;
    }
    // One frame; the blits it made.
    std::vector<BlitRecorder::Copy> Frame() {
        // Clearing first limits the result to this frame. It is returned by value, so a test can
        // hold one frame's blits and compare them with a later frame's.
        device_->blits.clear();
        engine_->Frame();
        return device_->blits;
    }
    static std::vector<std::string> Shaders(const std::vector<BlitRecorder::Copy>& blits) {
        std::vector<std::string> out;
        for (const auto& b : blits) out.push_back(b.shader);
        return out;
    }
    // Throws for an id the device did not create as a target.
    const BlitRecorder::TargetInfo& Info(uint32_t target) { return device_->targets.at(target); }
    const std::vector<CommandListPtr>& Lists() {
        return renderer_->CommandLists(Camera::Main(), CameraEvent::AfterImageEffects);
    }
    bool NamedInErrors(const std::string& text) const {
        return std::any_of(errors_.begin(), errors_.end(),
                           [&](const std::string& e) { return e.find(text) != std::string::npos; });
    }

    std::unique_ptr<Engine> engine_;
    std::shared_ptr<BlitRecorder> device_;
    Renderer* renderer_ = nullptr;
    std::vector<std::string> errors_;
    int listener_ = 0;
};

// ---------------------------------------------------------------- AlphaDilate

TEST_F(DilateTest, ImageEffectDilatesThreeTimesThroughTwoKeptTargets) {
    CameraObject().Add<AlphaDilate>();
    auto first = Frame();
    // Three passes, then the renderer's copy of the result to the window.
    ASSERT_EQ(Shaders(first), (std::vector<std::string>{kDilate, kDilate, kDilate, kCopy}));
    // The passes form a chain: the first writes temp1, the second reads temp1 and writes temp2,
    // the third reads temp2 and writes the picture that the renderer copies to the window.
    const uint32_t temp1 = first[0].target, temp2 = first[1].target;
    EXPECT_NE(temp1, temp2);
    EXPECT_EQ(first[1].sourceTexture, Info(temp1).color);
    EXPECT_EQ(first[2].sourceTexture, Info(temp2).color);
    EXPECT_EQ(first[3].sourceTexture, Info(first[2].target).color);
    EXPECT_EQ(Info(temp1).w, static_cast<int>(Camera::Main().ScreenWidth()));
    EXPECT_EQ(Info(temp1).h, static_cast<int>(Camera::Main().ScreenHeight()));

    auto second = Frame();
    ASSERT_EQ(second.size(), 4u);
    // Equal ids in the next frame show that the pair is held between frames, not created anew for
    // each one.
    EXPECT_EQ(second[0].target, temp1);
    EXPECT_EQ(second[1].target, temp2);
    EXPECT_TRUE(errors_.empty());
}

TEST_F(DilateTest, NewFrameSizeGetsTargetsOfThatSizeAndGivesTheOldOnesBack) {
    CameraObject().Add<AlphaDilate>();
    auto before = Frame();
    ASSERT_EQ(before.size(), 4u);
    const uint32_t old1 = before[0].target, old2 = before[1].target;

    Camera::Main().SetScreenSize(540, 960);  // the window was resized
    auto after = Frame();
    ASSERT_EQ(Shaders(after), (std::vector<std::string>{kDilate, kDilate, kDilate, kCopy}));
    // Only the first two passes use the effect's own pair. The third writes to a target chosen
    // outside it, so it is left out.
    for (int pass : {0, 1}) {
        EXPECT_EQ(Info(after[pass].target).w, 540) << "pass " << pass;
        EXPECT_EQ(Info(after[pass].target).h, 960) << "pass " << pass;
        EXPECT_NE(after[pass].target, old1);
        EXPECT_NE(after[pass].target, old2);
    }
    // The old pair went back to the renderer's pool rather than being leaked.
    std::vector<uint32_t> pooled{renderer_->GetTemporary(1080, 1920)->Id(),
                                 renderer_->GetTemporary(1080, 1920)->Id()};
    // The pool may hand the pair back in either order, so both sides are sorted. Had the old
    // targets not been returned, the requests would have produced other ids.
    std::sort(pooled.begin(), pooled.end());
    std::vector<uint32_t> old{old1, old2};
    std::sort(old.begin(), old.end());
    EXPECT_EQ(pooled, old);
}

TEST_F(DilateTest, DestroyedEffectStopsAndGivesItsTargetsBack) {
    auto& camera = CameraObject();
    auto& dilate = camera.Add<AlphaDilate>();
    auto before = Frame();
    ASSERT_EQ(before.size(), 4u);
    // The ids are noted while the effect is alive, as there are no blits to read them from once it
    // is gone.
    std::vector<uint32_t> kept{before[0].target, before[1].target};
    std::sort(kept.begin(), kept.end());

    engine_->Destroy(&dilate);  // at the end of this frame, before it is drawn
    EXPECT_TRUE(Frame().empty()) << "no effect left: the frame is drawn straight to the window";
    std::vector<uint32_t> pooled{renderer_->GetTemporary(1080, 1920)->Id(),
                                 renderer_->GetTemporary(1080, 1920)->Id()};
    // Sorted because the order in which the pool returns the two is not part of what is tested.
    std::sort(pooled.begin(), pooled.end());
    EXPECT_EQ(pooled, kept);
}

TEST_F(DilateTest, DisabledEffectKeepsItsTargetsAndComesBackOnce) {
    auto& dilate = CameraObject().Add<AlphaDilate>();
    auto before = Frame();
    ASSERT_EQ(before.size(), 4u);
    dilate.SetEnabled(false);
    EXPECT_TRUE(Frame().empty());
    dilate.SetEnabled(true);
    // The extra off and on would expose an effect that registers on each enable without
    // unregistering: the frame would then show six or more dilate passes instead of three.
    dilate.SetEnabled(false);
    dilate.SetEnabled(true);
    auto after = Frame();
    // Enabled again and again: still one effect of three passes, on the same targets.
    ASSERT_EQ(Shaders(after), (std::vector<std::string>{kDilate, kDilate, kDilate, kCopy}));
    // The same ids as before the pause: disabling holds on to the pair, unlike destroying, which
    // gives it back.
    EXPECT_EQ(after[0].target, before[0].target);
    EXPECT_EQ(after[1].target, before[1].target);
}

// ---------------------------------------------------------------- without a camera

TEST_F(DilateTest, WithoutACameraNeitherBehaviourDoesAnythingAndTheObjectIsNamed) {
    auto& backdrop = engine_->CreateObject("Backdrop");
    backdrop.Add<AlphaDilate>();
    backdrop.Add<AlphaDilateCommandBuffer>();
    EXPECT_TRUE(Frame().empty());
    // A second frame, so that an error repeated every frame would be caught: the count below must
    // be two, one for each behaviour, and not four.
    EXPECT_TRUE(Frame().empty());
    EXPECT_TRUE(Lists().empty());
    EXPECT_FALSE(AlphaDilateCommandBuffer::commandBuffer);
    EXPECT_EQ(errors_.size(), 2u);
    // The space after the name matters: "AlphaDilate on" does not occur in the other behaviour's
    // message, so each check needs its own error.
    EXPECT_TRUE(NamedInErrors("AlphaDilate on 'Backdrop'"));
    EXPECT_TRUE(NamedInErrors("AlphaDilateCommandBuffer on 'Backdrop'"));
}

// ---------------------------------------------------------------- AlphaDilateCommandBuffer

TEST_F(DilateTest, CommandListCopiesDilatesTwiceAndCopiesBackThroughCameraSizedTemporaries) {
    CameraObject().Add<AlphaDilateCommandBuffer>();
    auto blits = Frame();
    // Copy in, two passes, copy back; then the renderer's copy of the picture to the window.
    ASSERT_EQ(Shaders(blits), (std::vector<std::string>{kCopy, kDilate, kDilate, kCopy, kCopy}));
    // Only a texture id is known for the picture at this point, since it first appears as a
    // source. The target behind it shows up in the fourth blit, where the colour texture ties the
    // two together.
    const uint32_t picture = blits[0].sourceTexture;  // the camera's picture so far
    const uint32_t source = blits[0].target, temp1 = blits[1].target, temp2 = blits[2].target;
    EXPECT_EQ(blits[1].sourceTexture, Info(source).color);
    EXPECT_EQ(blits[2].sourceTexture, Info(temp1).color);
    EXPECT_EQ(blits[3].sourceTexture, Info(temp2).color);
    EXPECT_EQ(Info(blits[3].target).color, picture) << "copied back onto the camera's picture";
    EXPECT_EQ(blits[4].sourceTexture, picture);
    for (uint32_t t : {source, temp1, temp2}) {
        EXPECT_EQ(Info(t).w, 1080);
        EXPECT_EQ(Info(t).h, 1920);
    }
    // All three must differ, or a pass would read the target it is writing or overwrite a picture
    // still needed.
    EXPECT_FALSE(source == temp1 || temp1 == temp2 || source == temp2);
}

TEST_F(DilateTest, OneSharedListAttachedOnceByName) {
    auto& camera = CameraObject();
    camera.Add<AlphaDilateCommandBuffer>();
    Frame();
    ASSERT_EQ(Lists().size(), 1u);
    // Keeps a pointer of its own, so the later comparison is with this very list and not merely
    // with one of the same name.
    const CommandListPtr shared = Lists()[0];
    EXPECT_EQ(shared, AlphaDilateCommandBuffer::commandBuffer);
    EXPECT_EQ(shared->Name(), "AlphaDilate");

    // A second instance on the camera, and one on another camera object, add nothing.
    camera.Add<AlphaDilateCommandBuffer>();
    CameraObject("Second Camera").Add<AlphaDilateCommandBuffer>();
    Frame();
    // Compares whole vectors of pointers, so both a duplicate entry and a rebuilt list would fail.
    EXPECT_EQ(Lists(), std::vector<CommandListPtr>{shared});
}

TEST_F(DilateTest, AListOfThatNameAlreadyThereCountsAsAttached) {
    // A different object that shares only the name. The behaviour must find it by name and leave
    // the stage as it is, with this list as the sole entry.
    auto foreign = std::make_shared<CommandList>("AlphaDilate");
    renderer_->AddCommandList(Camera::Main(), CameraEvent::AfterImageEffects, foreign);
    CameraObject().Add<AlphaDilateCommandBuffer>();
    Frame();
    EXPECT_EQ(Lists(), std::vector<CommandListPtr>{foreign});
}

TEST_F(DilateTest, DisablingDetachesAndEnablingRestoresTheSameList) {
    auto& behaviour = CameraObject().Add<AlphaDilateCommandBuffer>();
    Frame();
    const CommandListPtr shared = AlphaDilateCommandBuffer::commandBuffer;
    ASSERT_TRUE(shared);
    behaviour.SetEnabled(false);
    // Checked before any frame runs: disabling has to detach at once, and enabling below has to
    // attach at once.
    EXPECT_TRUE(Lists().empty());
    EXPECT_EQ(Shaders(Frame()).size(), 0u) << "nothing left to run: no blits";
    behaviour.SetEnabled(true);
    EXPECT_EQ(Lists(), std::vector<CommandListPtr>{shared});
    // The shared pointer outlives the detachment, which is what lets the same list return.
    EXPECT_EQ(AlphaDilateCommandBuffer::commandBuffer, shared) << "not rebuilt";
}

TEST_F(DilateTest, ListAddedLaterIsRunBeforeTheDilationFromTheNextFrame) {
    CameraObject().Add<AlphaDilateCommandBuffer>();
    Frame();
    auto later = std::make_shared<CommandList>("Outline");
    renderer_->AddCommandList(Camera::Main(), CameraEvent::AfterImageEffects, later);
    // The new list is appended after the dilation, and this frame's update puts the dilation back
    // at the end: {AlphaDilate, Outline} becomes {Outline, AlphaDilate}.
    Frame();
    ASSERT_EQ(Lists().size(), 2u);
    EXPECT_EQ(Lists()[0], later);
    EXPECT_EQ(Lists()[1]->Name(), "AlphaDilate");
    // One more frame guards against the two lists swapping places each time the order is checked.
    Frame();
    EXPECT_EQ(Lists()[1]->Name(), "AlphaDilate") << "stays last once it is last";
}

// Three ways to lose the list, in turn: the behaviour is destroyed, the whole object is destroyed,
// or just the camera component is. Each part first makes sure a list is attached, so an empty
// result means it was removed.
TEST_F(DilateTest, DestroyingTheBehaviourOrItsCameraDetachesTheList) {
    auto& camera = CameraObject();
    auto& behaviour = camera.Add<AlphaDilateCommandBuffer>();
    Frame();
    engine_->Destroy(&behaviour);
    // Destroy takes effect during a frame, so the lists are read only after one has run.
    Frame();
    EXPECT_TRUE(Lists().empty());

    auto& again = CameraObject("Other Camera");
    again.Add<AlphaDilateCommandBuffer>();
    Frame();
    ASSERT_EQ(Lists().size(), 1u);
    engine_->Destroy(&again);  // the camera component goes with it
    Frame();
    EXPECT_TRUE(Lists().empty());

    auto& third = CameraObject("Third Camera");
    third.Add<AlphaDilateCommandBuffer>();
    Frame();
    ASSERT_EQ(Lists().size(), 1u);
    // Here the behaviour outlives its camera. The camera goes during the first of the two frames,
    // so the second is the first one that begins without it.
    engine_->Destroy(third.Get<SceneCamera>());  // the camera alone
    Frame();
    Frame();
    EXPECT_TRUE(Lists().empty());
}

// ---------------------------------------------------------------- the null renderer

TEST(AlphaDilateNullRenderer, BothRunThroughResizesAndASceneChangeWithoutAnError) {
    // Uses TestWorld's own renderer instead of the recorder, so there are no blits to inspect,
    // only the attached lists and the error log.
    TestWorld w;
    w.RegisterEmptyScenes({"Next"});
    auto& camera = w.Create("Main Camera");
    camera.Add<SceneCamera>();
    camera.Add<AlphaDilate>();
    camera.Add<AlphaDilateCommandBuffer>();
    w.Frames(2);
    // The renderer is a system of the engine, not part of a scene, so this reference stays usable
    // after the load below.
    Renderer& renderer = w.engine().System<Renderer>();
    // One list although both behaviours are on the camera: AlphaDilate works as an image effect
    // and adds none.
    EXPECT_EQ(renderer.CommandLists(Camera::Main(), CameraEvent::AfterImageEffects).size(), 1u);
    // Resized with both behaviours active, so each has to cope with a new picture size between
    // frames.
    Camera::Main().SetScreenSize(720, 1280);
    w.Frames(2);
    w.engine().Scenes().Load("Next");  // the camera object goes with the old scene
    w.Frames(2);
    EXPECT_TRUE(renderer.CommandLists(Camera::Main(), CameraEvent::AfterImageEffects).empty());
    EXPECT_TRUE(w.Errors().empty()) << w.Errors().front();
}

}  // namespace
}  // namespace cs
