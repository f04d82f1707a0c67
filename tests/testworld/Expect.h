// Assertions on points shared by the tests: x and y within a tolerance (z not compared), with
// `what` naming the point in a failure.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/core/Math.h"

namespace cs {

inline void ExpectNear(Vec3 got, Vec3 want, const std::string& what, float tolerance = 1e-3f) {
    EXPECT_NEAR(got.x, want.x, tolerance) << what;
    EXPECT_NEAR(got.y, want.y, tolerance) << what;
}

inline void ExpectNear(Vec3 got, Vec3 want, float tolerance = 1e-3f) {
    ExpectNear(got, want, "", tolerance);
}

}  // namespace cs
