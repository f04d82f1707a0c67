// What the gestures do when something they refer to is destroyed while they still hold it: a
// sticker under its handles, the target a handle turns, the frame with a close on its way, the
// picture, the cutter under a swipe, the shelf content under its slide. None of it may crash;
// a reference the behaviour cannot do without is an error where it would have been used.
#include <gtest/gtest.h>

#include <functional>

#include "StickerRig.h"
#include "gestures/MoveShelf.h"
#include "gestures/StickerHandles.h"
#include "gestures/swipbehave.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/spline/SplineFollower.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"

namespace cs::gestures_test {
namespace {

// Destroys one referenced object at a time, keeps the gesture going and compares the error texts
// the test world has collected. The handle tests share one press, swipe and release and take the
// kind of handle as a parameter, while the cutter and the shelf have fixtures that wire their
// objects in a bare world. Where an error is expected, the matching errors are mostly counted next
// to the total, so an unexpected extra one fails the test too. Plain pointers to a destroyed
// object must not be used afterwards; the tests read only what survives.
constexpr Vec3 kHandleAt{1.5f, 1.5f, 0};  // world, clear of the sticker
constexpr Vec3 kSwipe{0, 0.5f, 0};        // 96 pixels up over four frames: a step each frame

// Press the handle, swipe up, release.
void WorkHandle(StickerRig& rig) {
    rig.world.PressAt(kHandleAt);
    // Four moves of 0.125 units, 24 pixels each. A handle may log its error on more than one of
    // them, so the tests ask for more than 0 errors and not for an exact number.
    rig.world.MoveTo(kHandleAt + kSwipe, 4);
    rig.world.Release();
}

// ---------------------------------------------------------------- handles

struct HandleCase {
    // Also becomes the last part of the generated test name, so it has to be unique and made of
    // letters and digits.
    const char* name;
    // Builds the handle at kHandleAt for the given target, which is the sticker itself in one test
    // and a child of it in the other.
    std::function<void(StickerRig&, SceneObject* target)> make;
    // The error of a sticker that is gone (empty: the handle does nothing without one).
    const char* stickerGone;
    // The error of a target that is gone while the sticker stays.
    const char* targetGone;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// HandleCase; without it a failing case is printed as raw bytes.
void PrintTo(const HandleCase& testCase, std::ostream* os) {
    *os << testCase.name;
}

// Only ScaleonTab and ObjectScript are also given the sticker's drag. With the sticker gone,
// ScaleonTab reports its dragobj, ObjectScript its target, and the other two stay silent; with
// just the target gone, all four report the target.
const HandleCase kHandles[] = {
    {"RotateonTab",
     [](StickerRig& rig, SceneObject* target) {
         rig.world.StickerHandle<RotateonTab>("Rotate", kHandleAt, target);
     },
     "", "RotateonTab on 'Rotate': target is not set or gone"},
    {"ScaleonTab",
     [](StickerRig& rig, SceneObject* target) {
         rig.world.StickerHandle<ScaleonTab>("Scale", kHandleAt, target).dragobj = rig.drag;
     },
     "ScaleonTab on 'Scale': dragobj is not set or gone",
     "ScaleonTab on 'Scale': target is not set or gone"},
    {"ScaleExperi",
     [](StickerRig& rig, SceneObject* target) {
         rig.world.StickerHandle<ScaleExperi>("Experi", kHandleAt, target);
     },
     "", "ScaleExperi on 'Experi': target is not set or gone"},
    {"ObjectScript",
     [](StickerRig& rig, SceneObject* target) {
         rig.world.StickerHandle<ObjectScript>("Turn", kHandleAt, target).dragobj = rig.drag;
     },
     "ObjectScript on 'Turn': target is not set or gone",
     "ObjectScript on 'Turn': target is not set or gone"},
};

class HandleReferenceTest : public ::testing::TestWithParam<HandleCase> {};

// The target is the sticker itself here, so a single destruction takes away the target, the drag
// and Dragobj::instance together.
TEST_P(HandleReferenceTest, AStickerDestroyedUnderItsHandlesIsNoLongerReached) {
    StickerRig rig;
    GetParam().make(rig, rig.sticker);
    rig.world.Frames(1);
    // Shows that instance was set, so finding it empty after the destruction means it was cleared
    // and not that it was never filled.
    ASSERT_EQ(Dragobj::instance.Get(), rig.drag);

    rig.Destroy(rig.sticker);
    EXPECT_FALSE(Dragobj::instance);
    WorkHandle(rig);
    // Longer than the 2 s frame close, so a close started by the release would also have come due
    // on the destroyed sticker.
    rig.world.Seconds(2.5);

    std::string expected = GetParam().stickerGone;
    if (expected.empty()) {
        // front() is not reached on an empty list: GoogleTest evaluates the message only when the
        // expectation fails, and then there is at least one error.
        EXPECT_TRUE(rig.world.Errors().empty()) << rig.world.Errors().front();
    } else {
        EXPECT_GT(ErrorsWith(rig.world, expected), 0);
        // Equal counts mean that every logged error is the expected one, however often it was
        // repeated.
        EXPECT_EQ(ErrorsWith(rig.world, expected), static_cast<int>(rig.world.Errors().size()));
    }
}

// The target is a child of the sticker here, so it can be destroyed while the sticker, its frame
// and its drag stay.
TEST_P(HandleReferenceTest, ATargetDestroyedWhileTheStickerStaysIsAnErrorAndTheFrameStillCloses) {
    StickerRig rig;
    SceneObject& decal = rig.world.Create("Decal", rig.sticker);
    GetParam().make(rig, &decal);
    rig.world.Frames(1);
    rig.world.TapAt({0, 0, 0});  // opens the frame
    ASSERT_TRUE(rig.cage->ActiveSelf());

    rig.Destroy(&decal);
    WorkHandle(rig);

    std::string expected = GetParam().targetGone;
    EXPECT_GT(ErrorsWith(rig.world, expected), 0);
    EXPECT_EQ(ErrorsWith(rig.world, expected), static_cast<int>(rig.world.Errors().size()));
    EXPECT_TRUE(rig.drag->FrameClosePending()) << "the release still hands the frame its close";
    // Just past 2 s after the handle's release, the latest moment a close was started. The press
    // on RotateonTab does not stop the close begun by the tap, so there the frame may shut a
    // little earlier.
    rig.world.Seconds(2.1);
    EXPECT_FALSE(rig.cage->ActiveSelf());
}

// Runs both tests above with each of the four handles, eight tests in all.
INSTANTIATE_TEST_SUITE_P(Handles, HandleReferenceTest, ::testing::ValuesIn(kHandles),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- the sticker's own

TEST(DragobjReferences, AFrameDestroyedWhileItsCloseIsPendingIsSkipped) {
    StickerRig rig;
    rig.world.TapAt({0, 0, 0});
    ASSERT_TRUE(rig.drag->FrameClosePending());

    rig.Destroy(rig.cage);
    rig.world.Seconds(2.5);
    EXPECT_FALSE(rig.drag->FrameClosePending());
    // With no frame left to be open the sticker counts as unselected, so its picture has to be
    // back at the resting order although no close could reach the frame.
    EXPECT_EQ(rig.picture->SortingOrder(), Dragobj::kRestingOrder);
    rig.world.TapAt({0, 0, 0});  // pressing again has no frame to open
    rig.world.Seconds(2.5);
    EXPECT_TRUE(rig.world.Errors().empty()) << rig.world.Errors().front();
}

TEST(DragobjReferences, AGonePictureIsReportedOnceAndAgainAfterItCameBack) {
    StickerRig rig;
    rig.world.TapAt({0, 0, 0});
    ASSERT_EQ(rig.picture->SortingOrder(), Dragobj::kSelectedOrder);

    rig.Destroy(&rig.picture->Object());
    // Thirty frames without a picture give one error: the loss is reported when it is noticed, not
    // on every frame.
    rig.world.Frames(30);
    EXPECT_EQ(ErrorsWith(rig.world, "Dragobj on 'Sticker': spriteRenderer is not set or gone"), 1);
    EXPECT_EQ(rig.world.Errors().size(), 1u);

    auto& again = rig.world.Create("Picture", rig.sticker).Add<SpriteRenderer>();
    // A valid picture arms the report again, so clearing the reference below raises the total from
    // 1 to 2 and the five frames after it add nothing more.
    rig.drag->spriteRenderer = &again;
    rig.world.Frames(1);
    // The frame is still open at this point, so the new picture goes straight to the selected
    // order.
    EXPECT_EQ(again.SortingOrder(), Dragobj::kSelectedOrder);
    rig.drag->spriteRenderer = nullptr;
    rig.world.Frames(5);
    EXPECT_EQ(rig.world.Errors().size(), 2u);
}

// ---------------------------------------------------------------- the cutter

class CutterReferenceTest : public ::testing::Test {
protected:
    TestWorld w;
    // Plain pointers into the world: once a test has destroyed one of these objects, it may go on
    // using only the others.
    SceneObject* cumb = nullptr;
    SplineFollower* follower = nullptr;
    AudioSource* papercut = nullptr;
    swipbehave* swipe = nullptr;

    // The cutter, the sound and the swipe area are three separate objects, so a test can destroy
    // one of them and leave the other two working.
    CutterReferenceTest() {
        auto& path = w.Create("Path").Add<SplinePath>();
        path.SetPoints({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}});
        cumb = &w.Create("DragCumb");
        follower = &cumb->Add<SplineFollower>();
        follower->path = &path;
        SceneObject& screen = w.Create("DragingScreen");
        papercut = &w.Create("Papercut").Add<AudioSource>();
        papercut->clip = w.engine().System<AudioSystem>().LoadClip("sounds/spray_hiss.wav");
        // A looping clip does not end by itself, so whether it plays in the tests depends on the
        // swipe and not on the length of the sound.
        papercut->loop = true;
        swipe = &screen.Add<swipbehave>();
        swipe->cumb = cumb;
        swipe->Papercut = papercut;
        w.Frames(1);
    }

    // finger_ keeps its place between calls, so a second call carries on with the same swipe: from
    // y = -1, Swipe(2) ends at -0.6 and a following Swipe(10) at 1.4.
    void Swipe(int frames) {
        for (int i = 0; i < frames; ++i) {
            finger_ = finger_ + Vec3{0, 0.2f, 0};
            w.MoveTo(finger_);
        }
    }

    Vec3 finger_{-1, -1, 0};
};

TEST_F(CutterReferenceTest, ACutterDestroyedMidSwipeIsReportedOnceAndTheSwipeGoesOn) {
    w.PressAt(finger_);
    Swipe(2);
    // The cutter has to be running before it is destroyed, or the rest would not be about a swipe
    // under way.
    ASSERT_EQ(follower->speed, swipbehave::kCutterSpeed);

    // The follower sits on this object and goes with it, so from here on the test looks only at
    // the sound and the errors.
    w.engine().Destroy(cumb);
    Swipe(10);
    EXPECT_TRUE(papercut->IsPlaying()) << "the steps still keep the sound going";
    w.Release();
    EXPECT_FALSE(papercut->IsPlaying());
    EXPECT_EQ(ErrorsWith(w, "swipbehave on 'DragingScreen': cumb is not set or gone"), 1);
    EXPECT_EQ(w.Errors().size(), 1u);
}

TEST_F(CutterReferenceTest, ACutterWithoutAFollowerIsReported) {
    // The object exists but lacks the component, which has a message of its own that names the
    // object; three steps still log it just once.
    SceneObject& bare = w.Create("BareCumb");
    swipe->cumb = &bare;
    w.PressAt(finger_);
    Swipe(3);
    EXPECT_EQ(ErrorsWith(w, "swipbehave on 'DragingScreen': cumb 'BareCumb' has no SplineFollower"),
              1);
    // This follower belongs to the cutter that was replaced. Its speed of 0 shows that the swipe
    // goes by what cumb holds now and not by a follower it found earlier.
    EXPECT_EQ(follower->speed, 0);
}

TEST_F(CutterReferenceTest, ASoundDestroyedMidSwipeIsSkipped) {
    w.PressAt(finger_);
    Swipe(2);
    w.engine().Destroy(&papercut->Object());
    Swipe(3);
    EXPECT_EQ(follower->speed, swipbehave::kCutterSpeed);
    // The release has to get past the missing sound without an error, and after disabling the
    // behaviour the cutter must be at rest.
    w.Release();
    swipe->SetEnabled(false);
    EXPECT_EQ(follower->speed, 0);
    EXPECT_TRUE(w.Errors().empty()) << w.Errors().front();
}

// ---------------------------------------------------------------- the shelf

class ShelfReferenceTest : public ::testing::Test {
protected:
    TestWorld w;
    SceneObject* content = nullptr;
    Button* next = nullptr;
    Button* priv = nullptr;
    MoveShelf* shelf = nullptr;

