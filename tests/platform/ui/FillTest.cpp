// What part of an image's rect a fill covers, for each fill method and origin.
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/FillGeometry.h"

namespace cs {
namespace {

// Fills a 100 by 100 rect in many ways and checks the triangles that come out, by their total area
// and by points that must or must not be covered. A table of cases drives the coverage test;
// separate tests cover clamping, texture coordinates and fitting to an aspect ratio. No engine is
// needed, since the geometry functions work on plain values. The y axis points up, so (50, 25)
// lies in the bottom half.
constexpr Rect kRect{0, 0, 100, 100};
constexpr Rect kFullUv{0, 0, 1, 1};

// The meaning of origin depends on the method: 0 is left and 1 right for Horizontal, 0 is bottom
// and 1 top for Vertical, and for Radial360 0 starts at the bottom and 2 at the top.
struct FillCase {
    const char* what;
    FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    float area;  // share of the rect
    std::vector<Vec2> inside, outside;
};

class FillCoverage : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillCoverage, CoversTheExpectedPart) {
    const FillCase& c = GetParam();
    std::vector<MeshVertex> tris;
    FillTriangles(kRect, kFullUv, {c.method, c.origin, c.clockwise, c.amount}, tris);
    // Area alone would accept a fill of the right size on the wrong side, which is what the sample
    // points rule out.
    EXPECT_NEAR(TrianglesArea(tris), c.area * kRect.w * kRect.h, 0.5f);
    for (Vec2 p : c.inside) EXPECT_TRUE(TrianglesContain(tris, p)) << p.x << "," << p.y;
    for (Vec2 p : c.outside) EXPECT_FALSE(TrianglesContain(tris, p)) << p.x << "," << p.y;
}

using M = FillMethod;
// The last argument makes each case's what string part of its test name, so the strings must be
// unique and hold only letters, digits or underscores. The areas can be checked by hand: rEighth
// covers the triangle (50, 50), (50, 0), (0, 0), which is 50 * 50 / 2 = 1250 of 10000, or 0.125.
INSTANTIATE_TEST_SUITE_P(
    Fills, FillCoverage,
    ::testing::Values(
        FillCase{"h0", M::Horizontal, 0, true, 0, 0, {}, {{50, 50}}},
        FillCase{"hLeftHalf", M::Horizontal, 0, true, 0.5f, 0.5f, {{25, 50}}, {{75, 50}}},
        FillCase{"hRightHalf", M::Horizontal, 1, true, 0.5f, 0.5f, {{75, 50}}, {{25, 50}}},
        FillCase{"hFull", M::Horizontal, 0, true, 1, 1, {{1, 1}, {99, 99}}, {}},
        FillCase{"vBottomHalf", M::Vertical, 0, true, 0.5f, 0.5f, {{50, 25}}, {{50, 75}}},
        FillCase{"vTopQuarter", M::Vertical, 1, true, 0.25f, 0.25f, {{50, 90}}, {{50, 60}}},
        FillCase{"r0", M::Radial360, 0, true, 0, 0, {}, {{50, 50}, {20, 20}}},
        // From the bottom, clockwise on screen: bottom, left, top, right.
        FillCase{"rQuarter",
                 M::Radial360,
                 0,
                 true,
                 0.25f,
                 0.25f,
                 {{20, 20}},
                 {{80, 20}, {20, 80}, {80, 80}}},
        FillCase{
            "rHalf", M::Radial360, 0, true, 0.5f, 0.5f, {{20, 50}, {40, 90}, {40, 10}}, {{80, 50}}},
        FillCase{"rHalfCcw", M::Radial360, 0, false, 0.5f, 0.5f, {{80, 50}}, {{20, 50}}},
        FillCase{"rThreeQuarters",
                 M::Radial360,
                 0,
                 true,
                 0.75f,
                 0.75f,
                 {{20, 20}, {20, 80}, {80, 80}},
                 {{80, 20}}},
        FillCase{"rFromTop", M::Radial360, 2, true, 0.25f, 0.25f, {{80, 80}}, {{20, 80}, {80, 20}}},
        // An eighth from the bottom reaches the bottom left corner exactly.
        FillCase{
            "rEighth", M::Radial360, 0, true, 0.125f, 0.125f, {{30, 10}}, {{10, 30}, {70, 10}}},
        FillCase{"rFull", M::Radial360, 3, true, 1, 1, {{1, 1}, {99, 99}, {99, 1}}, {}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(FillGeometry, AmountsOutsideZeroToOneAreClamped) {
    std::vector<MeshVertex> over, full;
    FillTriangles(kRect, kFullUv, {M::Radial360, 0, true, 1.7f}, over);
    FillTriangles(kRect, kFullUv, {M::Radial360, 0, true, 1.0f}, full);
    EXPECT_NEAR(TrianglesArea(over), TrianglesArea(full), 0.01f);
    std::vector<MeshVertex> under;
    FillTriangles(kRect, kFullUv, {M::Horizontal, 0, true, -0.3f}, under);
    // A negative amount acts as 0, which gives no triangles instead of flat ones.
    EXPECT_TRUE(under.empty());
}

TEST(FillGeometry, TextureCoordinatesFollowTheCoveredPart) {
    // A sprite in the right half of its texture, filled half way from the left: the
    // covered part shows the left half of the sprite, u from 0.5 to 0.75.
    std::vector<MeshVertex> tris;
    FillTriangles(kRect, {0.5f, 0, 0.5f, 1}, {M::Horizontal, 0, true, 0.5f}, tris);
    ASSERT_FALSE(tris.empty());
    // Each bound starts at the opposite end of the 0 to 1 range, so the vertices pull it to the
    // real value.
    float minU = 1, maxU = 0;
    for (auto& v : tris) {
        minU = std::min(minU, v.uv.x);
        maxU = std::max(maxU, v.uv.x);
    }
    EXPECT_NEAR(minU, 0.5f, 1e-5f);
    EXPECT_NEAR(maxU, 0.75f, 1e-5f);
}

TEST(FillGeometry, PreserveAspectFitsInsideTheRect) {
    // The ratio is width over height. At 1 the height of 100 is the limit, and the 100 units of
    // width left over are split into 50 on each side. Below, at 2, the width is the limit: height
    // 50, with 75 above and below.
    Rect r = FitAspect({0, 0, 200, 100}, 1.0f);
    EXPECT_EQ(r, (Rect{50, 0, 100, 100}));
    r = FitAspect({0, 0, 100, 200}, 2.0f);
    EXPECT_EQ(r, (Rect{0, 75, 100, 50}));
}

}  // namespace
}  // namespace cs
