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
    StickerRig rig;
    rig.cage->SetActive(true);
    VideoPanals::touch = false;  // a panel is open: presses are ignored, releases are not
    rig.world.TapAt(kStickerAt);
    rig.world.Seconds(1.0);
    rig.world.TapAt(kStickerAt);
    rig.world.Seconds(0.9);
    EXPECT_TRUE(rig.cage->ActiveSelf());
    rig.world.Seconds(0.2);
    EXPECT_FALSE(rig.cage->ActiveSelf()) << "2 s after the first release";

    // The second close is still on its way and runs on its own.
    EXPECT_TRUE(rig.drag->FrameClosePending());
    rig.cage->SetActive(true);
    rig.world.Seconds(0.8);
    EXPECT_TRUE(rig.cage->ActiveSelf());
    rig.world.Seconds(0.2);
    EXPECT_FALSE(rig.cage->ActiveSelf());
    EXPECT_FALSE(rig.drag->FrameClosePending());
}

TEST(DragobjFrameClose, StoppingClearsEveryPendingClose) {
    StickerRig rig;
    rig.world.TapAt(kStickerAt);
    rig.drag->startthecort();
    rig.world.Seconds(0.5);
    ASSERT_TRUE(rig.drag->CallOperation("stopthecort"));
    EXPECT_FALSE(rig.drag->FrameClosePending());
    rig.world.Seconds(3);
    EXPECT_TRUE(rig.cage->ActiveSelf());
}

struct HandleTapCase {
    const char* name;
    std::function<void(StickerRig&)> make;
    bool pressStops;  // the handle's press stops the sticker's closes
};

void PrintTo(const HandleTapCase& testCase, std::ostream* os) {
    *os << testCase.name;
}

class HandleTapTest : public ::testing::TestWithParam<HandleTapCase> {};

TEST_P(HandleTapTest, TheFrameClosesAtTheEarliestReleaseThatNoPressStopped) {
    StickerRig rig;
    GetParam().make(rig);
    rig.world.Frames(1);
    rig.world.TapAt(kStickerAt);  // opens the frame; its release starts a close
    rig.world.Seconds(1.0);
    rig.world.TapAt(kHandleAt);  // a press and a release, no drag
    rig.world.Seconds(1.1);      // past the sticker's close, short of the handle's
    EXPECT_EQ(rig.cage->ActiveSelf(), GetParam().pressStops);
    rig.world.Seconds(1.0);
    EXPECT_FALSE(rig.cage->ActiveSelf());
    EXPECT_FALSE(rig.drag->FrameClosePending());
}

INSTANTIATE_TEST_SUITE_P(
    Handles, HandleTapTest,
    ::testing::Values(
        HandleTapCase{"RotateonTab",
                      [](StickerRig& rig) {
                          rig.world.StickerHandle<RotateonTab>("Rotate", kHandleAt, rig.sticker);
                      },
                      false},
        HandleTapCase{
            "ScaleonTab",
            [](StickerRig& rig) {
                rig.world.StickerHandle<ScaleonTab>("Scale", kHandleAt, rig.sticker).dragobj =
                    rig.drag;
            },
            true},
        HandleTapCase{"ScaleExperi",
                      [](StickerRig& rig) {
                          rig.world.StickerHandle<ScaleExperi>("Experi", kHandleAt, rig.sticker);
                      },
                      true},
        HandleTapCase{
            "ObjectScript",
            [](StickerRig& rig) {
                rig.world.StickerHandle<ObjectScript>("Turn", kHandleAt, rig.sticker).dragobj =
                    rig.drag;
            },
            true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cs::gestures_test
