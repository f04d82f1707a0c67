// The placed sticker's frame close as the player meets it: every release starts a close of its
// own, a later release never puts off one already on its way, and a press on the sticker (or a
// handle that stops them) clears them all.
#include <gtest/gtest.h>

#include <functional>

#include "StickerRig.h"
#include "ads/VideoPanals.h"
#include "gestures/StickerHandles.h"

namespace cs::gestures_test {
namespace {

constexpr Vec3 kStickerAt{0, 0, 0};
constexpr Vec3 kHandleAt{1.5f, 1.5f, 0};

TEST(DragobjFrameClose, ReleasesWithoutAPressBetweenCloseTheFrameAtTheFirstOnesTime) {
    StickerRig r;
    r.cage->SetActive(true);
    VideoPanals::touch = false;  // a panel is open: presses are ignored, releases are not
    r.w.TapAt(kStickerAt);
    r.w.Seconds(1.0);
    r.w.TapAt(kStickerAt);
    r.w.Seconds(0.9);
    EXPECT_TRUE(r.cage->ActiveSelf());
    r.w.Seconds(0.2);
    EXPECT_FALSE(r.cage->ActiveSelf()) << "2 s after the first release";

    // The second close is still on its way and runs on its own.
    EXPECT_TRUE(r.drag->FrameClosePending());
    r.cage->SetActive(true);
    r.w.Seconds(0.8);
    EXPECT_TRUE(r.cage->ActiveSelf());
    r.w.Seconds(0.2);
    EXPECT_FALSE(r.cage->ActiveSelf());
    EXPECT_FALSE(r.drag->FrameClosePending());
}

TEST(DragobjFrameClose, StoppingClearsEveryPendingClose) {
    StickerRig r;
    r.w.TapAt(kStickerAt);
    r.drag->startthecort();
    r.w.Seconds(0.5);
    ASSERT_TRUE(r.drag->CallOperation("stopthecort"));
    EXPECT_FALSE(r.drag->FrameClosePending());
    r.w.Seconds(3);
    EXPECT_TRUE(r.cage->ActiveSelf());
}

struct HandleTapCase {
    const char* name;
    std::function<void(StickerRig&)> make;
    bool pressStops;  // the handle's press stops the sticker's closes
};

void PrintTo(const HandleTapCase& c, std::ostream* os) {
    *os << c.name;
}

class HandleTapTest : public ::testing::TestWithParam<HandleTapCase> {};

TEST_P(HandleTapTest, TheFrameClosesAtTheEarliestReleaseThatNoPressStopped) {
    StickerRig r;
    GetParam().make(r);
    r.w.Frames(1);
    r.w.TapAt(kStickerAt);  // opens the frame; its release starts a close
    r.w.Seconds(1.0);
    r.w.TapAt(kHandleAt);  // a press and a release, no drag
    r.w.Seconds(1.1);      // past the sticker's close, short of the handle's
    EXPECT_EQ(r.cage->ActiveSelf(), GetParam().pressStops);
    r.w.Seconds(1.0);
    EXPECT_FALSE(r.cage->ActiveSelf());
    EXPECT_FALSE(r.drag->FrameClosePending());
}

INSTANTIATE_TEST_SUITE_P(
    Handles, HandleTapTest,
    ::testing::Values(
        HandleTapCase{
            "RotateonTab",
            [](StickerRig& r) { r.AddHandle<RotateonTab>("Rotate", kHandleAt, r.sticker); }, false},
        HandleTapCase{"ScaleonTab",
                      [](StickerRig& r) {
                          r.AddHandle<ScaleonTab>("Scale", kHandleAt, r.sticker).dragobj = r.drag;
                      },
                      true},
        HandleTapCase{
            "ScaleExperi",
            [](StickerRig& r) { r.AddHandle<ScaleExperi>("Experi", kHandleAt, r.sticker); }, true},
        HandleTapCase{"ObjectScript",
                      [](StickerRig& r) {
                          r.AddHandle<ObjectScript>("Turn", kHandleAt, r.sticker).dragobj = r.drag;
                      },
                      true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cs::gestures_test