    ShelfReferenceTest() {
        content = &w.Create("Content");
        next = &w.Create("Next").Add<Button>();
        priv = &w.Create("Priv").Add<Button>();
        // Starts on the first page with the two buttons in opposite states, so a swap at the end
        // of a slide shows on both.
        priv->SetInteractable(false);
        shelf = &w.Create("Shelf").Add<MoveShelf>();
        shelf->target = content;
        shelf->Next = next;
        shelf->Priv = priv;
    }
};

TEST_F(ShelfReferenceTest, ContentDestroyedDuringItsSlideEndsTheSlideAndLaterSlidesAreErrors) {
    shelf->NextPanal();
    // Still inside the slide; the 0.5 s after the destruction would be enough to finish it.
    w.Seconds(0.1);
    w.engine().Destroy(content);
    w.Seconds(0.5);
    EXPECT_TRUE(next->Interactable()) << "the slide never ended";
    // Both buttons keep their first-page state: losing the content halfway skips the swap and logs
    // nothing. Only starting a slide without content is an error, as the next step shows.
    EXPECT_FALSE(priv->Interactable());
    EXPECT_TRUE(w.Errors().empty()) << w.Errors().front();

    // Called directly, so it does not matter that the Priv button is off.
    shelf->PrivPanal();
    w.Seconds(0.5);
    EXPECT_EQ(ErrorsWith(w, "MoveShelf on 'Shelf': target is not set or gone"), 1);
    EXPECT_TRUE(next->Interactable());
}

TEST_F(ShelfReferenceTest, AButtonDestroyedDuringTheSlideIsAnErrorAndTheOtherStillSwaps) {
    shelf->NextPanal();
    w.Seconds(0.1);
    // next must not be used after this, which is why only content and priv are checked below.
    w.engine().Destroy(&next->Object());
    w.Seconds(0.5);
    EXPECT_FLOAT_EQ(content->GetTransform().LocalPosition().x, MoveShelf::kSecondPageX);
    EXPECT_TRUE(priv->Interactable());
    EXPECT_EQ(ErrorsWith(w, "MoveShelf on 'Shelf': Next is not set or gone"), 1);
    EXPECT_EQ(w.Errors().size(), 1u);
}

TEST_F(ShelfReferenceTest, AShelfDestroyedDuringItsSlideLeavesTheButtonsAlone) {
    shelf->NextPanal();
    w.Seconds(0.1);
    w.engine().Destroy(&shelf->Object());
    w.Seconds(0.5);
    // The swap belongs to the shelf, so without it the buttons stay as they were. Where the
    // content comes to rest is left open here.
    EXPECT_TRUE(next->Interactable());
    EXPECT_FALSE(priv->Interactable());
    EXPECT_TRUE(w.Errors().empty()) << w.Errors().front();
}

}  // namespace
}  // namespace cs::gestures_test
